#pragma once

namespace platform {

// The program's one pseudo-random generator.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void seedFromClock() = 0;
    // A uniform fraction with 0 <= r < 1, in single precision.
    virtual float nextFraction() = 0;
};

} // namespace platform
