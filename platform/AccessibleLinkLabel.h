#pragma once

#include <QAccessibleWidget>

namespace platform {

class LinkLabel;

// A link label as assistive technologies see it: a link named by its text, whose default action
// (press) follows it as a click would. A label lying behind another (see Stacking.h) is reported
// invisible and off screen and cannot be pressed.
class AccessibleLinkLabel final : public QAccessibleWidget
{
public:
    explicit AccessibleLinkLabel(LinkLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    LinkLabel* label() const;
    bool isCovered() const;
};

} // namespace platform
