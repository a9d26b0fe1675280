#include "engine/NameNumber.h"

#include <array>
#include <cstddef>

namespace modVizivEzezuRuveraDezaze {
namespace {

// Letter values by UTF-16 code unit below 128. Upper-casing is ASCII-only on purpose: it must
// not depend on the user's locale, so a-z count like A-Z and no other character counts.
constexpr std::array<std::uint8_t, 128> LetterValues = [] {
    std::array<std::uint8_t, 128> values{};
    constexpr std::array<std::pair<char, std::uint8_t>, 5> vowels{
        {{'A', 1}, {'E', 5}, {'I', 9}, {'O', 6}, {'U', 3}}};
    for (const auto& [letter, value] : vowels) {
        values[static_cast<std::size_t>(letter)] = value;
        values[static_cast<std::size_t>(letter - 'A' + 'a')] = value;
    }
    return values;
}();

constexpr int LargestLetterValue = 9;

constexpr int letterValue(char16_t unit) noexcept
{
    return unit < LetterValues.size() ? LetterValues[unit] : 0;
}

int digitSum(int value) noexcept
{
    int total = 0;
    for (; value > 0; value /= 10) {
        total += value % 10;
    }
    return total;
}

} // namespace

std::int16_t VowelSum(std::u16string_view name) noexcept
{
    int sum = 0;
    std::size_t position = 0;
    // While even a run of nines cannot reach the limit, whole blocks are added without checks;
    // near the limit every addition is checked on its own so skipped vowels do not stop the scan.
    constexpr std::size_t Block = 1024;
    while (name.size() - position >= Block &&
           sum + LargestLetterValue * int{Block} <= MaxVowelSum) {
        int blockSum = 0;
        for (std::size_t i = position; i < position + Block; ++i) {
            blockSum += letterValue(name[i]);
        }
        sum += blockSum;
        position += Block;
    }
    for (; position < name.size() && sum < MaxVowelSum; ++position) {
        const int value = letterValue(name[position]);
        if (sum + value <= MaxVowelSum) {
            sum += value;
        }
    }
    return static_cast<std::int16_t>(sum);
}

std::int16_t ReduceVowelSum(std::int16_t vowelSum) noexcept
{
    // Digits are written without a sign; the master test looks only at digit totals, so a sum of
    // exactly 11 or 22 is reduced further.
    int current = vowelSum < 0 ? -int{vowelSum} : int{vowelSum};
    for (;;) {
        const int total = digitSum(current);
        if (total < 10 || total == 11 || total == 22) {
            return static_cast<std::int16_t>(total);
        }
        current = total;
    }
}

std::int16_t HeartDesireNumber(std::u16string_view name) noexcept
{
    return ReduceVowelSum(VowelSum(name));
}

} // namespace modVizivEzezuRuveraDezaze
