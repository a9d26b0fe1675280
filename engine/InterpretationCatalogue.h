#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace modVizivEzezuRuveraDezaze {

// Shown above every reading, whatever the number.
inline constexpr std::string_view GeneralNote =
    "This number is important for people who have name changes later in life. It increases or "
    "decreases certain characteristics that may have been latent.";

// The number follows directly, in decimal digits, with nothing after it.
inline constexpr std::string_view HeadingPrefix = "Your Viziv Ezezu Ruvera Dezaze is ";

// The paragraph for 1-9, 11 and 22; empty for any other number (0 has no paragraph).
std::string_view InterpretationText(std::int16_t number) noexcept;

std::string ResultHeading(std::int16_t number);

} // namespace modVizivEzezuRuveraDezaze
