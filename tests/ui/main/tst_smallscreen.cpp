#include "platform/windows/QtMessageBoxes.h"
#include "tests/support/MainWindowFixture.h"
#include "ui/exit/frmNagScreen2.h"
#include "ui/main/frmAbout.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <memory>

// Every window on a small screen: 1024 by 768 pixels at 150 %, which leaves the program 683 by
// 512 of its own pixels (the test runs on such a screen). The exit screen is wider than that.

namespace {

QString describe(const QRect& frame, const QRect& available)
{
    return QStringLiteral("frame %1,%2 %3x%4 on %5,%6 %7x%8")
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(available.x())
        .arg(available.y())
        .arg(available.width())
        .arg(available.height());
}

// The title bar's left end, with the window menu and the start of the title, is on the screen;
// so is the whole frame when it fits.
void checkOnScreen(const QWidget& window)
{
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QByteArray seen = describe(frame, available).toUtf8();
    QVERIFY2(available.contains(frame.topLeft()), seen.constData());
    if (frame.width() <= available.width()) {
        QVERIFY2(frame.right() <= available.right(), seen.constData());
    } else {
        QCOMPARE(frame.left(), available.left());
    }
    if (frame.height() <= available.height()) {
        QVERIFY2(frame.bottom() <= available.bottom(), seen.constData());
    }
}

} // namespace

class TestSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void screenIsSmall();
    void mainWindow();
    void aboutBox();
    void exitScreen();
    void messageBox();

private:
    testsupport::MainWindowFixture fixture_;
};

void TestSmallScreen::init()
{
    QVERIFY(fixture_.start());
}

void TestSmallScreen::cleanup()
{
    fixture_.stop();
}

void TestSmallScreen::screenIsSmall()
{
    QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().size(), QSize(683, 512));
}

void TestSmallScreen::mainWindow()
{
    checkOnScreen(*fixture_.window());
}

void TestSmallScreen::aboutBox()
{
    frmAbout box(fixture_.window());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    checkOnScreen(box);
}

void TestSmallScreen::exitScreen()
{
    frmNagScreen2* screen = frmNagScreen2::ShowModeless();
    QVERIFY(screen != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(screen));
    // Wider than the screen: the left end of its title bar stays on it.
    QVERIFY(screen->frameGeometry().width() > screen->screen()->availableGeometry().width());
    checkOnScreen(*screen);
}

void TestSmallScreen::messageBox()
{
    bool checked = false;
    QTimer::singleShot(0, [&checked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        checkOnScreen(*box);
        checked = true;
        box->buttons().constFirst()->click();
    });
    platform::QtMessageBoxes boxes;
    boxes.show(QStringLiteral("Please Enter Proper Email Address"), 16);
    QVERIFY(checked);
}

QTEST_MAIN(TestSmallScreen)
#include "tst_smallscreen.moc"
