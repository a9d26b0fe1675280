#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// An address as the desktop's opener receives it: in the encoded form the toolkit writes itself
// (upper-case escapes, lower-case scheme and host, no escape for a letter, digit or "-._~"), which
// an address already in that form keeps byte for byte. Only what an address cannot carry as it
// stands, a blank or a line end for instance, is escaped on the way.
QByteArray encodedAddress(const QString& address);

} // namespace platform
