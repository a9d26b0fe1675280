#pragma once

#include <QAccessibleWidget>

namespace platform {

// A widget holding others, as assistive technologies see it: only what it holds that is not
// hidden, and nothing while it is hidden itself. A page or label put out of sight leaves the tree
// with all it holds, and comes back when shown, through the interfaces already handed out.
class AccessibleContainer : public QAccessibleWidget
{
public:
    AccessibleContainer(QWidget* widget, QAccessible::Role role);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QAccessibleInterface*> shownChildren() const;
};

} // namespace platform
