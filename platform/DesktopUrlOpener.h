/*
 * Declares the desktop-backed address opener behind the UrlOpener interface.
 */
#pragma once

#include "platform/UrlOpener.h"

namespace platform {

class DesktopUrlOpener final : public UrlOpener
{
public:
    void open(const QString& address) override;
};

} // namespace platform
