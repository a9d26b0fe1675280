#include "platform/windows/XcbDestroyWatch.h"

#include <QMetaObject>
#include <algorithm>
#include <xcb/xproto.h>

namespace platform {

void XcbDestroyWatch::watch(QWidget* window, std::function<void()> handler)
{
    watched_.push_back({window, std::move(handler)});
}

bool XcbDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result)
{
    static_cast<void>(result);
    if (eventType != "xcb_generic_event_t" || message == nullptr) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const auto type = static_cast<quint8>(event->response_type & 0x7f);
    if (type == 0) {
        const auto* error = static_cast<const xcb_generic_error_t*>(message);
        return std::find(destroyedOutside_.begin(), destroyedOutside_.end(), error->resource_id) !=
               destroyedOutside_.end();
    }
    if (type == XCB_DESTROY_NOTIFY) {
        windowDestroyed(static_cast<const xcb_destroy_notify_event_t*>(message)->window);
    }
    return false;
}

void XcbDestroyWatch::windowDestroyed(quint32 id)
{
    std::erase_if(watched_, [](const Watched& watched) { return watched.window == nullptr; });
    // The window the toolkit destroys itself has left its widget (deleted, or without a native
    // window) by the time the event arrives; only a widget still showing on that very window has
    // lost it to someone else.
    const auto lost = std::find_if(watched_.begin(), watched_.end(), [id](const Watched& watched) {
        return watched.window->internalWinId() == id;
    });
    if (lost == watched_.end()) {
        return;
    }
    destroyedOutside_.push_back(id);
    QMetaObject::invokeMethod(lost->window, lost->handler, Qt::QueuedConnection);
    watched_.erase(lost);
}

} // namespace platform
