#pragma once

#include <QAccessibleWidget>

namespace platform {

class LinkLabel;

// A link label as assistive technologies see it: a link named by its text, whose default action
// (press) follows it as a click would.
class AccessibleLinkLabel final : public QAccessibleWidget
{
public:
    explicit AccessibleLinkLabel(LinkLabel* label);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    LinkLabel* label() const;
};

} // namespace platform
