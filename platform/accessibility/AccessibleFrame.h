#pragma once

#include "platform/accessibility/AccessibleStackedWidget.h"

class QGroupBox;

namespace platform {

// A frame as assistive technologies see it: a group named by its caption. A frame that is a page
// lying behind another holds nothing either, so a screen reader reaches none of its controls.
class AccessibleFrame final : public AccessibleStackedWidget
{
public:
    explicit AccessibleFrame(QGroupBox* frame);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    QGroupBox* frame() const;
};

} // namespace platform
