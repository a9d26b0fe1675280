/*
 * Converts UTF-16 text, one unit at a time, to Latin-1 bytes and writes '?' for anything above
 * 0xFF.
 */
#include "platform/values/SingleByteCodePage.h"

namespace platform {

QByteArray toSingleByteCodePage(QStringView text)
{
    constexpr char16_t HighestSingleByte = 0xFF;
    QByteArray converted;
    converted.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        const QChar unit = text[index];
        // For example, 'é' (0xE9) stays one byte, while '€' (0x20AC) becomes '?'.
        if (unit.unicode() <= HighestSingleByte) {
            converted.append(static_cast<char>(unit.unicode()));
            continue;
        }
        converted.append('?');
        // The two halves of one character give one replacement, not two.
        if (unit.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate()) {
            ++index;
        }
    }
    return converted;
}

} // namespace platform
