/*
 * Installs itself as an event filter on the watched object, which owns it. A key press reaches the
 * handler as one character code. Committed input-method text is passed through one character at a
 * time, and the handler's zeroing is applied before the text is delivered.
 */
#include "platform/controls/KeyPressFilter.h"

#include "platform/values/KeyCharacter.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPointer>

namespace platform {

KeyPressFilter::KeyPressFilter(QObject* watched, Handler handler)
    : QObject(watched), handler_(std::move(handler))
{
    watched->installEventFilter(this);
}

bool KeyPressFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto code = characterCode(*static_cast<QKeyEvent*>(event));
        if (!code) {
            return false;
        }
        int keyAscii = *code;
        // The handler may show a modal box; the text box may not outlive it.
        const QPointer<QObject> guard(watched);
        handler_(keyAscii);
        // Returning true swallows the key, either because the handler zeroed its code or because
        // the watched object was destroyed while the handler ran.
        return guard.isNull() || keyAscii == 0;
    }
    if (event->type() == QEvent::InputMethod) {
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString committed = input->commitString();
        if (committed.isEmpty()) {
            return false;
        }
        const QPointer<QObject> guard(watched);
        QString kept;
        for (const QChar character : committed) {
            int keyAscii = character.unicode();
            handler_(keyAscii);
            if (guard.isNull()) {
                return true;
            }
            if (keyAscii != 0) {
                kept.append(character);
            }
        }
        // For example, if "éa" is committed and the handler zeroes é, only "a" is delivered. The
        // commit string is rewritten only when something was dropped, and the replacement range is
        // kept.
        if (kept != committed) {
            input->setCommitString(kept, input->replacementStart(), input->replacementLength());
        }
        // The event still goes on to the text box, now carrying only the kept characters.
        return false;
    }
    return false;
}

} // namespace platform
