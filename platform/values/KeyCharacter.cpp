#include "platform/values/KeyCharacter.h"

#include <QKeyEvent>

namespace platform {
namespace {

constexpr int Backspace = 8;
constexpr int LineFeed = 10;
constexpr int CarriageReturn = 13;
constexpr int Escape = 27;
constexpr int Blank = 32;
constexpr int Delete = 127;

// Ctrl held (without Alt): the control characters that a character message would carry.
std::optional<int> controlCharacter(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1;
    }
    switch (key) {
    case Qt::Key_BracketLeft:
        return 27;
    case Qt::Key_Backslash:
        return 28;
    case Qt::Key_BracketRight:
        return 29;
    case Qt::Key_AsciiCircum:
    case Qt::Key_6:
        return 30;
    case Qt::Key_Underscore:
    case Qt::Key_Minus:
        return 31;
    case Qt::Key_Space:
        return Blank;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return LineFeed;
    case Qt::Key_Backspace:
        return Delete;
    case Qt::Key_Escape:
        return Escape;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<int> characterCode(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);

    // Alt combinations are access keys and menu commands; they type nothing.
    if (alt && !control) {
        return std::nullopt;
    }
    // Ctrl+Alt is AltGr on many keyboards: judged by what it types, if anything.
    if (control && !alt) {
        return controlCharacter(key);
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return CarriageReturn;
    case Qt::Key_Escape:
        return Escape;
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return std::nullopt;
    default:
        break;
    }
    const QString text = event.text();
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const int code = text.at(0).unicode();
    // A platform that reports text for a non-character key (a lone Delete as 127) types nothing.
    if (code < Blank || code == Delete) {
        return std::nullopt;
    }
    return code;
}

} // namespace platform
