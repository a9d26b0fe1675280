#pragma once

#include <QString>
#include <string>

namespace platform {

// Removes the blank (code 32) at both ends and nothing else: tabs and line ends stay.
QString trimBlanks(const QString& text);

std::u16string toU16(const QString& text);
QString fromUtf8(std::string_view text);

} // namespace platform
