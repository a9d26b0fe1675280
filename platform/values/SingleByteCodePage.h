#pragma once

#include <QByteArray>
#include <QStringView>

namespace platform {

// Text in the system's single-byte code page, as the shell and the settings store of the original
// desktop took it. Latin-1 stands in for that code page: each character above 255 becomes one '?',
// a character outside the basic plane (a surrogate pair) included.
QByteArray toSingleByteCodePage(QStringView text);

} // namespace platform
