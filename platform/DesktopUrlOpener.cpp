#include "platform/DesktopUrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void DesktopUrlOpener::open(const QString& address)
{
    // The desktop's handler is started with the address as one argument, never through a shell,
    // so whatever the address holds stays data. Its answer is deliberately ignored.
    static_cast<void>(QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode)));
}

} // namespace platform
