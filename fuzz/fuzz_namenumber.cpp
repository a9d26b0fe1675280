// The name number and its reading, checked against a plain reading of the rules written here:
// each character upper-cased on its own (only a-z have capitals that count), compared with A, E,
// I, O and U in turn, its value added unless the sum would pass 32767; then the sum written in
// decimal digits without a sign and its digits added until one digit, 11 or 22 remains.
//
// Input: two bytes give how often the rest repeats, so names of up to 16,384 characters occur:
// long enough for the scan's blocks of 1,024 and for the sum to reach its limit (3,641 nines do).
// The rest is the repeated piece of the name (see FuzzInput.h); the first two bytes also give a
// number of their own for the reading.
#include "engine/InterpretationCatalogue.h"
#include "engine/NameNumber.h"
#include "fuzz/FuzzInput.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using fuzzinput::expect;
namespace engine = modVizivEzezuRuveraDezaze;

constexpr std::size_t LongestName = 16384;

int referenceLetterValue(char16_t character)
{
    const char16_t upper =
        character >= u'a' && character <= u'z' ? character - u'a' + u'A' : character;
    switch (upper) {
    case u'A':
        return 1;
    case u'E':
        return 5;
    case u'I':
        return 9;
    case u'O':
        return 6;
    case u'U':
        return 3;
    default:
        return 0;
    }
}

int referenceVowelSum(std::u16string_view name)
{
    int sum = 0;
    for (const char16_t character : name) {
        const int value = referenceLetterValue(character);
        if (sum + value <= 32767) {
            sum += value;
        }
    }
    return sum;
}

std::string decimalDigits(int value)
{
    std::string digits;
    unsigned magnitude =
        value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
    } while (magnitude > 0);
    return digits;
}

int referenceReduction(int vowelSum)
{
    std::string digits = decimalDigits(vowelSum);
    for (;;) {
        int total = 0;
        for (const char digit : digits) {
            total += digit - '0';
        }
        if (total < 10 || total == 11 || total == 22) {
            return total;
        }
        digits = decimalDigits(total);
    }
}

bool hasParagraph(int number)
{
    return (number >= 1 && number <= 9) || number == 11 || number == 22;
}

void checkReading(std::int16_t number)
{
    const std::string_view text = engine::InterpretationText(number);
    expect(text.empty() == !hasParagraph(number), "a paragraph for a number without one, or none");
    for (const char character : text) {
        expect(character >= ' ' && character <= '~', "a paragraph that is not one line of ASCII");
    }
    std::string heading(engine::HeadingPrefix);
    if (number < 0) {
        heading += '-';
    }
    heading += decimalDigits(number);
    expect(engine::ResultHeading(number) == heading, "the heading differs from prefix and digits");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const auto header = static_cast<std::uint16_t>(data[0] | (data[1] << 8));
    const std::u16string piece = fuzzinput::unitsFromBytes(data + 2, size - 2);
    std::u16string name;
    const std::size_t repeats = piece.empty() ? 0 : 1 + header % (LongestName / piece.size());
    name.reserve(piece.size() * repeats);
    for (std::size_t i = 0; i < repeats; ++i) {
        name += piece;
    }

    const int expectedSum = referenceVowelSum(name);
    const std::int16_t sum = engine::VowelSum(name);
    expect(sum == expectedSum, "VowelSum differs from the plain reading");
    const std::int16_t number = engine::HeartDesireNumber(name);
    expect(number == referenceReduction(expectedSum), "HeartDesireNumber differs");
    expect(hasParagraph(number) || (number == 0 && expectedSum == 0),
           "a number that is neither 1-9, 11, 22 nor 0 for a name without vowels");
    checkReading(number);

    // Any 16-bit value, negative ones included, reduces as its digits do.
    const auto anyValue = static_cast<std::int16_t>(header);
    expect(engine::ReduceVowelSum(anyValue) == referenceReduction(anyValue),
           "ReduceVowelSum differs from the plain reading");
    checkReading(anyValue);
    return 0;
}
