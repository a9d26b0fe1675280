#include "platform/accessibility/AccessibleLinkLabel.h"

#include "platform/controls/LinkLabel.h"

namespace platform {

AccessibleLinkLabel::AccessibleLinkLabel(LinkLabel* label)
    : QAccessibleWidget(label, QAccessible::Link)
{
}

LinkLabel* AccessibleLinkLabel::label() const
{
    return static_cast<LinkLabel*>(widget());
}

QString AccessibleLinkLabel::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        // The words the label shows, unless it was given a name of its own.
        const QString given = widget()->accessibleName();
        return given.isEmpty() ? label()->text() : given;
    }
    return QAccessibleWidget::text(t);
}

QAccessible::State AccessibleLinkLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = true;
    return state;
}

QStringList AccessibleLinkLabel::actionNames() const
{
    // Only what a click could reach can be pressed.
    if (!widget()->isEnabled() || !widget()->isVisible()) {
        return {};
    }
    // The first action is the default one.
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleLinkLabel::doAction(const QString& actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (widget()->isEnabled() && widget()->isVisible()) {
        emit label()->clicked();
    }
}

} // namespace platform
