/*
 * Works out where a top-level window's frame should go before it is shown. placeOnScreen activates
 * the layout so the size is final, takes the screen of the reference window or else the window's
 * own, and grows the size by an estimated decoration. That decoration comes from the window's own
 * visible handle, else from any visible top-level that has one, else from a fixed border and the
 * title bar height. centreFrame centres the frame on the reference window's frame or on the
 * available area, and keepFrameOnScreen then clamps each axis on its own.
 */
#include "platform/windows/WindowPlacement.h"

#include "platform/windows/TitleBar.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace platform {
namespace {

// Side and bottom border, in pixels, used only when no visible window reports its frame margins.
constexpr int EstimatedBorder = 4;

QMargins frameMarginsOf(const QWidget* window)
{
    // A handle that is missing or hidden reports no decoration, so null margins mean "unknown" to
    // the caller.
    if (const QWindow* handle = window->windowHandle(); handle != nullptr && handle->isVisible()) {
        return handle->frameMargins();
    }
    return {};
}

// The decoration the window manager will put round the window.
QMargins estimatedFrame(const QWidget* window)
{
    if (const QMargins own = frameMarginsOf(window); !own.isNull()) {
        return own;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other->isVisible()) {
            if (const QMargins seen = frameMarginsOf(other); !seen.isNull()) {
                return seen;
            }
        }
    }
    return {EstimatedBorder, titleBarHeight(), EstimatedBorder, EstimatedBorder};
}

// One axis: the start moved into [low, high - length], the low end winning where it does not fit.
int keepOnAxis(int wanted, int length, int low, int high)
{
    // With 0 to 1000 available, a 300 long frame wanted at 900 moves to min(900, 700) = 700; a
    // 1200 long one gets min(900, -200) = -200, then max(0, -200) = 0, so its start stays on
    // screen.
    return std::max(low, std::min(wanted, high - length));
}

} // namespace

QPoint keepFrameOnScreen(QPoint wantedTopLeft, QSize frameSize, const QRect& available)
{
    return {keepOnAxis(wantedTopLeft.x(), frameSize.width(), available.left(),
                       available.left() + available.width()),
            keepOnAxis(wantedTopLeft.y(), frameSize.height(), available.top(),
                       available.top() + available.height())};
}

QPoint centreFrame(QSize frameSize, const QRect& over, const QRect& available)
{
    const QPoint centre = over.center();
    // QRect's centre rounds down, so (size - 1) / 2 keeps odd and even frames on the same side:
    // over 0..99 the centre is 49, and a 51 wide frame starts at 49 - 25 = 24.
    const QPoint wanted(centre.x() - (frameSize.width() - 1) / 2,
                        centre.y() - (frameSize.height() - 1) / 2);
    return keepFrameOnScreen(wanted, frameSize, available);
}

void placeOnScreen(QWidget* window, const QWidget* over)
{
    if (window == nullptr) {
        return;
    }
    if (window->layout() != nullptr) {
        // A window sized by its layout learns its size here.
        window->layout()->activate();
    }
    const QWidget* reference = over != nullptr ? over->window() : nullptr;
    const QScreen* screen = reference != nullptr ? reference->screen() : window->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const QMargins frame = estimatedFrame(window);
    // The reference frame and the available area both include decoration, so the client size must
    // grow by it before centring.
    const QSize frameSize = window->size().grownBy(frame);
    const QRect centreOn =
        reference != nullptr && reference->isVisible() ? reference->frameGeometry() : available;
    // Moving a window not yet shown places its frame.
    window->move(centreFrame(frameSize, centreOn, available));
}

} // namespace platform
