#pragma once

#include "platform/interfaces/UrlOpener.h"

namespace platform {

// Opens an address through the desktop's opener program (xdg-open on the free desktops), started
// as a process of its own with the address as its one argument, never through a shell. Its input,
// output and error are the null device: what it or the browser it starts prints would otherwise
// reach our own error output, and with it the session's log, address and typed names included.
// Where the platform has no such program, the toolkit's own facility opens the address.
class DesktopUrlOpener final : public UrlOpener
{
public:
    DesktopUrlOpener();
    // `program`: a name looked up on PATH, or a path; empty for the toolkit's own facility.
    explicit DesktopUrlOpener(QString program);

    // Hands over the address in its encoded form (encodedAddress()).
    bool open(const QString& address) override;

private:
    QString program_;
};

} // namespace platform
