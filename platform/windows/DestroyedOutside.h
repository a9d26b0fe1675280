#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>

namespace platform {

// Runs the handler, once and from the event loop, when another program destroys the window's
// native window (on X, any client may), which the toolkit reports to nobody. Nothing happens on a
// platform where no other program can do that.
void whenDestroyedOutside(QWidget* window, std::function<void()> handler);

// A dialog destroyed by another program could never be answered: it counts as closed without an
// answer, so whatever waits on it goes on.
void rejectWhenDestroyedOutside(QDialog* dialog);

} // namespace platform
