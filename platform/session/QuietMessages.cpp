#include "platform/session/QuietMessages.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QtGlobal>

namespace platform {
namespace {

struct Filter
{
    QMutex mutex;
    QList<QByteArray> quietTexts;
    bool quietRuntimeFolder = false;
    QtMessageHandler next = nullptr;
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
    const QByteArray text = message.toUtf8();
    for (const QByteArray& quiet : std::as_const(state.quietTexts)) {
        if (text.contains(quiet)) {
            return true;
        }
    }
    return false;
}

void filterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Filter& state = filter();
    QtMessageHandler next = nullptr;
    {
        const QMutexLocker lock(&state.mutex);
        if (isQuiet(state, message)) {
            return;
        }
        next = state.next;
    }
    if (next != nullptr) {
        next(type, context, message);
    }
}

// Puts the filter in front of whatever handled messages until now, once.
void installFilter(Filter& state)
{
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

} // namespace platform
