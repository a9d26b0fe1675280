#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// Where a window's frame goes so that its title bar lies on the screen's available area: the
// wanted top-left moved just far enough into the area. A frame wider or taller than the area
// keeps its left end and its top on it, where the title and the window menu are; the far end,
// with the close button, may then be off (Alt+F4 still closes the window).
QPoint keepFrameOnScreen(QPoint wantedTopLeft, QSize frameSize, const QRect& available);

// The frame's top-left that centres it on `over`, kept on the available area.
QPoint centreFrame(QSize frameSize, const QRect& over, const QRect& available);

// Places a top-level window that is about to be shown: centred on the frame of `over` (another
// window) or, without one, on the screen, and kept on the screen. The frame is estimated from
// the windows already decorated, or from the title bar's height.
void placeOnScreen(QWidget* window, const QWidget* over = nullptr);

} // namespace platform
