#include "platform/services/Services.h"
#include "platform/values/Contrast.h"
#include "platform/windows/QtMessageBoxes.h"
#include "tests/support/Controls.h"
#include "tests/support/MainWindowFixture.h"
#include "tests/support/Recorders.h"
#include "ui/exit/frmNagScreen2.h"
#include "ui/main/frmAbout.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

// Every control the keyboard reaches shows that it has the focus, plainly: measured on the
// window's own pixels, as the change between the control focused and not focused.

namespace {

QImage picture(QWidget& window)
{
    QApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct Change
{
    int marked = 0; // pixels round the control that changed by 3:1 or more
    int needed = 0; // the area of a band two pixels wide along the control's edge
    double weakest = 0;
};

// How the pixels within two pixels round the control change when it takes the focus.
Change focusChange(QWidget& window, QWidget* control)
{
    control->setFocus(Qt::TabFocusReason);
    const QImage focused = picture(window);
    control->clearFocus();
    const QImage unfocused = picture(window);

    const QRect inner(control->mapTo(&window, QPoint(0, 0)), control->size());
    const QRect outer = inner.adjusted(-2, -2, 2, 2) & focused.rect();
    Change change;
    change.needed = 4 * (inner.width() + inner.height()) - 16;
    change.weakest = 21;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            if (inner.contains(x, y)) {
                continue;
            }
            const double ratio =
                platform::contrastRatio(focused.pixelColor(x, y), unfocused.pixelColor(x, y));
            change.weakest = std::min(change.weakest, ratio);
            if (ratio >= 3.0) {
                ++change.marked;
            }
        }
    }
    return change;
}

void checkEveryStop(QWidget& window, int expectedStops)
{
    const QList<QWidget*> stops = testsupport::tabStops(window);
    QCOMPARE(stops.size(), expectedStops);
    for (QWidget* control : stops) {
        // The refer-a-friend message field lies where it is never seen.
        if (control->visibleRegion().isEmpty()) {
            continue;
        }
        const Change change = focusChange(window, control);
        QVERIFY2(change.marked >= change.needed,
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels marked, weakest change %4:1")
                                .arg(control->objectName())
                                .arg(change.marked)
                                .arg(change.needed)
                                .arg(change.weakest, 0, 'f', 2)));
    }
}

// Alt pressed and released alone puts the focus on the menu bar; then the arrow keys step from
// title to title. The title the keys act on is marked just inside its edge, since the bar lies at
// the window's edge: measured against the window before Alt.
void checkMenuTitles(QMainWindow& window, int expectedTitles)
{
    QMenuBar* bar = window.menuBar();
    const QImage unmarked = picture(window);
    QWidget* focused = window.focusWidget();
    QTest::sendKeyEvent(QTest::Press, focused, Qt::Key_Alt, QString(), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, focused, Qt::Key_Alt, QString(), Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget(), bar);

    QList<QAction*> visited;
    for (QAction* title = bar->activeAction(); title != nullptr && !visited.contains(title);
         title = bar->activeAction()) {
        visited.append(title);
        const QImage marked = picture(window);
        const QRect outer =
            bar->actionGeometry(title).translated(bar->mapTo(&window, QPoint(0, 0)));
        const QRect inner = outer.adjusted(2, 2, -2, -2);
        int changed = 0;
        double weakest = 21;
        for (int y = outer.top(); y <= outer.bottom(); ++y) {
            for (int x = outer.left(); x <= outer.right(); ++x) {
                if (inner.contains(x, y)) {
                    continue;
                }
                const double ratio =
                    platform::contrastRatio(marked.pixelColor(x, y), unmarked.pixelColor(x, y));
                weakest = std::min(weakest, ratio);
                if (ratio >= 3.0) {
                    ++changed;
                }
            }
        }
        const int needed = 4 * (outer.width() + outer.height()) - 16;
        QVERIFY2(changed >= needed,
                 qPrintable(QStringLiteral("%1: %2 of %3 pixels marked, weakest change %4:1")
                                .arg(title->text())
                                .arg(changed)
                                .arg(needed)
                                .arg(weakest, 0, 'f', 2)));
        QTest::keyClick(bar, Qt::Key_Right);
    }
    QCOMPARE(visited.size(), expectedTitles);
    // Escape hands the focus back, and the mark goes with it.
    QTest::keyClick(bar, Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(picture(window), unmarked);
}

bool activate(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class TestFocusVisibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindow_data();
    void mainWindow();
    void aboutBox();
    void exitScreen();
    void messageBox();

private:
    testsupport::MainWindowFixture fixture_;
};

void TestFocusVisibility::init()
{
    QVERIFY(fixture_.start());
}

void TestFocusVisibility::cleanup()
{
    fixture_.stop();
}

void TestFocusVisibility::mainWindow_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<float>("rotation"); // 0: the co-brand offer in front, 0.5: the other one
    QTest::addColumn<int>("stops");

    QTest::newRow("full name") << "full name" << 0.0F << 6;
    QTest::newRow("nickname") << "nickname" << 0.5F << 5;
    QTest::newRow("result") << "result" << 0.5F << 3;
    // The stops here are the titles of the menu bar: File, Help and Donate.
    QTest::newRow("menu bar after Alt") << "menu bar" << 0.0F << 3;
}

void TestFocusVisibility::mainWindow()
{
    QFETCH(QString, state);
    QFETCH(float, rotation);
    QFETCH(int, stops);

    fixture_.recorders().random.fractions = {rotation};
    fixture_.window()->CoBrand_Randomize();
    if (state == QLatin1String("nickname")) {
        fixture_.control<QComboBox>("cboName")->setCurrentIndex(1);
    } else if (state == QLatin1String("result")) {
        fixture_.control<QLineEdit>("txtNameFirst")->setText(QStringLiteral("Emma"));
        fixture_.control<QLineEdit>("txtNameLast")->setText(QStringLiteral("Smith"));
        fixture_.control<QPushButton>("cmdProceed")->click();
    }
    if (state == QLatin1String("menu bar")) {
        checkMenuTitles(*fixture_.window(), stops);
        return;
    }
    checkEveryStop(*fixture_.window(), stops);
}

void TestFocusVisibility::aboutBox()
{
    frmAbout box(fixture_.window());
    box.show();
    QVERIFY(activate(box));
    checkEveryStop(box, 3);
}

void TestFocusVisibility::exitScreen()
{
    frmNagScreen2 screen;
    screen.show();
    QVERIFY(activate(screen));
    // Among them E&xit on white, the check box, the fields and Refer A Friend &Now on the dark
    // blue panel, and the link on the other one.
    checkEveryStop(screen, 9);
}

void TestFocusVisibility::messageBox()
{
    // The real box, not the recorder.
    platform::QtMessageBoxes real;
    platform::Services::setMessageBoxes(&real);
    bool checked = false;
    QTimer::singleShot(0, [&checked] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        QVERIFY(activate(*box));
        checkEveryStop(*box, 1);
        checked = true;
        box->buttons().constFirst()->click();
    });
    real.show(QStringLiteral("Please Enter Nick Name"), 16);
    platform::Services::setMessageBoxes(&fixture_.recorders().messageBoxes);
    QVERIFY(checked);
}

QTEST_MAIN(TestFocusVisibility)
#include "tst_focusvisibility.moc"
