#pragma once

#include <cstdint>
#include <string>

namespace modVizivEzezuRuveraDezaze {

// The latest reading of this run; each calculation overwrites all three values.
struct CurrentReading
{
    std::u16string nameString;
    std::int16_t number = 0;
    std::string interpretationText;
};

CurrentReading& currentReading() noexcept;

} // namespace modVizivEzezuRuveraDezaze
