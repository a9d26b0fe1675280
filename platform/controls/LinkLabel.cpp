#include "platform/controls/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace platform {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setCursor(Qt::PointingHandCursor);
    // Only the keyboard focuses it: a click opens the page and leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

bool LinkLabel::event(QEvent* event)
{
    // QLabel's polish only sets up that document for a focusable label.
    if (event->type() == QEvent::Polish) {
        return QFrame::event(event);
    }
    return QLabel::event(event);
}

void LinkLabel::focusInEvent(QFocusEvent* event)
{
    // QLabel's sets up the document to move a text cursor in; a link has none.
    QFrame::focusInEvent(event);
}

void LinkLabel::mousePressEvent(QMouseEvent* event)
{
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

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const bool activates = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                           event->key() == Qt::Key_Space;
    // With a modifier the key belongs to someone else (a dialog's default button, a shortcut).
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!activates || modifiers != Qt::NoModifier) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // A key held down opens the page once.
    if (!event->isAutoRepeat()) {
        emit clicked();
    }
}

} // namespace platform
