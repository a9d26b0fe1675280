#include "platform/session/InstanceLock.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr mode_t OwnerOnly = S_IRWXU;
constexpr mode_t GroupOrOthers = S_IRWXG | S_IRWXO;

std::unique_ptr<InstanceLock>& programLock()
{
    static std::unique_ptr<InstanceLock> lock;
    return lock;
}

QString absoluteFromEnvironment(const char* name)
{
    const QString value = QFile::decodeName(qgetenv(name));
    return QDir::isAbsolutePath(value) ? QDir::cleanPath(value) : QString();
}

// The same test the toolkit makes of the runtime folder, made here so that nothing is printed
// when it fails: a folder of this user's that nobody else may enter.
bool isUsableRuntimeFolder(const QString& folder)
{
    struct stat status
    {
    };
    return !folder.isEmpty() && ::stat(QFile::encodeName(folder).constData(), &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & (OwnerOnly | GroupOrOthers)) == OwnerOnly;
}

// Makes the folder if it is missing; true when it is then a real folder (no link) of this user's
// that nobody else may enter. A name another account took first is never trusted, nor changed.
bool makePrivateFolder(const QString& folder)
{
    const QByteArray name = QFile::encodeName(folder);
    static_cast<void>(::mkdir(name.constData(), OwnerOnly));
    struct stat status
    {
    };
    return ::lstat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::geteuid() && (status.st_mode & GroupOrOthers) == 0;
}

// A folder to make our own folder in: one whose entries nobody else may rename or remove, so that
// the folder found at the next start is the one a running copy locked in. That is a folder with the
// sticky bit (as the system's shared temporary folder has), or this user's own that nobody else
// may write to.
bool isSafeParent(const QString& folder)
{
    struct stat status
    {
    };
    if (folder.isEmpty() || ::stat(QFile::encodeName(folder).constData(), &status) != 0 ||
        !S_ISDIR(status.st_mode)) {
        return false;
    }
    return (status.st_mode & S_ISVTX) != 0 ||
           (status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0);
}

// $TMPDIR when it names such a folder by an absolute path, otherwise the system's own temporary
// folder when it is one. Never a path relative to the folder the program was started in.
QString temporaryFolder()
{
    const QString fromEnvironment = absoluteFromEnvironment("TMPDIR");
    if (isSafeParent(fromEnvironment)) {
        return fromEnvironment;
    }
    const QString system = QStringLiteral("/tmp");
    return isSafeParent(system) ? system : QString();
}

QString cacheFolder()
{
    const QString cache = absoluteFromEnvironment("XDG_CACHE_HOME");
    if (!cache.isEmpty()) {
        return cache;
    }
    const QString home = absoluteFromEnvironment("HOME");
    return home.isEmpty() ? QString() : home + QStringLiteral("/.cache");
}

} // namespace

InstanceLock::InstanceLock(QString lockFilePath) : path_(std::move(lockFilePath)) {}

InstanceLock::~InstanceLock()
{
    release();
}

bool InstanceLock::isHeldElsewhere()
{
    if (descriptor_ >= 0 || path_.isEmpty()) {
        return false;
    }
    // Never through a link (which could lead out of the folder), and never waiting on a pipe.
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    const QByteArray name = QFile::encodeName(path_);
    int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | Flags, S_IRUSR | S_IWUSR);
    if (descriptor < 0 && (errno == EACCES || errno == EROFS)) {
        // A lock file the user may only read is locked all the same: a lock needs no writing.
        descriptor = ::open(name.constData(), O_RDONLY | Flags);
    }
    if (descriptor < 0) {
        return false;
    }
    // Only a regular file of this user's is a lock; anything else is left as it is.
    struct stat status
    {
    };
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_uid != ::geteuid()) {
        ::close(descriptor);
        return false;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        descriptor_ = descriptor;
        return false;
    }
    const bool heldByAnother = errno == EWOULDBLOCK;
    ::close(descriptor);
    return heldByAnother;
}

void InstanceLock::release()
{
    if (descriptor_ >= 0) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

QString InstanceLock::lockFolder(const QString& programName)
{
    const QString runtime = absoluteFromEnvironment("XDG_RUNTIME_DIR");
    if (isUsableRuntimeFolder(runtime)) {
        return runtime;
    }
    // The temporary folder keeps the lock on this machine, as the runtime folder does; a name
    // there can be taken by anyone, so the cache folder in the user's home stands in for it.
    const QString temporary = temporaryFolder();
    if (!temporary.isEmpty()) {
        const QString own =
            QDir(temporary).filePath(programName + QLatin1Char('-') + QString::number(::geteuid()));
        if (makePrivateFolder(own)) {
            return own;
        }
    }
    const QString cache = cacheFolder();
    if (cache.isEmpty()) {
        return {};
    }
    static_cast<void>(::mkdir(QFile::encodeName(cache).constData(), OwnerOnly));
    const QString inCache = QDir(cache).filePath(programName);
    return makePrivateFolder(inCache) ? inCache : QString();
}

QString InstanceLock::pathFor(const QString& programName)
{
    const QString folder = lockFolder(programName);
    return folder.isEmpty() ? QString()
                            : QDir(folder).filePath(programName + QStringLiteral(".lock"));
}

bool InstanceLock::isAnotherCopyRunning(const QString& programName)
{
    auto& lock = programLock();
    if (!lock) {
        lock = std::make_unique<InstanceLock>(pathFor(programName));
    }
    return lock->isHeldElsewhere();
}

void InstanceLock::releaseProgramLock()
{
    programLock().reset();
}

} // namespace platform
