/*
 * Small conversions between QString and standard strings, plus trimming of spaces alone.
 */
#include "platform/values/Text.h"

namespace platform {

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    // When the text is all blanks, first reaches last and the result is empty.
    while (first < last && text.at(first) == QLatin1Char(' ')) {
        ++first;
    }
    while (last > first && text.at(last - 1) == QLatin1Char(' ')) {
        --last;
    }
    return text.mid(first, last - first);
}

std::u16string toU16(const QString& text)
{
    // The UTF-16 units are copied as they stand, and the size counts units, not characters.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace platform
