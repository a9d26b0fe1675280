#include "platform/InstanceLock.h"

#include "platform/FileKind.h"

#include <QDir>
#include <QLockFile>
#include <QStandardPaths>
#include <unistd.h>

namespace platform {
namespace {

std::unique_ptr<InstanceLock>& programLock()
{
    static std::unique_ptr<InstanceLock> lock;
    return lock;
}

} // namespace

InstanceLock::InstanceLock(QString lockFilePath)
    : lock_(std::make_unique<QLockFile>(std::move(lockFilePath)))
{
    // A running copy keeps its lock however long it runs; only a dead holder makes it stale.
    lock_->setStaleLockTime(0);
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::isHeldElsewhere()
{
    if (lock_->isLocked()) {
        return false;
    }
    // A lock file that is no regular file (a pipe would block the read of who holds it) cannot be
    // used, and a guard that cannot be used never keeps the program from starting.
    if (!isRegularFileOrAbsent(lock_->fileName())) {
        return false;
    }
    if (lock_->tryLock(0)) {
        return false;
    }
    return lock_->error() == QLockFile::LockFailedError;
}

void InstanceLock::release()
{
    lock_->unlock();
}

QString InstanceLock::pathFor(const QString& programName)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        return QDir(runtime).filePath(programName + QStringLiteral(".lock"));
    }
    return QDir(QDir::tempPath())
        .filePath(programName + QLatin1Char('-') + QString::number(::getuid()) +
                  QStringLiteral(".lock"));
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
