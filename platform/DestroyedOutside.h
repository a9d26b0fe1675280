#pragma once

#include <QWidget>
#include <functional>

namespace platform {

// Runs the handler, once and from the event loop, when another program destroys the window's
// native window (on X, any client may), which the toolkit reports to nobody. Nothing happens on a
// platform where no other program can do that.
void whenDestroyedOutside(QWidget* window, std::function<void()> handler);

} // namespace platform
