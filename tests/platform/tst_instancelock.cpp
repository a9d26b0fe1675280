#include "platform/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <qplatformdefs.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Takes the lock in a child process that then dies without letting go, as a crashed or killed
// copy would; returns the dead child's process id.
pid_t leaveLockOfDeadProcess(const QString& path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        QLockFile lock(path);
        const bool taken = lock.tryLock(0);
        ::_exit(taken ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? child : -1;
}

// Asks a fresh lock at the path in a child process, so that a lock blocked for good fails the test
// instead of hanging it: 0 or 1 for the answer false or true, -1 when it did not answer in time.
int askInChildProcess(const QString& path)
{
    const pid_t child = ::fork();
    if (child == 0) {
        platform::InstanceLock lock(path);
        ::_exit(lock.isHeldElsewhere() ? 1 : 0);
    }
    for (int tenth = 0; tenth < 100; ++tenth) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        QTest::qSleep(100);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    return -1;
}

} // namespace

class TestInstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstCopyRunsAndKeepsTheLock();
    void liveHolderBlocksHoweverOldItsLock();
    void lockOfADeadCopyIsTakenOver();
    void otherProgramNamesDoNotBlock();
    void unusableFolderNeverBlocks();
    void lockThatIsNoFileNeverBlocks_data();
    void lockThatIsNoFileNeverBlocks();
    void lockLivesInTheRuntimeFolder();

private:
    QString path(const QString& name) const { return folder_->filePath(name + ".lock"); }

    std::unique_ptr<QTemporaryDir> folder_;
};

void TestInstanceLock::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
}

void TestInstanceLock::cleanup()
{
    platform::InstanceLock::releaseProgramLock();
    folder_.reset();
}

void TestInstanceLock::firstCopyRunsAndKeepsTheLock()
{
    platform::InstanceLock first(path("tve"));
    QVERIFY(!first.isHeldElsewhere());
    // Asking again does not give the lock away.
    QVERIFY(!first.isHeldElsewhere());
    platform::InstanceLock second(path("tve"));
    QVERIFY(second.isHeldElsewhere());

    first.release();
    QVERIFY(!second.isHeldElsewhere());
}

void TestInstanceLock::liveHolderBlocksHoweverOldItsLock()
{
    QLockFile running(path("tve"));
    QVERIFY(running.tryLock(0));
    // A copy that has run for a day still holds its lock.
    QFile lockFile(path("tve"));
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                 QFileDevice::FileModificationTime));
    lockFile.close();

    platform::InstanceLock second(path("tve"));
    QVERIFY(second.isHeldElsewhere());
}

void TestInstanceLock::lockOfADeadCopyIsTakenOver()
{
    const pid_t dead = leaveLockOfDeadProcess(path("tve"));
    QVERIFY(dead > 0);
    QVERIFY(QFile::exists(path("tve")));

    platform::InstanceLock next(path("tve"));
    QVERIFY(!next.isHeldElsewhere());
    platform::InstanceLock another(path("tve"));
    QVERIFY(another.isHeldElsewhere());
}

void TestInstanceLock::otherProgramNamesDoNotBlock()
{
    platform::InstanceLock first(path("tve"));
    QVERIFY(!first.isHeldElsewhere());
    platform::InstanceLock renamedCopy(path("tve-renamed"));
    QVERIFY(!renamedCopy.isHeldElsewhere());
}

void TestInstanceLock::unusableFolderNeverBlocks()
{
    if (::geteuid() == 0) {
        // Root writes into any folder; a path below a plain file cannot be made by anyone.
        QFile plain(folder_->filePath("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        platform::InstanceLock lock(folder_->filePath("plain/tve.lock"));
        QVERIFY(!lock.isHeldElsewhere());
        return;
    }
    QVERIFY(QFile::setPermissions(folder_->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    platform::InstanceLock lock(path("tve"));
    QVERIFY(!lock.isHeldElsewhere());
    QFile::setPermissions(folder_->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestInstanceLock::lockThatIsNoFileNeverBlocks_data()
{
    QTest::addColumn<bool>("throughALink");

    QTest::newRow("a pipe") << false;
    QTest::newRow("a link to a pipe") << true;
}

void TestInstanceLock::lockThatIsNoFileNeverBlocks()
{
    QFETCH(bool, throughALink);

    const QString pipe = folder_->filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    if (throughALink) {
        QVERIFY(QFile::link(pipe, path("tve")));
    } else {
        QVERIFY(QFile::rename(pipe, path("tve")));
    }

    // Answers at once that no copy holds it, and leaves the pipe as it was.
    QCOMPARE(askInChildProcess(path("tve")), 0);
    QT_STATBUF status;
    QCOMPARE(QT_STAT(QFile::encodeName(path("tve")).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

void TestInstanceLock::lockLivesInTheRuntimeFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QVERIFY(!runtime.isEmpty());
    QCOMPARE(platform::InstanceLock::pathFor("tve"), QDir(runtime).filePath("tve.lock"));

    QVERIFY(!platform::InstanceLock::isAnotherCopyRunning("tve-under-test"));
    QVERIFY(QFile::exists(QDir(runtime).filePath("tve-under-test.lock")));
    platform::InstanceLock::releaseProgramLock();
    QVERIFY(!QFile::exists(QDir(runtime).filePath("tve-under-test.lock")));
}

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "tst_instancelock.moc"
