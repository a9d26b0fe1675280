#include "platform/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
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
