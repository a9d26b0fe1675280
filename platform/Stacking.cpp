/*
 * Raises a page to the front, and tells whether it is in front by hit-testing the widget's centre
 * within its window.
 */
#include "platform/Stacking.h"

#include <QWidget>

namespace platform {

void bringToFront(QWidget* widget)
{
    if (widget != nullptr) {
        widget->raise();
    }
}

bool isUncovered(const QWidget* widget)
{
    if (widget == nullptr || !widget->isVisible()) {
        return false;
    }
    const QWidget* window = widget->window();
    if (window == widget) {
        return true;
    }
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    const QWidget* hit = window->childAt(centre);
    // A child of the widget lying under the centre still counts as uncovered.
    return hit == widget || widget->isAncestorOf(hit);
}

} // namespace platform
