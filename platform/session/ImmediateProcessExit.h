#pragma once

#include "platform/interfaces/ProcessExit.h"

namespace platform {

// Ends the process on the spot: no window, event handler or destructor runs afterwards.
class ImmediateProcessExit final : public ProcessExit
{
public:
    [[noreturn]] void exit(int status) override;
    bool hasExited() const override { return false; }
};

} // namespace platform
