#pragma once

#include <QLabel>

namespace platform {

// A label that answers a click: the left button pressed and released over it. A double click
// counts as two clicks, as the second press arrives as a double-click event.
//
// Tab reaches it, a mouse click does not focus it, and Return, Enter or Space on it counts as a
// click. Its window shows where the focus is (FocusRing).
class LinkLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressedInside_ = false;
};

} // namespace platform
