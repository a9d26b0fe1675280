#pragma once

#include <QString>

namespace platform {

// Hands an address to the desktop's program for opening addresses, fire-and-forget: whether a page
// ever shows is never known.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    // False only when no program to open the address could be started at all.
    virtual bool open(const QString& address) = 0;
};

} // namespace platform
