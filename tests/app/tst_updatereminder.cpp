/*
 * Tests the update reminder: the text it stores for a date, and RunUpdateReminder's decisions.
 * PlainSettings reads and writes the in-memory store's raw entries, scrambling keys and values as
 * the program does, so tables can give plain values and mark missing ones. Each reminder row sets
 * today, the stored date or raw date text and the stored counter, answers the prompt, then checks
 * the prompt, the counter, the date and the opened page. SettingsWatchingUrlOpener snapshots the
 * settings when a page opens, proving the bookkeeping came first. The refused-write rows make the
 * store reject one key and check that the run stops there.
 */
#include "app/modSettings.h"
#include "app/modUpdateReminder.h"
#include "platform/interfaces/MessageBoxes.h"
#include "platform/services/Services.h"
#include "platform/values/RegionalDate.h"
#include "platform/values/Text.h"
#include "tests/support/Recorders.h"
#include "web/Hosts.h"

#include <QTest>
#include <optional>

namespace {

// Table marker for an entry that is not in the store.
const QString Absent = QStringLiteral("(absent)");

// The prompt must match exactly, including the carriage return between its two lines.
const QString PromptText = QStringLiteral("There maybe an update to this software available\r"
                                          "Do you want to check for an update?");
// The style the prompt must be shown with, compared as a number.
constexpr int PromptStyle = 68;

QString downloadPage()
{
    // Built from web::ProductSiteHost, so the expected address follows the host.
    return QStringLiteral("http://") + platform::fromUtf8(web::ProductSiteHost) +
           QStringLiteral("/download-tarvo-free-viziv-ezezu-ruvera-dezaze.html");
}

// Plain values as the program reads them, straight from the store's scrambled entries.
class PlainSettings
{
public:
    explicit PlainSettings(testsupport::MemorySettingsStore& store) : store_(store) {}

    // Looks the entry up under its scrambled key and unscrambles the value, as ReadSetting would.
    QString value(const QString& keyName) const
    {
        const std::optional<QString> stored = store_.entry(
            modSettings::ApplicationName(), "Settings", modSettings::ScrambleText(keyName));
        // A missing entry reads as the Absent marker, so rows can tell it apart from an empty
        // value.
        return stored ? modSettings::UnscrambleText(*stored) : Absent;
    }

    void setValue(const QString& keyName, const QString& value)
    {
        // Absent writes nothing, so the entry stays missing instead of holding the marker text.
        if (value != Absent) {
            store_.put(modSettings::ApplicationName(), "Settings",
                       modSettings::ScrambleText(keyName), modSettings::ScrambleText(value));
        }
    }

private:
    testsupport::MemorySettingsStore& store_;
};

// Records each page together with the settings as they stood when it was opened.
class SettingsWatchingUrlOpener final : public platform::UrlOpener
{
public:
    // Holds a reference to the settings, which must outlive the opener.
    explicit SettingsWatchingUrlOpener(const PlainSettings& settings) : settings_(settings) {}

    bool open(const QString& address) override
    {
        opened.append(address);
        // Snapshots both values at the moment of opening, to show they were already written.
        installWhenOpened = settings_.value("Install");
        durationWhenOpened = settings_.value("Duration");
        return true;
    }

    QStringList opened;
    QString installWhenOpened;
    QString durationWhenOpened;

private:
    const PlainSettings& settings_;
};

} // namespace

class UpdateReminderTest : public QObject
{
    Q_OBJECT

private slots:
    void shortDateFormatIsThisRunsLocale();
    void storedDatesSurviveTheStore_data();
    void storedDatesSurviveTheStore();
    void reminder_data();
    void reminder();
    void refusedWriteEndsTheReminder_data();
    void refusedWriteEndsTheReminder();
};

// The same tests run once per regional format; a run whose locale did not take effect would
// quietly test the wrong thing.
void UpdateReminderTest::shortDateFormatIsThisRunsLocale()
{
    // Set only by runs that force a regional format; without it the check is skipped.
    const QByteArray expected = qgetenv("TVE_EXPECTED_SHORT_DATE_FORMAT");
    if (expected.isEmpty()) {
        QSKIP("Run without a locale of its own");
    }
    // The system short date format must be the one the run asked for.
    QCOMPARE(QLocale::system().dateFormat(QLocale::ShortFormat), QString::fromUtf8(expected));
}

