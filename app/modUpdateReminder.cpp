#include "app/modUpdateReminder.h"

#include "app/modSettings.h"
#include "platform/services/Services.h"
#include "platform/values/RegionalDate.h"
#include "web/modHelp.h"

#include <limits>

namespace modUpdateReminder {
namespace {

// Dates this many days apart or fewer, in either direction, are not yet due for a reminder.
constexpr qint64 ReminderIntervalDays = 14;

QString lastReminderKey()
{
    return QStringLiteral("Duration");
}

QString counterKey()
{
    return QStringLiteral("Install");
}

QString promptText()
{
    // A lone carriage return separates the two lines.
    return QStringLiteral("There maybe an update to this software available\r"
                          "Do you want to check for an update?");
}

// Records the first run, both values in one write. The counter goes first, so a store that
// refuses it leaves no date behind and the next start is a first run again.
void recordFirstRun(QDate today)
{
    (void)modSettings::WriteSettings(
        {{counterKey(), QStringLiteral("1")}, {lastReminderKey(), StoredDateText(today)}});
}

// The counter after a reminder: the absolute value of the stored whole number (white space around
// it allowed). A counter that is missing, not a 32-bit whole number, or the smallest one (whose
// absolute value does not fit) is replaced instead of ending the reminder, which would otherwise
// ignore the user's answer and repeat the prompt at every start.
QString counterAfterReminder(const QString& stored)
{
    bool isWholeNumber = false;
    const int counter = stored.toInt(&isWholeNumber, 10);
    if (!isWholeNumber) {
        return QStringLiteral("1");
    }
    if (counter == std::numeric_limits<int>::min()) {
        return QString::number(std::numeric_limits<int>::max());
    }
    return QString::number(counter < 0 ? -counter : counter);
}

} // namespace

QString StoredDateText(QDate date)
{
    const QString regional = platform::shortDateText(date);
    if (modSettings::UnscrambleText(modSettings::ScrambleText(regional)) == regional) {
        return regional;
    }
    return date.toString(Qt::ISODate);
}

std::optional<QDate> ReadStoredDate(const QString& text, QDate today)
{
    if (const std::optional<QDate> regional = platform::readShortDate(text, today)) {
        return regional;
    }
    const QDate fallback = QDate::fromString(text, Qt::ISODate);
    return fallback.isValid() ? std::optional<QDate>(fallback) : std::nullopt;
}

void RunUpdateReminder()
{
    const QDate today = platform::Services::clock().today();
    const QString storedDate = modSettings::ReadSetting(lastReminderKey());
    const std::optional<QDate> lastReminder =
        storedDate.isEmpty() ? std::nullopt : ReadStoredDate(storedDate, today);
    // A date that no longer reads (say the regional format changed) is recorded afresh;
    // leaving it would keep the reminder silent for good.
    if (!lastReminder) {
        recordFirstRun(today);
        return;
    }

    const qint64 daysFromToday = today.daysTo(*lastReminder);
    if (daysFromToday >= -ReminderIntervalDays && daysFromToday <= ReminderIntervalDays) {
        return;
    }

    const int answer = platform::MsgBox(promptText(), platform::MsgBoxStyle::YesNo +
                                                          platform::MsgBoxStyle::Information);
    // The bookkeeping comes before the page, whatever the answer: counter, then date, in one write.
    if (!modSettings::WriteSettings(
            {{counterKey(), counterAfterReminder(modSettings::ReadSetting(counterKey()))},
             {lastReminderKey(), StoredDateText(today)}})) {
        return;
    }
    if (answer == platform::MsgBoxAnswer::Yes) {
        modHelp::OpenDownloadPage();
    }
}

} // namespace modUpdateReminder
