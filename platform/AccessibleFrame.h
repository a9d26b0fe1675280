#pragma once

#include <QAccessibleWidget>

class QGroupBox;

namespace platform {

// A frame as assistive technologies see it: a group named by its caption. A frame that is a page
// lying behind another (see Stacking.h) is reported invisible and off screen, with nothing in it,
// so a screen reader neither reads it nor reaches its controls; it turns up again as soon as it
// comes to the front.
class AccessibleFrame final : public QAccessibleWidget
{
public:
    explicit AccessibleFrame(QGroupBox* frame);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    QGroupBox* frame() const;
    bool isCovered() const;
};

} // namespace platform
