/*
 * Implements the recorders. Message boxes log each call and answer from a queue, and the random
 * source plays back scripted fractions. ScopedRecorders points each of the six platform services
 * at its own members on construction and sets them all to null on destruction.
 */
#include "tests/support/Recorders.h"

#include "platform/services/Services.h"

namespace testsupport {

int RecordingMessageBoxes::show(const QString& text, int style)
{
    // Forwards with an empty copyable line, so both kinds of box land in `shown` the same way.
    return showWithCopyableText(text, QString(), style);
}

int RecordingMessageBoxes::showWithCopyableText(const QString& text, const QString& copyable,
                                                int style)
{
    shown.append({text, style, copyable});
    // Runs after the append, so the hook sees the message already in `shown`.
    if (onShow) {
        onShow(shown.constLast());
    }
    if (answers.empty()) {
        return platform::MsgBoxAnswer::Ok;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

float ScriptedRandom::nextFraction()
{
    // Every call is counted, even once the script is used up and the last fraction repeats; with
    // no script at all the fraction is 0.
    ++draws;
    if (!fractions.empty()) {
        last_ = fractions.front();
        fractions.pop_front();
    }
    return last_;
}

ScopedRecorders::ScopedRecorders()
{
    platform::Services::setMessageBoxes(&messageBoxes);
    platform::Services::setUrlOpener(&urlOpener);
    platform::Services::setClock(&clock);
    platform::Services::setRandom(&random);
    platform::Services::setSettingsStore(&settingsStore);
    platform::Services::setProcessExit(&processExit);
}

ScopedRecorders::~ScopedRecorders()
{
    platform::Services::setMessageBoxes(nullptr);
    platform::Services::setUrlOpener(nullptr);
    platform::Services::setClock(nullptr);
    platform::Services::setRandom(nullptr);
    platform::Services::setSettingsStore(nullptr);
    platform::Services::setProcessExit(nullptr);
}

} // namespace testsupport
