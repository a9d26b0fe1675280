#pragma once

#include <QFont>
#include <QString>

namespace platform {

// What a window manager's title bar takes, estimated from the desktop's fonts: window managers
// draw titles in a bold face of about the desktop's size (openbox, for one, in bold 8 point
// sans), with the window's icon on one side and up to three buttons on the other.
int titleBarHeight();
// The width of a frame whose title bar shows the whole title.
int titleBarWidth(const QString& title);

} // namespace platform
