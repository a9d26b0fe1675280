#pragma once

#include <QAccessibleWidget>

namespace platform {

// A widget as assistive technologies see it, unless it is a page lying behind another (see
// Stacking.h): then it is invisible and off screen, with no place on the screen where a screen
// reader exploring by position would find it. It turns up again as soon as it comes to the front.
class AccessibleStackedWidget : public QAccessibleWidget
{
public:
    AccessibleStackedWidget(QWidget* widget, QAccessible::Role role);

    QAccessible::State state() const override;
    QRect rect() const override;

protected:
    bool isCovered() const;
};

} // namespace platform