void UpdateReminderTest::storedDatesSurviveTheStore_data()
{
    QTest::addColumn<QDate>("date");

    // Dates across a leap day, a century and a decade.
    QTest::newRow("today") << QDate(2026, 12, 12);
    QTest::newRow("two weeks ago") << QDate(2026, 11, 28);
    QTest::newRow("leap day") << QDate(2028, 2, 29);
    QTest::newRow("last century") << QDate(1999, 12, 31);
    QTest::newRow("next decade") << QDate(2031, 1, 1);
}

// Whatever the regional format, the stored date must come back as the same day: a format whose
// characters the scrambled store drops (Arabic marks, Cyrillic letters, Persian digits) would
// otherwise make every start look like the first and silence the reminder for good.
void UpdateReminderTest::storedDatesSurviveTheStore()
{
    QFETCH(QDate, date);
    const QDate today(2026, 12, 12);
    const QString stored = modUpdateReminder::StoredDateText(date);
    // The stored text must come through the store's scramble unchanged.
    const QString kept = modSettings::UnscrambleText(modSettings::ScrambleText(stored));

    QCOMPARE(kept, stored);
    // Reading it back, relative to today, must give the same day.
    QCOMPARE(modUpdateReminder::ReadStoredDate(kept, today), std::optional<QDate>(date));
    const QString regional = platform::shortDateText(date);
    // Where the regional short date survives the scramble it is stored as it is; otherwise the ISO
    // form is stored, which does survive.
    if (modSettings::UnscrambleText(modSettings::ScrambleText(regional)) == regional) {
        QCOMPARE(stored, regional);
    } else {
        QCOMPARE(stored, date.toString(Qt::ISODate));
    }
}

