#pragma once

namespace platform {

// Ends the process. The desktop implementation never returns; a stand-in used by tests returns
// and remembers that the end came, so the program can behave as though nothing ran after it.
class ProcessExit
{
public:
    virtual ~ProcessExit() = default;
    virtual void exit(int status) = 0;
    virtual bool hasExited() const = 0;
};

} // namespace platform
