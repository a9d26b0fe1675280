#pragma once

class QWidget;

namespace platform {

// Pages share one rectangle; the one in front is the one a click would reach. Pages are never
// hidden, so "in front" is decided by what lies at the widget's centre.
void bringToFront(QWidget* widget);
bool isUncovered(const QWidget* widget);

} // namespace platform
