#include "platform/session/ClockSeededRandom.h"

#include <chrono>

namespace platform {

void ClockSeededRandom::seedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    engine_.seed(static_cast<std::mt19937::result_type>(ticks ^ (ticks >> 32)));
}

float ClockSeededRandom::nextFraction()
{
    // 24 random bits fill a float's mantissa exactly, so the result is never rounded up to 1.
    constexpr float Scale = 1.0F / 16777216.0F;
    return static_cast<float>(engine_() >> 8) * Scale;
}

} // namespace platform
