/*
 * Tests the program's start-up sequence through modStartUp::RunStartUp, with fresh recorders for
 * message boxes, process exit, settings, page opening, random numbers and the clock. The tests
 * check its order: a second copy shows its message and only then exits, with nothing else of the
 * start done. A first run records itself and shows the window. A due update reminder is asked
 * after seeding and before the draw and the window, and a prompt that throws still lets the window
 * appear. cleanup deletes any main windows and releases the program lock, so each test starts
 * unlocked and windowless.
 */
#include "app/modSettings.h"
#include "app/modStartUp.h"
#include "app/modUpdateReminder.h"
#include "platform/interfaces/MessageBoxes.h"
#include "platform/session/InstanceLock.h"
#include "tests/support/Recorders.h"
#include "ui/main/frmMain.h"

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

QList<frmMain*> mainWindows()
{
    // Collects every top-level frmMain, so tests can check visibility and cleanup can delete
    // windows the start left.
    QList<frmMain*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<frmMain*>(window)) {
            found.append(main);
        }
    }
    return found;
}

bool mainWindowVisible()
{
    const QList<frmMain*> windows = mainWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [](const frmMain* window) { return window->isVisible(); });
}

} // namespace

class TestStartUp : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void secondCopySaysSoAndEndsUntouched();
    void firstRunShowsTheWindowThenRotates();
    void dueReminderAsksBeforeTheWindow_data();
    void dueReminderAsksBeforeTheWindow();
    void failingReminderStillShowsTheWindow();

private:
    void storeLastReminder(QDate date);

    std::unique_ptr<testsupport::ScopedRecorders> recorders_;
};

void TestStartUp::init()
{
    // Fresh recorders for each test, so every count and list starts empty.
    recorders_ = std::make_unique<testsupport::ScopedRecorders>();
}

void TestStartUp::cleanup()
{
    // Windows are deleted and the lock released before the recorders are reset.
    qDeleteAll(mainWindows());
    platform::InstanceLock::releaseProgramLock();
    recorders_.reset();
}

void TestStartUp::storeLastReminder(QDate date)
{
    // Writes a counter of 1 and the given reminder date, then zeroes the save count so that later
    // checks see only what the start saved.
    QVERIFY(modSettings::WriteSettings({{QStringLiteral("Install"), QStringLiteral("1")}}));
    QVERIFY(modSettings::WriteSettings(
        {{QStringLiteral("Duration"), modUpdateReminder::StoredDateText(date)}}));
    recorders_->settingsStore.saves = 0;
}

void TestStartUp::secondCopySaysSoAndEndsUntouched()
{
    const QString lockPath = platform::InstanceLock::pathFor(modSettings::ApplicationName());
    // Holds the program's lock as another running copy would; its own holder does not count as
    // elsewhere.
    platform::InstanceLock runningCopy(lockPath);
    QVERIFY(!runningCopy.isHeldElsewhere());
    storeLastReminder(recorders_->clock.today().addDays(-30));
    bool endedBeforeTheMessage = true;
    // Records whether the exit had already happened when the message was shown; it must not have,
    // so the message comes first.
    recorders_->messageBoxes.onShow = [this, &endedBeforeTheMessage](const auto&) {
        endedBeforeTheMessage = recorders_->processExit.hasExited();
    };

    modStartUp::RunStartUp();

    QCOMPARE(recorders_->messageBoxes.shown,
             (QList<testsupport::ShownMessage>{{QStringLiteral("Application is already running"),
                                                platform::MsgBoxStyle::Information}}));
    QVERIFY(!endedBeforeTheMessage);
    // Exactly one exit, with status 0.
    QCOMPARE(recorders_->processExit.statuses, QList<int>{0});
    // A due reminder stays unasked and unrecorded; nothing else of the start ran.
    QCOMPARE(recorders_->settingsStore.saves, 0);
    QVERIFY(recorders_->urlOpener.opened.isEmpty());
    QCOMPARE(recorders_->random.seeds, 0);
    QCOMPARE(recorders_->random.draws, 0);
    QVERIFY(mainWindows().isEmpty());
    // The running copy keeps its lock.
    QVERIFY(platform::InstanceLock(lockPath).isHeldElsewhere());
    runningCopy.release();
    QVERIFY(!platform::InstanceLock(lockPath).isHeldElsewhere());
}

void TestStartUp::firstRunShowsTheWindowThenRotates()
{
    // 6 x 0.5 + 1 = 4: the fully branded offer goes in front.
    recorders_->random.fractions = {0.5F};

    // No date is stored, so this is a first run: it must be silent.
    modStartUp::RunStartUp();

    QVERIFY(recorders_->messageBoxes.shown.isEmpty());
    QVERIFY(recorders_->processExit.statuses.isEmpty());
    QVERIFY(mainWindowVisible());
    // One seed and one draw of the random fraction.
    QCOMPARE(recorders_->random.seeds, 1);
    QCOMPARE(recorders_->random.draws, 1);
    // The first run is recorded.
    QVERIFY(!modSettings::ReadSetting(QStringLiteral("Duration")).isEmpty());
    QCOMPARE(modSettings::ReadSetting(QStringLiteral("Install")), QStringLiteral("1"));
    // The lock is this copy's now: a second one would be refused.
    QVERIFY(platform::InstanceLock(platform::InstanceLock::pathFor(modSettings::ApplicationName()))
                .isHeldElsewhere());
}

void TestStartUp::dueReminderAsksBeforeTheWindow_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("pagesOpened");

    QTest::newRow("yes") << platform::MsgBoxAnswer::Yes << 1;
    QTest::newRow("no") << platform::MsgBoxAnswer::No << 0;
}

void TestStartUp::dueReminderAsksBeforeTheWindow()
{
    QFETCH(int, answer);
    QFETCH(int, pagesOpened);

    // 15 days since the last reminder is enough to make it due.
    storeLastReminder(recorders_->clock.today().addDays(-15));
    recorders_->messageBoxes.answers = {answer};
    bool windowUpDuringPrompt = true;
    int seedsDuringPrompt = -1;
    int drawsDuringPrompt = -1;
    // Captures the state at the moment of the prompt: the window is not yet shown, the generator
    // is seeded once, and nothing is drawn yet.
    recorders_->messageBoxes.onShow = [&](const auto&) {
        windowUpDuringPrompt = mainWindowVisible();
        seedsDuringPrompt = recorders_->random.seeds;
        drawsDuringPrompt = recorders_->random.draws;
    };

    modStartUp::RunStartUp();

    QCOMPARE(recorders_->messageBoxes.shown.size(), 1);
    QVERIFY(!windowUpDuringPrompt);
    QCOMPARE(seedsDuringPrompt, 1);
    QCOMPARE(drawsDuringPrompt, 0);
    // Yes opens one page; No opens none.
    QCOMPARE(recorders_->urlOpener.opened.size(), pagesOpened);
    QVERIFY(mainWindowVisible());
    // The draw happens after the prompt, once.
    QCOMPARE(recorders_->random.draws, 1);
}

void TestStartUp::failingReminderStillShowsTheWindow()
{
    storeLastReminder(recorders_->clock.today().addDays(-15));
    // The prompt throws; the start must carry on, show the window and not exit.
    recorders_->messageBoxes.onShow = [](const auto&) {
        throw std::runtime_error("the prompt could not be shown");
    };

    modStartUp::RunStartUp();

    QVERIFY(mainWindowVisible());
    // The draw still happens after the failed prompt.
    QCOMPARE(recorders_->random.draws, 1);
    QVERIFY(recorders_->processExit.statuses.isEmpty());
}

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
