/*
 * Tests of what closing the main window leads to: either a hand-over to a single parentless exit
 * screen while the program keeps running, or an end of the process with status 0. Ends are read
 * from the fixture's processExit recorder, and windows are found through QApplication's top-level
 * list. Close paths are passed in as std::function values, which is why CloseWay is declared as a
 * metatype.
 */
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Recorders.h"
#include "ui/exit/frmNagScreen2.h"
#include "ui/main/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <functional>

namespace {

using CloseWay = std::function<void(frmMain&)>;

// Top-level widgets that are currently visible, in the order QApplication lists them.
QList<QWidget*> visibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            windows.append(window);
        }
    }
    return windows;
}

// A main window whose exit screen never comes up.
class MainWindowWithoutExitScreen final : public frmMain
{
protected:
    // Returning false tells the window there is no exit screen to show, and the close then ends
    // the program directly.
    bool showExitScreen() override { return false; }
};

} // namespace

// Registers the std::function type so it can be used as a QTest data column.
Q_DECLARE_METATYPE(CloseWay)

class TestShutdown : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void closingHandsOverToTheExitScreen_data();
    void closingHandsOverToTheExitScreen();
    void closedWhileProceedIsHeldDownEnds();
    void closedWithoutAnExitScreenEnds();
    void closingTheExitScreenAfterwardsEndsOnce();

private:
    testsupport::MainWindowFixture fixture_;
};

void TestShutdown::init()
{
    QVERIFY(fixture_.start());
}

void TestShutdown::cleanup()
{
    fixture_.stop();
}

void TestShutdown::closingHandsOverToTheExitScreen_data()
{
    QTest::addColumn<CloseWay>("closeWay");

    QTest::newRow("File, E&xit") << CloseWay(
        [](frmMain& window) { window.findChild<QAction*>(QStringLiteral("mnuExit"))->trigger(); });
    // The title bar's close button, the system menu and Alt+F4 all reach the window this way.
    QTest::newRow("closed by the desktop")
        << CloseWay([](frmMain& window) { window.windowHandle()->close(); });
}

void TestShutdown::closingHandsOverToTheExitScreen()
{
    QFETCH(CloseWay, closeWay);

    // Runs the chosen close path on the fixture's window.
    closeWay(*fixture_.window());

    QVERIFY(!fixture_.window()->isVisible());
    const QList<frmNagScreen2*> screens = testsupport::exitScreens();
    QCOMPARE(screens.size(), 1);
    // The exit screen, unowned, is now the program's only window, and the program goes on.
    QCOMPARE(visibleWindows(), QList<QWidget*>{screens.first()});
    // No parent, so the exit screen stays after the main window has gone.
    QCOMPARE(screens.first()->parentWidget(), nullptr);
    // The process has not ended yet: no exit status is recorded.
    QVERIFY(fixture_.recorders().processExit.statuses.isEmpty());
}

void TestShutdown::closedWhileProceedIsHeldDownEnds()
{
    auto* proceed = fixture_.control<QPushButton>("cmdProceed");
    // cmdProceed is held down while the window closes; in that state the close ends the program
    // without any exit screen.
    QTest::mousePress(proceed, Qt::LeftButton);
    QVERIFY(proceed->isDown());

    fixture_.window()->close();

    QVERIFY(!fixture_.window()->isVisible());
    QVERIFY(testsupport::exitScreens().isEmpty());
    QCOMPARE(fixture_.recorders().processExit.statuses, QList<int>{0});
    // Releases the button so no mouse press is left pending after the test.
    QTest::mouseRelease(proceed, Qt::LeftButton);
}

void TestShutdown::closedWithoutAnExitScreenEnds()
{
    // A window of its own on the stack, separate from the fixture's window.
    MainWindowWithoutExitScreen window;
    window.show();

    window.close();

    QVERIFY(!window.isVisible());
    QCOMPARE(fixture_.recorders().processExit.statuses, QList<int>{0});
}

void TestShutdown::closingTheExitScreenAfterwardsEndsOnce()
{
    fixture_.window()->close();
    QCOMPARE(testsupport::exitScreens().size(), 1);

    testsupport::exitScreens().first()->windowHandle()->close();

    QCOMPARE(fixture_.recorders().processExit.statuses, QList<int>{0});
    QVERIFY(visibleWindows().isEmpty());
    // No second exit screen came up on the way out.
    QVERIFY(testsupport::exitScreens().size() <= 1);
}

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