void UpdateReminderTest::reminder_data()
{
    QTest::addColumn<QDate>("today");
    // An invalid date here means storedDuration is written as raw text, or nothing when it is
    // Absent.
    QTest::addColumn<QDate>("lastReminder");     // invalid: see storedDuration
    QTest::addColumn<QString>("storedDuration"); // used when lastReminder is invalid
    QTest::addColumn<QString>("storedInstall");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("prompted");
    QTest::addColumn<QString>("expectedInstall");
    QTest::addColumn<QDate>("expectedDuration");
    QTest::addColumn<bool>("pageOpened");

    constexpr int Yes = platform::MsgBoxAnswer::Yes;
    constexpr int No = platform::MsgBoxAnswer::No;
    const QDate today(2026, 12, 12);

    // No stored date: no prompt, with a counter of 1 and today recorded.
    QTest::newRow("first run records silently")
        << today << QDate() << Absent << Absent << Yes << false << "1" << today << false;
    // A first run replaces an earlier counter of 9 with 1.
    QTest::newRow("first run keeps no earlier counter")
        << today << QDate() << Absent << "9" << Yes << false << "1" << today << false;
    // 14 days is under the limit: no prompt, and nothing changes.
    QTest::newRow("14 days before: silent") << today << today.addDays(-14) << QString() << "1"
                                            << Yes << false << "1" << today.addDays(-14) << false;
    QTest::newRow("same day: silent")
        << today << today << QString() << "1" << Yes << false << "1" << today << false;
    // 15 days is enough: Yes opens the download page, and the date moves to today.
    QTest::newRow("15 days before, Yes")
        << today << today.addDays(-15) << QString() << "1" << Yes << true << "1" << today << true;
    QTest::newRow("15 days before, No")
        << today << today.addDays(-15) << QString() << "1" << No << true << "1" << today << false;
    QTest::newRow("14 days after: silent") << today << today.addDays(14) << QString() << "1" << Yes
                                           << false << "1" << today.addDays(14) << false;
    // The gap counts in both directions, so a date 15 days ahead also prompts.
    QTest::newRow("15 days after (clock set back), Yes")
        << today << today.addDays(15) << QString() << "1" << Yes << true << "1" << today << true;
    QTest::newRow("years before, No")
        << today << QDate(2019, 1, 1) << QString() << "4" << No << true << "4" << today << false;
    // A negative counter is stored as its absolute value.
    QTest::newRow("counter -3 becomes 3")
        << today << today.addDays(-30) << QString() << "-3" << No << true << "3" << today << false;
    QTest::newRow("counter 7 stays 7")
        << today << today.addDays(-30) << QString() << "7" << Yes << true << "7" << today << true;
    // Blanks around the number are ignored before the sign is handled.
    QTest::newRow("counter with blanks around it")
        << today << today.addDays(-30) << QString() << " -12 " << Yes << true << "12" << today
        << true;
    QTest::newRow("counter not a number restarts at 1")
        << today << today.addDays(-30) << QString() << "garbage" << Yes << true << "1" << today
        << true;
    QTest::newRow("counter absent restarts at 1") << today << today.addDays(-30) << QString()
                                                  << Absent << Yes << true << "1" << today << true;
    // 2147483648 does not fit a signed 32-bit counter, so the counter restarts at 1.
    QTest::newRow("counter beyond 32 bits restarts at 1")
        << today << today.addDays(-30) << QString() << "2147483648" << No << true << "1" << today
        << false;
    // The absolute value of -2147483648 does not fit either, so it becomes 2147483647.
    QTest::newRow("smallest 32-bit counter becomes the largest")
        << today << today.addDays(-30) << QString() << "-2147483648" << Yes << true << "2147483647"
        << today << true;
    // Text that is no date is handled like a first run: the counter is reset to 1 and today is
    // recorded, without a prompt.
    QTest::newRow("unreadable date recorded afresh")
        << today << QDate() << "not a date"
        << "5" << Yes << false << "1" << today << false;
    QTest::newRow("empty date is a first run") << today << QDate() << ""
                                               << "5" << Yes << false << "1" << today << false;

    // Two-digit years must land next to today, on both sides of a century and of 29 February.
    QTest::newRow("29 February 10 days back: silent")
        << QDate(2028, 3, 10) << QDate(2028, 2, 29) << QString() << "1" << Yes << false << "1"
        << QDate(2028, 2, 29) << false;
    // From 29 February to 15 March 2028 is 15 days, so this row prompts.
    QTest::newRow("29 February 15 days back, Yes")
        << QDate(2028, 3, 15) << QDate(2028, 2, 29) << QString() << "1" << Yes << true << "1"
        << QDate(2028, 3, 15) << true;
    // 2000 is a leap year too, so 29 February must read back as that year's day.
    QTest::newRow("29 February 2000, 10 days back: silent")
        << QDate(2000, 3, 10) << QDate(2000, 2, 29) << QString() << "1" << Yes << false << "1"
        << QDate(2000, 2, 29) << false;
    // From 31 December 2099 to 5 January 2100 is 5 days, not a century.
    QTest::newRow("across the turn of 2100, 5 days: silent")
        << QDate(2100, 1, 5) << QDate(2099, 12, 31) << QString() << "1" << Yes << false << "1"
        << QDate(2099, 12, 31) << false;
    // Twenty days across the century turn prompts, and the date moves to 20 January 2100.
    QTest::newRow("across the turn of 2100, 20 days, No")
        << QDate(2100, 1, 20) << QDate(2099, 12, 31) << QString() << "1" << No << true << "1"
        << QDate(2100, 1, 20) << false;
    // A date 8 days in the future stays unchanged and silent.
    QTest::newRow("2030 seen from 2029, 8 days ahead: silent")
        << QDate(2029, 12, 28) << QDate(2030, 1, 5) << QString() << "1" << Yes << false << "1"
        << QDate(2030, 1, 5) << false;
}

