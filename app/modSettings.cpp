/*
 * Scrambles settings by shifting each single-byte character code by ScrambleShift before storing,
 * and shifting it back after reading, in the per-user store entry named after the running
 * executable. Read and write meet only because both scramble the key name the same way.
 */
#include "app/modSettings.h"

#include "platform/services/Services.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace modSettings {
namespace {

constexpr int HighestSingleByteCode = 255;

QString section()
{
    return QStringLiteral("Settings");
}

QString shiftCodes(const QString& text, int shift)
{
    QString shifted;
    shifted.reserve(text.size());
    // A character outside the basic plane is two UTF-16 units, both above 255: both are dropped.
    for (const QChar character : text) {
        const int code = character.unicode();
        if (code > HighestSingleByteCode) {
            continue;
        }
        const int shiftedCode = code + shift;
        // For example, 'A' (65) becomes 136 and is kept, while 'ÿ' (255 + 71 = 326) is dropped. So
        // a dropped character never comes back when the text is unscrambled.
        if (shiftedCode < 0 || shiftedCode > HighestSingleByteCode) {
            continue;
        }
        shifted.append(QChar(static_cast<char16_t>(shiftedCode)));
    }
    return shifted;
}

} // namespace

QString ScrambleText(const QString& text)
{
    return shiftCodes(text, ScrambleShift);
}

QString UnscrambleText(const QString& text)
{
    return shiftCodes(text, -ScrambleShift);
}

QString ApplicationName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString ReadSetting(const QString& keyName)
{
    // The key is scrambled to match how WriteSettings stored it. A missing value unscrambles to
    // empty text.
    return UnscrambleText(platform::Services::settingsStore().get(ApplicationName(), section(),
                                                                  ScrambleText(keyName)));
}

bool WriteSettings(const QList<std::pair<QString, QString>>& keyNamesAndValues)
{
    platform::SettingsEntries scrambled;
    scrambled.reserve(keyNamesAndValues.size());
    for (const auto& [keyName, value] : keyNamesAndValues) {
        // Each pair keeps its place in the list, so the store gets them in the caller's order.
        scrambled.append({ScrambleText(keyName), ScrambleText(value)});
    }
    return platform::Services::settingsStore().saveAll(ApplicationName(), section(), scrambled);
}

} // namespace modSettings
