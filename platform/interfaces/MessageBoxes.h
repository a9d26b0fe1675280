#pragma once

#include <QString>

namespace platform {

// Style values add buttons and icon, as the original platform's message boxes took them: 16 is
// stop + OK, 64 information + OK, 4 + 64 Yes/No + information. Only the ones the program asks for
// are here; the first button is the default.
namespace MsgBoxStyle {
inline constexpr int OkOnly = 0;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
} // namespace MsgBoxStyle

namespace MsgBoxAnswer {
inline constexpr int Ok = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MsgBoxAnswer

// A modal message box with the application title; returns the button the user chose.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual int show(const QString& text, int style) = 0;
    // The same box with a line to copy under its text (a page address, say), shown whole however
    // long, selected and with the keyboard's focus.
    virtual int showWithCopyableText(const QString& text, const QString& copyable, int style) = 0;
};

} // namespace platform
