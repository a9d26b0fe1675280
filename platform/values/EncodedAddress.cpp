/*
 * QUrl parses the address tolerantly and returns its fully encoded bytes.
 */
#include "platform/values/EncodedAddress.h"

#include <QUrl>

namespace platform {

QByteArray encodedAddress(const QString& address)
{
    return QUrl(address, QUrl::TolerantMode).toEncoded();
}

} // namespace platform
