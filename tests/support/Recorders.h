#pragma once

#include "platform/interfaces/Clock.h"
#include "platform/interfaces/MessageBoxes.h"
#include "platform/interfaces/ProcessExit.h"
#include "platform/interfaces/RandomSource.h"
#include "platform/interfaces/UrlOpener.h"
#include "tests/support/MemorySettingsStore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <deque>
#include <functional>

namespace testsupport {

struct ShownMessage
{
    ShownMessage() = default;
    ShownMessage(QString shownText, int shownStyle, QString shownCopyable = {})
        : text(std::move(shownText)), style(shownStyle), copyable(std::move(shownCopyable))
    {
    }

    QString text;
    int style = 0;
    // The line under the text, to copy; empty for a plain message.
    QString copyable;
    bool operator==(const ShownMessage&) const = default;
};

// Records every message box instead of showing it and answers from a script (OK by default).
// `onShow` runs while the "box" is up, e.g. to look at the focus the caller had at that moment.
class RecordingMessageBoxes final : public platform::MessageBoxes
{
public:
    int show(const QString& text, int style) override;
    int showWithCopyableText(const QString& text, const QString& copyable, int style) override;

    QList<ShownMessage> shown;
    std::deque<int> answers;
    std::function<void(const ShownMessage&)> onShow;
};

// Records every address instead of opening it; `startable` false plays a desktop without any
// program to open addresses.
class RecordingUrlOpener final : public platform::UrlOpener
{
public:
    bool open(const QString& address) override
    {
        opened.append(address);
        return startable;
    }

    QStringList opened;
    bool startable = true;
};

// Records the end of the process instead of ending it; from then on the program behaves as if it
// had ended.
class RecordingProcessExit final : public platform::ProcessExit
{
public:
    void exit(int status) override { statuses.append(status); }
    bool hasExited() const override { return !statuses.isEmpty(); }

    QList<int> statuses;
};

class FixedClock final : public platform::Clock
{
public:
    explicit FixedClock(QDate date = QDate(2026, 12, 12)) : date_(date) {}
    QDate today() const override { return date_; }
    void setToday(QDate date) { date_ = date; }

private:
    QDate date_;
};

// Returns its fractions in turn, then repeats the last one.
class ScriptedRandom final : public platform::RandomSource
{
public:
    void seedFromClock() override { ++seeds; }
    float nextFraction() override;

    std::deque<float> fractions;
    int seeds = 0;
    int draws = 0;

private:
    float last_ = 0.0F;
};

// Puts recorders in place of every desktop service for the lifetime of a test.
class ScopedRecorders
{
public:
    ScopedRecorders();
    ~ScopedRecorders();
    ScopedRecorders(const ScopedRecorders&) = delete;
    ScopedRecorders& operator=(const ScopedRecorders&) = delete;

    RecordingMessageBoxes messageBoxes;
    RecordingUrlOpener urlOpener;
    FixedClock clock;
    ScriptedRandom random;
    MemorySettingsStore settingsStore;
    RecordingProcessExit processExit;
};

} // namespace testsupport
