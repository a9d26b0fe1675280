/*
 * Checks the per-user single-instance lock: a copy holding an InstanceLock on a path makes later
 * locks there report isHeldElsewhere, releasing or dying frees it, and pathFor places the lock
 * according to XDG_RUNTIME_DIR, TMPDIR and XDG_CACHE_HOME. init points those variables into a
 * fresh temporary folder and moves the working folder there; cleanup releases the program lock and
 * restores everything. Locks held elsewhere come from forked children, which signal through a pipe
 * once they hold the lock. Rows needing a second account run only as root.
 */
#include "platform/session/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The program name given to isAnotherCopyRunning and pathFor; the lock files and per-user fallback
// folders the rows expect are named after it.
const QString Program = QStringLiteral("tve");

// What a path is, as far as the lock could change it: its kind, owner and mode, and a link's
// target, a file's bytes or a folder's entries.
QString describe(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status
    {
    };
    // lstat, not stat, so a link is described itself and never followed; a path that does not
    // exist reads as nothing.
    if (::lstat(name.constData(), &status) != 0) {
        return QStringLiteral("nothing");
    }
    // The octal mode includes the file-type bits: a regular file with 0600 reads 100600, a folder
    // with 0700 reads 40700, a link starts with 120 and a pipe with 0600 reads 10600.
    QString description =
        QStringLiteral("mode %1 owner %2: ").arg(status.st_mode, 0, 8).arg(status.st_uid);
    if (S_ISLNK(status.st_mode)) {
        return description + QStringLiteral("link to ") + QFile::symLinkTarget(path);
    }
    if (S_ISDIR(status.st_mode)) {
        // A folder is compared by its entry names, hidden ones included, so a file added or
        // removed inside counts as a change.
        return description +
               QDir(path)
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                   .join(QLatin1Char(','));
    }
    // Pipes and other special files are described by mode and owner only, without opening them.
    if (!S_ISREG(status.st_mode)) {
        return description;
    }
    QFile file(path);
    // Contents are hex-encoded, so any bytes, including NULs, compare exactly.
    return file.open(QIODevice::ReadOnly)
               ? description + QString::fromLatin1(file.readAll().toHex())
               : description + QStringLiteral("unreadable");
}

// The account that paths are given to in the root-only rows; a fixed id is used when the password
// database has no nobody entry.
uid_t otherAccount()
{
    const passwd* nobody = ::getpwnam("nobody");
    return nobody != nullptr ? nobody->pw_uid : 65534;
}

// A failing QVERIFY or QCOMPARE here returns only from the helper, so callers check
// QTest::currentTestFailed afterwards.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// lchown changes the path itself, so a link is given away without touching its target; user and
// group both become the other account.
void giveToOtherAccount(const QString& path)
{
    QCOMPARE(::lchown(QFile::encodeName(path).constData(), otherAccount(), otherAccount()), 0);
}

// Asks a fresh lock at the path in a child process, so that a lock blocked for good fails the test
// instead of hanging it: 0 or 1 for the answer false or true, -1 when it did not answer in time.
int askInChildProcess(const QString& path)
{
    // The child asks once and leaves with _exit, skipping the test framework's cleanup in the
    // copied process.
    const pid_t child = ::fork();
    if (child == 0) {
        platform::InstanceLock lock(path);
        ::_exit(lock.isHeldElsewhere() ? 1 : 0);
    }
    // Polls every 100 ms, up to 100 times, so about ten seconds before giving up.
    for (int tenth = 0; tenth < 100; ++tenth) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        QTest::qSleep(100);
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // Reached only after the child was killed and reaped, so it leaves no zombie behind.
    return -1;
}

// The states a start can find; each is set up below the test's own folder.
enum class Found {
    Nothing,
    EmptyFile,
    GarbledFile,
    BlankLines,
    LinkToUserFile,
    DanglingLink,
    Folder,
    OtherAccountsFile,
    // XDG_RUNTIME_DIR unset, so the lock has to go to a fallback folder.
    NoRuntimeFolder,
    RuntimeFolderOpenToOthers,
    RelativeRuntimeFolder,
    // The tmp/tve-<uid> fallback exists but belongs to another account.
    FallbackTakenByOtherAccount,
    FallbackIsLink,
    NoPrivateFolderAnywhere,
    OnlyReadableFile,
    MissingTemporaryFolder,
    RelativeTemporaryFolder,
    TemporaryFolderOthersMayWrite,
    SharedStickyTemporaryFolder,
};

