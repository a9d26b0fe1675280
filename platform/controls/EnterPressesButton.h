#pragma once

#include <QObject>

class QPushButton;

namespace platform {

// Enter (Return, or Enter on the keypad) on a focused push button presses it, as Space does and
// as on every desktop, whether or not the window is a dialog and without making the button a
// default button. Held down, the key presses once: its repeats are swallowed. Enter with Shift,
// Ctrl, Alt or Meta is left alone. Give a button its own: new EnterPressesButton(button); the
// filter belongs to the button and goes with it.
class EnterPressesButton final : public QObject
{
    Q_OBJECT

public:
    explicit EnterPressesButton(QPushButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* button_;
};

} // namespace platform
