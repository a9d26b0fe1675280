#pragma once

#include <QColor>
#include <QFocusFrame>
#include <QList>
#include <QMetaObject>
#include <QPointer>

namespace platform {

// Shows which control of a window has the keyboard focus: a ring two pixels wide just outside
// the control, in the design's dark blue, or in yellow where the control sits on a dark panel.
// The toolkit's own marks are too faint: a light blue outline that vanishes on dark blue and a
// pale frame round a check box's caption.
//
// The ring lies over the window's controls without taking clicks, and only where the control
// itself can be seen; only the active window shows it. On a menu bar that has the focus (after
// Alt alone) the ring lies just inside the title of the menu the keys act on: the bar sits at
// the window's edge, and the titles touch each other. Give each window its own:
// new FocusRing(window). Being a focus frame, it is decoration that screen readers pass over; it
// places itself rather than through setWidget(), so that it lies above every page of the window.
class FocusRing final : public QFocusFrame
{
    Q_OBJECT

public:
    static constexpr int Width = 2;

    explicit FocusRing(QWidget* window);

    // The ring's colour round a control lying on the given background.
    static QColor colourOn(const QColor& background);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    void watch(QWidget* control);
    // Shows the ring between the two rectangles, in window coordinates; hides it when there is
    // nothing inside.
    void place(QWidget* target, const QRect& outer, const QRect& inner, const QColor& background);

    QPointer<QWidget> target_;
    QList<QPointer<QWidget>> watched_;
    QColor colour_;
    // A focused menu bar moves its mark from title to title without the focus moving.
    QMetaObject::Connection menuMoves_;
};

} // namespace platform
