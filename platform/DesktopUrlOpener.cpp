#include "platform/DesktopUrlOpener.h"

#include "platform/QuietMessages.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void DesktopUrlOpener::open(const QString& address)
{
    // The desktop's handler is started with the address as one argument, never through a shell,
    // so whatever the address holds stays data. Its answer is deliberately ignored.
    // An address in the encoded form the toolkit writes itself (upper-case escapes, lower-case
    // scheme and host, no escape for a letter, digit or "-._~") reaches the handler byte for byte;
    // the tolerant reading only escapes what an address cannot carry as it stands, such as a blank.
    const QUrl url(address, QUrl::TolerantMode);
    // When the handler cannot be started (an address longer than one argument may be, say), the
    // toolkit's warning would print the whole address, typed names and message included.
    const QuietMessages encoded(url.toEncoded());
    const QuietMessages readable(url.toDisplayString().toUtf8());
    static_cast<void>(QDesktopServices::openUrl(url));
}

} // namespace platform
