#pragma once

#include <cstdint>
#include <string_view>

// The name number: the vowels A, E, I, O and U of a name are worth 1, 5, 9, 6 and 3; their sum
// is reduced by digit summing to 1-9 or a master number 11 or 22 (0 for a name without vowels).
// Names are UTF-16 code units, as the toolkit stores them; one unit is one character position.
namespace modVizivEzezuRuveraDezaze {

// Largest vowel sum: an addition that would pass it is skipped and the scan goes on.
inline constexpr std::int16_t MaxVowelSum = 32767;

std::int16_t VowelSum(std::u16string_view name) noexcept;
std::int16_t ReduceVowelSum(std::int16_t vowelSum) noexcept;
std::int16_t HeartDesireNumber(std::u16string_view name) noexcept;

} // namespace modVizivEzezuRuveraDezaze
