#pragma once

#include <QList>
#include <QString>
#include <utility>

// The program's two remembered values live in the per-user settings store under the section
// "Settings", with key names and values scrambled so the store never holds them in plain text.
namespace modSettings {

// Each character's code in the single-byte code page (Latin-1 here) moves by this much.
inline constexpr int ScrambleShift = 71;

// Characters whose shifted code would leave 0..255, and characters above 255 (which have no
// single-byte code), are dropped; the rest keep their order.
QString ScrambleText(const QString& text);
QString UnscrambleText(const QString& text);

// The executable's file name without its extension, read at run time: a renamed program file
// starts with an empty store.
QString ApplicationName();

// The plain value under the plain key name; empty text when there is none.
QString ReadSetting(const QString& keyName);

// Plain key names and values, written in order and, where the store can, in one go; false when
// the store refused one of them (those after it are not written).
[[nodiscard]] bool WriteSettings(const QList<std::pair<QString, QString>>& keyNamesAndValues);

} // namespace modSettings