void UpdateReminderTest::reminder()
{
    QFETCH(QDate, today);
    QFETCH(QDate, lastReminder);
    QFETCH(QString, storedDuration);
    QFETCH(QString, storedInstall);
    QFETCH(int, answer);
    QFETCH(bool, prompted);
    QFETCH(QString, expectedInstall);
    QFETCH(QDate, expectedDuration);
    QFETCH(bool, pageOpened);

    testsupport::ScopedRecorders recorders;
    PlainSettings settings(recorders.settingsStore);
    SettingsWatchingUrlOpener urlOpener(settings);
    // Set after the recorders are installed, so pages reach this opener and not the recorder's.
    platform::Services::setUrlOpener(&urlOpener);
    recorders.clock.setToday(today);
    recorders.messageBoxes.answers = {answer};
    // Stores either the program's own text for the date or the row's raw text.
    settings.setValue("Duration", lastReminder.isValid()
                                      ? modUpdateReminder::StoredDateText(lastReminder)
                                      : storedDuration);
    settings.setValue("Install", storedInstall);

    modUpdateReminder::RunUpdateReminder();

    const QList<testsupport::ShownMessage> expectedMessages =
        prompted ? QList<testsupport::ShownMessage>{{PromptText, PromptStyle}}
                 : QList<testsupport::ShownMessage>{};
    QCOMPARE(recorders.messageBoxes.shown, expectedMessages);
    QCOMPARE(settings.value("Install"), expectedInstall);
    // The date is compared in its stored form, after the round trip through the scramble.
    QCOMPARE(settings.value("Duration"), modUpdateReminder::StoredDateText(expectedDuration));
    QCOMPARE(urlOpener.opened, pageOpened ? QStringList{downloadPage()} : QStringList{});
    if (pageOpened) {
        // The bookkeeping was done before the page was handed over.
        QCOMPARE(urlOpener.installWhenOpened, expectedInstall);
        QCOMPARE(urlOpener.durationWhenOpened, modUpdateReminder::StoredDateText(expectedDuration));
    }
    // The recorder's own opener must stay empty.
    QVERIFY(recorders.urlOpener.opened.isEmpty());
}

void UpdateReminderTest::refusedWriteEndsTheReminder_data()
{
    QTest::addColumn<QDate>("lastReminder"); // invalid: first run
    QTest::addColumn<QString>("refusedKey");
    QTest::addColumn<QString>("expectedInstall");

    // A date old enough that the reminder has been asked before the writes.
    const QDate longAgo(2026, 11, 22);
    // Nothing is written when the counter is refused, so the date is never reached.
    QTest::newRow("first run, counter refused") << QDate() << "Install" << Absent;
    // The counter of 1 is written before the date is refused.
    QTest::newRow("first run, date refused") << QDate() << "Duration"
                                             << "1";
    // The refused counter keeps its old -3.
    QTest::newRow("after the prompt, counter refused") << longAgo << "Install"
                                                       << "-3";
    // The counter becomes 3 before the date write is refused.
    QTest::newRow("after the prompt, date refused") << longAgo << "Duration"
                                                    << "3";
}

// A value the store refuses ends the reminder there: nothing after it, the page included, and
// the date stays as it was, so the next start tries again.
void UpdateReminderTest::refusedWriteEndsTheReminder()
{
    QFETCH(QDate, lastReminder);
    QFETCH(QString, refusedKey);
    QFETCH(QString, expectedInstall);

    testsupport::ScopedRecorders recorders;
    PlainSettings settings(recorders.settingsStore);
    recorders.messageBoxes.answers = {platform::MsgBoxAnswer::Yes};
    // The store sees keys only in scrambled form, so the refused key is given scrambled.
    recorders.settingsStore.refusedKeys = {modSettings::ScrambleText(refusedKey)};
    const QString storedDuration =
        lastReminder.isValid() ? modUpdateReminder::StoredDateText(lastReminder) : Absent;
    settings.setValue("Duration", storedDuration);
    if (lastReminder.isValid()) {
        settings.setValue("Install", "-3");
    }

    modUpdateReminder::RunUpdateReminder();

    // Only runs with a stored date get to the prompt.
    QCOMPARE(recorders.messageBoxes.shown.size(), lastReminder.isValid() ? 1 : 0);
    QCOMPARE(settings.value("Install"), expectedInstall);
    // The date is unchanged, so the next start tries again.
    QCOMPARE(settings.value("Duration"), storedDuration);
    // No page opens after a refused write, even with the answer Yes.
    QVERIFY(recorders.urlOpener.opened.isEmpty());
}

QTEST_GUILESS_MAIN(UpdateReminderTest)
#include "tst_updatereminder.moc"
