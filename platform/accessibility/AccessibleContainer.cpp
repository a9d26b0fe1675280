/*
 * Narrows a widget's accessible children to those that are not hidden. The list is rebuilt on
 * every call, and the count, the lookup by index and the index of a child all read that same list,
 * so they agree even when widgets are shown or hidden between calls.
 */
#include "platform/accessibility/AccessibleContainer.h"

#include <QWidget>

namespace platform {

AccessibleContainer::AccessibleContainer(QWidget* widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

QList<QAccessibleInterface*> AccessibleContainer::shownChildren() const
{
    QList<QAccessibleInterface*> shown;
    // A hidden container lists nothing, whatever its children's own flags say.
    if (widget()->isHidden()) {
        return shown;
    }
    const int all = QAccessibleWidget::childCount();
    for (int i = 0; i < all; ++i) {
        QAccessibleInterface* held = QAccessibleWidget::child(i);
        const auto* widget = held != nullptr ? qobject_cast<QWidget*>(held->object()) : nullptr;
        // A child with no widget behind it has no hidden flag to test, so it stays in the list.
        if (held != nullptr && (widget == nullptr || !widget->isHidden())) {
            shown.append(held);
        }
    }
    return shown;
}

int AccessibleContainer::childCount() const
{
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface* AccessibleContainer::child(int index) const
{
    const QList<QAccessibleInterface*> shown = shownChildren();
    return index >= 0 && index < shown.size() ? shown.at(index) : nullptr;
}

int AccessibleContainer::indexOfChild(const QAccessibleInterface* child) const
{
    return static_cast<int>(shownChildren().indexOf(const_cast<QAccessibleInterface*>(child)));
}

} // namespace platform
