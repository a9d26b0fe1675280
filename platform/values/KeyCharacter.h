#pragma once

#include <optional>

class QKeyEvent;

namespace platform {

// The character code a key press types, computed from the key and its modifiers the way a
// character message of the original desktop reports it: Ctrl+letter is 1-26 (Ctrl+V is 22),
// Enter 13, Escape 27, Backspace 8. Keys that type nothing (arrows, Home, End, Delete, Tab, Alt
// combinations, function keys) give no code. Printable keys give their text's first UTF-16 unit.
std::optional<int> characterCode(const QKeyEvent& event);

// The codes the forms' key handlers look for.
namespace CharacterCode {
inline constexpr int Backspace = 8;
inline constexpr int Blank = 32;
} // namespace CharacterCode

} // namespace platform
