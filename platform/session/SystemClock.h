/*
 * Declares the Clock that reads today's date from the running system's clock.
 */
#pragma once

#include "platform/interfaces/Clock.h"

namespace platform {

class SystemClock final : public Clock
{
public:
    QDate today() const override;
};

} // namespace platform
