#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace platform {

// Watches the X events the toolkit receives for the destruction of a watched window's native
// window by another client (XDestroyWindow): the toolkit reports it to nobody, and the widget would
// live on with nothing on screen. The handler then runs once, from the event loop, unless the
// widget is gone by then. The requests the toolkit still sends for the dead window fail, and those
// failures are kept off the error output.
class XcbDestroyWatch final : public QAbstractNativeEventFilter
{
public:
    void watch(QWidget* window, std::function<void()> handler);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Watched
    {
        QPointer<QWidget> window;
        std::function<void()> handler;
    };

    void windowDestroyed(quint32 id);

    std::vector<Watched> watched_;
    std::vector<quint32> destroyedOutside_;
};

} // namespace platform
