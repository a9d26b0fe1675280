#include "platform/controls/EnterPressesButton.h"

#include <QKeyEvent>
#include <QPushButton>

namespace platform {

EnterPressesButton::EnterPressesButton(QPushButton* button) : QObject(button), button_(button)
{
    button->installEventFilter(this);
}

bool EnterPressesButton::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != button_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool isEnter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!isEnter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    event->accept();
    if (!key->isAutoRepeat()) {
        // The click may close the window and take the button and this filter with it.
        button_->click();
    }
    return true;
}

} // namespace platform
