/*
 * Asks Stacking.h on every call whether the widget is a covered page, and changes only its state
 * and rectangle, so nothing goes stale when a page is raised.
 */
#include "platform/accessibility/AccessibleStackedWidget.h"

#include "platform/controls/Stacking.h"

namespace platform {

AccessibleStackedWidget::AccessibleStackedWidget(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

bool AccessibleStackedWidget::isCovered() const
{
    return isCoveredPage(widget());
}

QAccessible::State AccessibleStackedWidget::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (isCovered()) {
        state.invisible = true;
        state.offscreen = true;
        // Tab passes over it.
        state.focusable = false;
    }
    return state;
}

QRect AccessibleStackedWidget::rect() const
{
    return isCovered() ? QRect() : QAccessibleWidget::rect();
}

} // namespace platform
