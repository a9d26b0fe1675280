#pragma once

#include "platform/interfaces/RandomSource.h"

#include <random>

namespace platform {

class ClockSeededRandom final : public RandomSource
{
public:
    void seedFromClock() override;
    float nextFraction() override;

private:
    std::mt19937 engine_;
};

} // namespace platform
