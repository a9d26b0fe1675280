#include "platform/windows/DestroyedOutside.h"

#include "platform/windows/XcbDestroyWatch.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace platform {

void whenDestroyedOutside(QWidget* window, std::function<void()> handler)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return;
    }
    // One watch for the whole program; it takes itself out of the event loop when it goes.
    static XcbDestroyWatch watch;
    static const bool installed = [] {
        QCoreApplication::instance()->installNativeEventFilter(&watch);
        return true;
    }();
    static_cast<void>(installed);
    watch.watch(window, std::move(handler));
}

void rejectWhenDestroyedOutside(QDialog* dialog)
{
    // The handler runs only while the dialog lives.
    whenDestroyedOutside(dialog, [dialog] { dialog->reject(); });
}

} // namespace platform