// The system's own temporary folder, where the lock goes when $TMPDIR will not do.
QString systemFallback()
{
    // Named by effective user id; init records whether it existed so cleanup removes it only when
    // a test made it.
    return QStringLiteral("/tmp/tve-%1").arg(::geteuid());
}

// Runs `work` in a child process as the other account, and gives back its exit status (-1 when
// it did not end normally). Only root can do that.
template <typename Work> int exitStatusAsOtherAccount(Work work)
{
    // The child sets the group before the user, since after setuid it could no longer change its
    // group; exit status 100 marks a failed switch.
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(otherAccount()) != 0 || ::setuid(otherAccount()) != 0) {
            ::_exit(100);
        }
        ::_exit(work());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

Q_DECLARE_METATYPE(Found)

class TestInstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstCopyRunsAndKeepsTheLock();
    void startsAgainstWhatItFinds_data();
    void startsAgainstWhatItFinds();
    void lockOfADeadHolderIsFree_data();
    void lockOfADeadHolderIsFree();
    void otherProgramNamesDoNotBlock();
    void unusableFolderNeverBlocks();
    void lockThatIsNoFileNeverBlocks_data();
    void lockThatIsNoFileNeverBlocks();
    void lockFileOnlyReadableStillGuards();

private:
    // at resolves below the temporary folder; path gives a program's lock file there, such as
    // tve.lock.
    QString at(const QString& relative) const { return folder_->filePath(relative); }
    QString path(const QString& name) const { return at(name + ".lock"); }
    void setUp(Found found);

    // A fresh folder for each test function, removed in cleanup after the working folder has moved
    // out of it.
    std::unique_ptr<QTemporaryDir> folder_;
    // Each variable's value before init; a null value means it was unset, so cleanup unsets it
    // instead of setting it empty.
    QList<QPair<QByteArray, QByteArray>> savedEnvironment_;
    QString savedCurrentFolder_;
    bool systemFallbackExisted_ = false;
};

