/*
 * Turns a left-button press and release over the label into the clicked signal, remembering the
 * press in one flag.
 */
#include "platform/LinkLabel.h"

#include <QMouseEvent>

namespace platform {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
    // Any other button clears the flag, so a right press followed by a left release emits nothing.
    pressedInside_ = event->button() == Qt::LeftButton;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasPressed = pressedInside_ && event->button() == Qt::LeftButton;
    pressedInside_ = false;
    event->accept();
    // Releasing elsewhere cancels the click, as with a button.
    if (wasPressed && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

} // namespace platform
