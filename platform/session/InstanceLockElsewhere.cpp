#include "platform/session/InstanceLock.h"

// Where there is no flock, there is no guard: every copy starts, as where no lock can be had.
namespace platform {

InstanceLock::InstanceLock(QString lockFilePath) : path_(std::move(lockFilePath)) {}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::isHeldElsewhere()
{
    return false;
}

void InstanceLock::release() {}

QString InstanceLock::pathFor(const QString&)
{
    return {};
}

QString InstanceLock::lockFolder(const QString&)
{
    return {};
}

bool InstanceLock::isAnotherCopyRunning(const QString&)
{
    return false;
}

void InstanceLock::releaseProgramLock() {}

} // namespace platform
