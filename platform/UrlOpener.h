#pragma once

#include <QString>

namespace platform {

// Hands an address to the desktop's default handler, fire-and-forget: nothing is reported back.
class UrlOpener
{
public:
    virtual ~UrlOpener() = default;
    virtual void open(const QString& address) = 0;
};

} // namespace platform
