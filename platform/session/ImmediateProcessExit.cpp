#include "platform/session/ImmediateProcessExit.h"

#include "platform/session/InstanceLock.h"

#include <cstdio>
#include <cstdlib>

namespace platform {

void ImmediateProcessExit::exit(int status)
{
    // The next start must not find this copy's lock, and whatever was printed must not be lost.
    InstanceLock::releaseProgramLock();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace platform
