#pragma once

class QWidget;

namespace platform {

// Pages share one rectangle; the one in front is the one a click would reach. Pages are never
// hidden, so "in front" is decided by what lies at the widget's centre.
//
// Bringing a page to the front tells assistive technologies which pages of its stack came into
// view and which went out of it.
void bringToFront(QWidget* widget);
bool isUncovered(const QWidget* widget);

// A page of a stack, i.e. one of several siblings sharing one rectangle, that lies behind
// another: neither it nor anything on it can be seen or reached.
bool isCoveredPage(const QWidget* widget);

} // namespace platform