void TestInstanceLock::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // Saved before any row changes them, so cleanup restores the environment whatever setUp did.
    for (const char* name : {"XDG_RUNTIME_DIR", "TMPDIR", "XDG_CACHE_HOME"}) {
        savedEnvironment_.append({name, qgetenv(name)});
    }
    for (const char* name : {"runtime", "tmp", "cache", "elsewhere", "started-in"}) {
        QVERIFY(QDir(folder_->path()).mkdir(QString::fromLatin1(name)));
    }
    // The runtime folder is made 0700; RuntimeFolderOpenToOthers widens it to make it unfit for
    // the lock.
    QVERIFY(QFile::setPermissions(at("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(at("runtime")));
    qputenv("TMPDIR", QFile::encodeName(at("tmp")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(at("cache")));
    // Every start is made from a folder of the test's, which nothing may touch.
    savedCurrentFolder_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(at("started-in")));
    systemFallbackExisted_ = QFileInfo::exists(systemFallback());
}

void TestInstanceLock::cleanup()
{
    // Lets go of the lock isAnotherCopyRunning keeps for the program, so the next test function
    // starts with none held.
    platform::InstanceLock::releaseProgramLock();
    // The working folder is restored before folder_ is deleted, so the process never sits in a
    // removed folder.
    QDir::setCurrent(savedCurrentFolder_);
    if (!systemFallbackExisted_) {
        QDir(systemFallback()).removeRecursively();
    }
    for (const auto& [name, value] : std::as_const(savedEnvironment_)) {
        if (value.isNull()) {
            qunsetenv(name.constData());
        } else {
            qputenv(name.constData(), value);
        }
    }
    savedEnvironment_.clear();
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

    // Letting go leaves the file, empty, for the next copy to lock.
    first.release();
    QCOMPARE(describe(path("tve")), QStringLiteral("mode 100600 owner %1: ").arg(::geteuid()));
    // second, refused earlier, now gets the lock when asked again, and a third copy is refused
    // while second holds it.
    QVERIFY(!second.isHeldElsewhere());
    QVERIFY(platform::InstanceLock(path("tve")).isHeldElsewhere());
}

// Builds the found state under the test folder: most cases write or link at runtime/tve.lock,
// while the fallback cases unset XDG_RUNTIME_DIR or spoil TMPDIR so the lock has to go elsewhere.
void TestInstanceLock::setUp(Found found)
{
    const QString runtimeLock = at("runtime/tve.lock");
    const QString fallback = at(QStringLiteral("tmp/tve-%1").arg(::geteuid()));
    switch (found) {
    case Found::Nothing:
        break;
    case Found::EmptyFile:
        write(runtimeLock, {});
        break;
    case Found::GarbledFile:
        // The explicit length keeps the embedded NUL in the bytes.
        write(runtimeLock, QByteArray("\xff\xfe\0\x01 4294967296\nlocalhost\n\x80", 24));
        break;
    case Found::BlankLines:
        write(runtimeLock, "\n\n\n");
        break;
    case Found::LinkToUserFile:
        write(at("elsewhere/notes.txt"), "the user's own notes\n");
        // QFile::link takes the target first, so runtimeLock becomes a symbolic link to the notes.
        QVERIFY(QFile::link(at("elsewhere/notes.txt"), runtimeLock));
        break;
    case Found::DanglingLink:
        // The target is never created, so the link dangles.
        QVERIFY(QFile::link(at("elsewhere/not-yet"), runtimeLock));
        break;
    case Found::Folder:
        QVERIFY(QDir().mkdir(runtimeLock));
        // A file inside shows whether the folder was emptied or removed.
        write(runtimeLock + "/inside", "kept");
        break;
    case Found::OtherAccountsFile:
        write(runtimeLock, "12345\n");
        giveToOtherAccount(runtimeLock);
        break;
    case Found::NoRuntimeFolder:
        qunsetenv("XDG_RUNTIME_DIR");
        break;
    case Found::RuntimeFolderOpenToOthers:
        QVERIFY(QFile::setPermissions(at("runtime"), QFile::permissions(at("runtime")) |
                                                         QFileDevice::ReadOther |
                                                         QFileDevice::ExeOther));
        break;
    case Found::RelativeRuntimeFolder:
        // A relative value, which the row expects to be refused in favour of the temporary
        // fallback.
        qputenv("XDG_RUNTIME_DIR", "runtime");
        break;
    case Found::FallbackTakenByOtherAccount:
        qunsetenv("XDG_RUNTIME_DIR");
        // Closed to everyone else, as the user's own would be: only its owner tells.
        QVERIFY(QDir().mkdir(fallback, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner));
        write(fallback + "/tve.lock", {});
        giveToOtherAccount(fallback + "/tve.lock");
        giveToOtherAccount(fallback);
        break;
    case Found::FallbackIsLink:
        qunsetenv("XDG_RUNTIME_DIR");
        // To a folder of the user's own: only being a link tells.
        QVERIFY(QFile::setPermissions(at("elsewhere"), QFileDevice::ReadOwner |
                                                           QFileDevice::WriteOwner |
                                                           QFileDevice::ExeOwner));
        QVERIFY(QFile::link(at("elsewhere"), fallback));
        break;
    case Found::NoPrivateFolderAnywhere:
        qunsetenv("XDG_RUNTIME_DIR");
        // Both the temporary fallback, a link, and the cache folder, a plain file in its place,
        // are unusable.
        QVERIFY(QFile::link(at("elsewhere"), fallback));
        write(at("cache/tve"), "a file where the folder would go");
        break;
    case Found::OnlyReadableFile:
        write(runtimeLock, {});
        // Mode 0400: its owner may read the file but not write it.
        QVERIFY(QFile::setPermissions(runtimeLock, QFileDevice::ReadOwner));
        break;
    case Found::MissingTemporaryFolder:
        qunsetenv("XDG_RUNTIME_DIR");
        qputenv("TMPDIR", QFile::encodeName(at("no-such-folder")));
        break;
    case Found::RelativeTemporaryFolder:
        qunsetenv("XDG_RUNTIME_DIR");
        // Relative to started-in, the working folder, which must stay unchanged.
        qputenv("TMPDIR", ".");
        break;
    case Found::TemporaryFolderOthersMayWrite:
        qunsetenv("XDG_RUNTIME_DIR");
        QVERIFY(QFile::setPermissions(at("tmp"), QFile::permissions(at("tmp")) |
                                                     QFileDevice::WriteGroup |
                                                     QFileDevice::WriteOther));
        break;
    case Found::SharedStickyTemporaryFolder:
        qunsetenv("XDG_RUNTIME_DIR");
        // 01777 sets the sticky bit and lets everyone write; owned by another account, tmp is
        // shared as the system's /tmp is, and the row still expects the user's own tve-<uid>
        // folder there.
        QCOMPARE(::chmod(QFile::encodeName(at("tmp")).constData(), 01777), 0);
        giveToOtherAccount(at("tmp"));
        break;
    }
}

void TestInstanceLock::startsAgainstWhatItFinds_data()
{
    QTest::addColumn<Found>("found");
    QTest::addColumn<bool>("asAnotherAccount");
    // Where the lock is taken, below the test's folder unless absolute; empty when none can be
    // (the start goes on without a guard).
    QTest::addColumn<QString>("lockAt");
    // What must be left exactly as it was found.
    QTest::addColumn<QString>("untouched");

    const QString own = QStringLiteral("tmp/tve-%1").arg(::geteuid());
    QTest::newRow("missing") << Found::Nothing << false << "runtime/tve.lock"
                             << "";
    QTest::newRow("empty") << Found::EmptyFile << false << "runtime/tve.lock"
                           << "runtime/tve.lock";
    QTest::newRow("garbled") << Found::GarbledFile << false << "runtime/tve.lock"
                             << "runtime/tve.lock";
    QTest::newRow("blank lines") << Found::BlankLines << false << "runtime/tve.lock"
                                 << "runtime/tve.lock";
    // Links are neither followed nor replaced: no lock is taken, and the target, watched through
    // elsewhere, stays as it was.
    QTest::newRow("a link to a user file") << Found::LinkToUserFile << false << ""
                                           << "";
    QTest::newRow("a dangling link") << Found::DanglingLink << false << ""
                                     << "";
    QTest::newRow("a folder") << Found::Folder << false << ""
                              << "runtime/tve.lock";
    QTest::newRow("another account's file") << Found::OtherAccountsFile << true << ""
                                            << "runtime/tve.lock";
    // A runtime folder that is unset, open to others or relative sends the lock to tmp/tve-<uid>,
    // which must be made 0700.
    QTest::newRow("no runtime folder") << Found::NoRuntimeFolder << false << own + "/tve.lock"
                                       << "runtime";
    QTest::newRow("a runtime folder others may enter")
        << Found::RuntimeFolderOpenToOthers << false << own + "/tve.lock"
        << "runtime";
    QTest::newRow("a relative runtime folder")
        << Found::RelativeRuntimeFolder << false << own + "/tve.lock"
        << "runtime";
    // When that folder belongs to another account, the lock moves on to cache/tve.
    QTest::newRow("the fallback folder taken by another account")
        << Found::FallbackTakenByOtherAccount << true << "cache/tve/tve.lock" << own;
    QTest::newRow("the fallback folder a link")
        << Found::FallbackIsLink << false << "cache/tve/tve.lock"
        << "elsewhere";
    QTest::newRow("no folder of the user's own") << Found::NoPrivateFolderAnywhere << false << ""
                                                 << "cache/tve";
    // Locked through a descriptor open for reading: the mode stays as the user set it.
    QTest::newRow("a lock file only its owner may read")
        << Found::OnlyReadableFile << false << "runtime/tve.lock"
        << "runtime/tve.lock";
    // When TMPDIR is missing, relative or writable by others, the lock goes to the system's
    // /tmp/tve-<uid> and the cache is left alone.
    const QString system = systemFallback() + "/tve.lock";
    QTest::newRow("a temporary folder that does not exist")
        << Found::MissingTemporaryFolder << false << system << "cache";
    QTest::newRow("a relative temporary folder")
        << Found::RelativeTemporaryFolder << false << system << "cache";
    // Another account could rename the program's folder there while a copy runs.
    QTest::newRow("a temporary folder others may write")
        << Found::TemporaryFolderOthersMayWrite << false << system << "tmp";
    QTest::newRow("a shared temporary folder, sticky")
        << Found::SharedStickyTemporaryFolder << true << own + "/tve.lock"
        << "cache";
}

void TestInstanceLock::startsAgainstWhatItFinds()
{
    QFETCH(Found, found);
    QFETCH(bool, asAnotherAccount);
    QFETCH(QString, lockAt);
    QFETCH(QString, untouched);
    if (asAnotherAccount && ::geteuid() != 0) {
        QSKIP("only root can give files to another account");
    }
    setUp(found);
    // setUp's checks return only from setUp, so a failed set-up stops the row here.
    if (QTest::currentTestFailed()) {
        return;
    }
    // elsewhere and notes.txt show that no link was followed; started-in shows that nothing was
    // made in the working folder.
    const QStringList watched = {untouched, QStringLiteral("elsewhere"),
                                 QStringLiteral("elsewhere/notes.txt"),
                                 QStringLiteral("started-in")};
    QStringList before;
    for (const QString& relative : watched) {
        // Empty untouched entries get a null placeholder so the indices stay aligned with watched.
        before.append(relative.isEmpty() ? QString() : describe(at(relative)));
    }

    // The first copy is always let through, even where no lock can be taken.
    QVERIFY(!platform::InstanceLock::isAnotherCopyRunning(Program));

    // A second copy is refused exactly where a lock could be taken.
    const QString lockPath = platform::InstanceLock::pathFor(Program);
    QCOMPARE(platform::InstanceLock(lockPath).isHeldElsewhere(), !lockAt.isEmpty());
    if (!lockAt.isEmpty()) {
        QCOMPARE(lockPath, QDir::isAbsolutePath(lockAt) ? lockAt : at(lockAt));
        const QString lockFolder = QFileInfo(lockPath).path();
        // Only the part before the colon is compared: the lock's folder must be 0700 (40700 with
        // the folder-type bit) and the user's own, whatever it holds.
        QCOMPARE(describe(lockFolder).section(QLatin1Char(':'), 0, 0),
                 QStringLiteral("mode 40700 owner %1").arg(::geteuid()));
    }
    for (qsizetype index = 0; index < watched.size(); ++index) {
        if (!watched.at(index).isEmpty()) {
            QCOMPARE(describe(at(watched.at(index))), before.at(index));
        }
    }
}

void TestInstanceLock::lockOfADeadHolderIsFree_data()
{
    QTest::addColumn<bool>("killed");

    QTest::newRow("ends without letting go") << false;
    QTest::newRow("killed while holding it") << true;
}

void TestInstanceLock::lockOfADeadHolderIsFree()
{
    QFETCH(bool, killed);

    // The child writes one byte once it has asked; reading that byte makes the parent wait until
    // the lock is held.
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        platform::InstanceLock lock(path("tve"));
        const char taken = lock.isHeldElsewhere() ? 'n' : 'y';
        static_cast<void>(::write(ready[1], &taken, 1));
        // In the killed row the child sleeps holding the lock until the parent sends SIGKILL;
        // otherwise it exits without calling release.
        if (killed) {
            ::pause();
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    char taken = 0;
    QCOMPARE(::read(ready[0], &taken, 1), 1);
    ::close(ready[0]);
    QCOMPARE(taken, 'y');
    if (killed) {
        // However old its file, a live holder keeps its lock.
        QFile lockFile(path("tve"));
        QVERIFY(lockFile.open(QIODevice::ReadOnly));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addDays(-1),
                                     QFileDevice::FileModificationTime));
        lockFile.close();
        QVERIFY(platform::InstanceLock(path("tve")).isHeldElsewhere());
        QCOMPARE(::kill(child, SIGKILL), 0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // The child must have died by the signal only in the killed row.
    QCOMPARE(WIFSIGNALED(status), killed);

    // Either way the lock is free again once its holder has ended.
    platform::InstanceLock next(path("tve"));
    QVERIFY(!next.isHeldElsewhere());
    QVERIFY(platform::InstanceLock(path("tve")).isHeldElsewhere());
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
        write(at("plain"), {});
        platform::InstanceLock lock(at("plain/tve.lock"));
        QVERIFY(!lock.isHeldElsewhere());
        return;
    }
    // Without write permission on the test folder the lock file cannot be made; the answer must
    // still be that no copy holds it.
    QVERIFY(QFile::setPermissions(folder_->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    platform::InstanceLock lock(path("tve"));
    QVERIFY(!lock.isHeldElsewhere());
    // Write permission is given back so that cleanup can remove the folder.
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

    const QString pipe = at("pipe");
    // mkfifo makes a named pipe; opening it to read could wait for a writer, hence the child
    // process and its time limit.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    if (throughALink) {
        QVERIFY(QFile::link(pipe, path("tve")));
    } else {
        QVERIFY(QFile::rename(pipe, path("tve")));
    }
    const QString before = describe(path("tve"));

    // Answers at once that no copy holds it, and leaves the pipe as it was.
    QCOMPARE(askInChildProcess(path("tve")), 0);
    QCOMPARE(describe(path("tve")), before);
    // Confirms the set-up really made a link (type 120) or a pipe with mode 0600 (10600).
    QVERIFY(before.startsWith(throughALink ? QStringLiteral("mode 120")
                                           : QStringLiteral("mode 10600")));
}

void TestInstanceLock::lockFileOnlyReadableStillGuards()
{
    // Root may write to any file; the copies then run as another account, which may not. That
    // account must reach the lock file: the test's folder may lie below one closed to others (a
    // checkout in root's home), so the file goes into a folder of its own below /tmp then.
    const bool asOtherAccount = ::geteuid() == 0;
    std::optional<QTemporaryDir> reachable;
    if (asOtherAccount) {
        reachable.emplace(QStringLiteral("/tmp/tve-readable-lock-XXXXXX"));
        QVERIFY(reachable->isValid());
    }
    const QString lockFolder = reachable ? reachable->path() : folder_->path();
    const QString lockPath = lockFolder + QStringLiteral("/tve");
    write(lockPath, {});
    QVERIFY(QFile::setPermissions(lockPath, QFileDevice::ReadOwner));
    if (asOtherAccount) {
        giveToOtherAccount(lockPath);
        // The folder goes to the other account after the file, while root can still change both.
        giveToOtherAccount(lockFolder);
    }
    // Answers as an exit status, 1 held and 0 free, so the answer can come back through
    // exitStatusAsOtherAccount.
    const auto ask = [&lockPath] {
        return platform::InstanceLock(lockPath).isHeldElsewhere() ? 1 : 0;
    };
    const auto runAsTheUser = [asOtherAccount](auto work) {
        return asOtherAccount ? exitStatusAsOtherAccount(work) : work();
    };

    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::close(ready[0]);
        const auto holdTheLock = [&] {
            platform::InstanceLock lock(lockPath);
            const char taken = lock.isHeldElsewhere() ? 'n' : 'y';
            static_cast<void>(::write(ready[1], &taken, 1));
            ::pause();
            return 0;
        };
        // The holder switches account before locking, so the lock is taken on a file that account
        // may only read.
        if (asOtherAccount && (::setgid(otherAccount()) != 0 || ::setuid(otherAccount()) != 0)) {
            ::_exit(100);
        }
        ::_exit(holdTheLock());
    }
    ::close(ready[1]);
    char taken = 0;
    // Results are stored and checked only after the holder is killed, since a failing QCOMPARE
    // would return early and leave the holder paused.
    const auto got = ::read(ready[0], &taken, 1);
    ::close(ready[0]);
    const int whileHeld = runAsTheUser(ask);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);

    QCOMPARE(got, 1);
    QCOMPARE(taken, 'y');
    QCOMPARE(whileHeld, 1);
    // With the holder killed, the same lock is free again.
    QCOMPARE(runAsTheUser(ask), 0);
    // The file's mode stays 0400 after both copies have locked it.
    QVERIFY(describe(lockPath).startsWith(QStringLiteral("mode 100400 ")));
}

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "tst_instancelock.moc"
