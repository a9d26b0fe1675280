#pragma once

#include <QObject>
#include <functional>

namespace platform {

// Gives a text box a key-press handler in the original desktop's manner: the handler receives the
// character code by reference and sets it to 0 to discard the character. Keys that type no
// character never reach it; text committed by an input method (dead keys, compose) is judged one
// character at a time, so an accented letter is judged however it was typed.
class KeyPressFilter final : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void(int& keyAscii)>;

    KeyPressFilter(QObject* watched, Handler handler);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Handler handler_;
};

} // namespace platform
