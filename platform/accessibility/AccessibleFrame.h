#pragma once

#include "platform/accessibility/AccessibleContainer.h"

class QGroupBox;

namespace platform {

// A frame as assistive technologies see it: a group named by its caption, labelling what it holds.
class AccessibleFrame final : public AccessibleContainer
{
public:
    explicit AccessibleFrame(QGroupBox* frame);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    QGroupBox* frame() const;
};

} // namespace platform
