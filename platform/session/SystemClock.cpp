/*
 * Answers the Clock interface with today's local date from the system clock.
 */
#include "platform/session/SystemClock.h"

namespace platform {

QDate SystemClock::today() const
{
    return QDate::currentDate();
}

} // namespace platform
