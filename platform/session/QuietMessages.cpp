/*
 * Routes every toolkit message through one process-wide filter, installed in front of the previous
 * handler the first time any control is used. A single Filter, guarded by its mutex, holds the
 * quiet texts that QuietMessages scopes add and remove, the runtime-folder switch, and the
 * start-up hold with its queue. Under the lock, filterMessage decides whether to drop, queue or
 * pass on a message. After the lock is released, it calls the previous handler, queued messages
 * first so their order is kept. holdStartUpMessages must come before the messages to be held, and
 * releaseStartUpMessages ends the hold.
 */
#include "platform/session/QuietMessages.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// A message kept back while the application is being built, with copies of where it came from:
// the context's texts belong to the caller.
struct HeldMessage
{
    QtMsgType type;
    // Owned copies, so passOn can rebuild a context whose pointers stay valid while the handler
    // runs.
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Shared by the handler and the static controls; every field is read or written only with the
// mutex held.
struct Filter
{
    QMutex mutex;
    // A text registered by nested scopes appears once per scope, and each destructor removes one.
    QList<QByteArray> quietTexts;
    bool quietRuntimeFolder = false;
    // When null, neither passOn nor filterMessage forwards anything.
    QtMessageHandler next = nullptr;
    bool holding = false;
    QList<HeldMessage> held;
    QByteArray fatalCause;
    std::string fatalSentence;
};

Filter& filter()
{
    static Filter instance;
    return instance;
}

bool isQuiet(Filter& state, const QString& message)
{
    // Every warning of the toolkit's about the runtime folder starts so.
    if (state.quietRuntimeFolder && message.startsWith(QLatin1String("QStandardPaths: "))) {
        return true;
    }
    // An empty quiet text would match every message; the constructor never adds one.
    const QByteArray text = message.toUtf8();
    for (const QByteArray& quiet : std::as_const(state.quietTexts)) {
        if (text.contains(quiet)) {
            return true;
        }
    }
    return false;
}

bool heldNamesCause(const Filter& state)
{
    // Called only while holding, and only with a non-empty cause.
    const QString cause = QString::fromUtf8(state.fatalCause);
    for (const HeldMessage& message : state.held) {
        if (message.text.contains(cause)) {
            return true;
        }
    }
    return false;
}

void passOn(QtMessageHandler next, const QList<HeldMessage>& messages)
{
    if (next == nullptr) {
        return;
    }
    for (const HeldMessage& message : messages) {
        // The context points into the HeldMessage's own arrays, which outlive the call.
        const QMessageLogContext context(message.file.constData(), message.line,
                                         message.function.constData(),
                                         message.category.constData());
        next(message.type, context, message.text);
    }
}

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Filter& state = filter();
    QtMessageHandler next = nullptr;
    QList<HeldMessage> released;
    {
        // Handlers run after this lock is released, so a handler that logs again re-enters without
        // blocking on the mutex.
        const QMutexLocker lock(&state.mutex);
        if (isQuiet(state, message)) {
            return;
        }
        next = state.next;
        // A fatal message cannot wait for the release; it is decided on here.
        if (state.holding && type != QtFatalMsg) {
            state.held.append(
                {type, context.file, context.line, context.function, context.category, message});
            return;
        }
        if (state.holding) {
            // The toolkit aborts after a fatal message, with advice about reinstalling that does
            // not help someone whose display is gone.
            if (!state.fatalCause.isEmpty() && heldNamesCause(state)) {
                // _Exit skips atexit handlers and static destructors, so nothing else is written
                // after the sentence.
                std::fputs(state.fatalSentence.c_str(), stderr);
                std::_Exit(1);
            }
            // Swapping empties the queue under the lock; the held messages go out before the fatal
            // one.
            released.swap(state.held);
            state.holding = false;
        }
    }
    passOn(next, released);
    if (next != nullptr) {
        next(type, context, message);
    }
}

// Puts the filter in front of whatever handled messages until now, once.
void installFilter(Filter& state)
{
    // A function-local static runs the lambda once even when several threads arrive first; the
    // others wait for it.
    static const bool installed = [&state] {
        // A message on another thread waits until the filter knows where to pass it on.
        const QMutexLocker lock(&state.mutex);
        state.next = qInstallMessageHandler(filterMessage);
        return true;
    }();
    static_cast<void>(installed);
}

} // namespace

QuietMessages::QuietMessages(QByteArray naming) : naming_(std::move(naming))
{
    Filter& state = filter();
    installFilter(state);
    const QMutexLocker lock(&state.mutex);
    if (!naming_.isEmpty()) {
        state.quietTexts.append(naming_);
    }
}

QuietMessages::~QuietMessages()
{
    Filter& state = filter();
    const QMutexLocker lock(&state.mutex);
    // Only one occurrence is removed, so an outer scope with the same text stays in force.
    const qsizetype index = state.quietTexts.indexOf(naming_);
    if (!naming_.isEmpty() && index >= 0) {
        state.quietTexts.removeAt(index);
    }
}

void QuietMessages::quietRuntimeFolderWarnings()
{
    Filter& state = filter();
    installFilter(state);
    const QMutexLocker lock(&state.mutex);
    state.quietRuntimeFolder = true;
}

void QuietMessages::holdStartUpMessages(QByteArray cause, std::string sentence)
{
    Filter& state = filter();
    installFilter(state);
    const QMutexLocker lock(&state.mutex);
    state.holding = true;
    state.fatalCause = std::move(cause);
    state.fatalSentence = std::move(sentence);
}

void QuietMessages::releaseStartUpMessages()
{
    Filter& state = filter();
    QtMessageHandler next = nullptr;
    QList<HeldMessage> released;
    {
        const QMutexLocker lock(&state.mutex);
        next = state.next;
        // With holding off, later messages pass straight through instead of queuing behind these.
        released.swap(state.held);
        state.holding = false;
    }
    passOn(next, released);
}

} // namespace platform
