#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

// Shared by the fuzz targets: turning the fuzzer's bytes into text, and stopping on a finding.
namespace fuzzinput {

// Every byte but 0xFF is the UTF-16 unit of the same value, so ASCII and Latin-1 text (vowels,
// digits, accented letters) come easily; 0xFF takes the next two bytes, low byte first, as any
// unit at all (surrogates included). A lone or half escape at the end stands for itself.
inline std::u16string unitsFromBytes(const std::uint8_t* data, std::size_t size)
{
    std::u16string units;
    units.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF && i + 2 < size) {
            units.push_back(static_cast<char16_t>(data[i + 1] | (data[i + 2] << 8)));
            i += 2;
        } else {
            units.push_back(static_cast<char16_t>(data[i]));
        }
    }
    return units;
}

// A finding: says what broke and aborts, so the fuzzer keeps the input that did it.
[[noreturn]] inline void fail(const char* what)
{
    std::fprintf(stderr, "fuzz finding: %s\n", what);
    std::abort();
}

inline void expect(bool holds, const char* what)
{
    if (!holds) {
        fail(what);
    }
}

} // namespace fuzzinput
