#pragma once

#include <QLabel>

namespace platform {

// A label that answers a click: the left button pressed and released over it. A double click
// counts as two clicks, as the second press arrives as a double-click event.
//
// Tab reaches it, a mouse click does not focus it, and Return, Enter or Space on it counts as a
// click. Its window shows where the focus is (FocusRing).
//
// Its plain text is drawn as any label's is, focused or not: the toolkit would give a label that
// takes the focus a rich-text document to lay out and draw its text with, which changes nothing a
// link shows and costs a third of a megabyte at start-up.
class LinkLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressedInside_ = false;
};

} // namespace platform
