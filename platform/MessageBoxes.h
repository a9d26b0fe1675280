#pragma once

#include <QString>

namespace platform {

// Style values combine buttons, icon and default button, as the original platform's message
// boxes took them: 16 is stop + OK, 64 information + OK, 4 + 64 Yes/No + information.
namespace MsgBoxStyle {
inline constexpr int OkOnly = 0;
inline constexpr int OkCancel = 1;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
} // namespace MsgBoxStyle

namespace MsgBoxAnswer {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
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
