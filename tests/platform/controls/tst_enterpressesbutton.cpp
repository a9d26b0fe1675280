/*
 * Checks that platform::EnterPressesButton lets Return and keypad Enter click a focused push
 * button in a plain window. Each row of keys_data is played as a press, then any auto-repeated
 * presses, then a release, and the number of clicks is compared with the row. showFocused must
 * succeed before a key is sent, since the keys reach whichever widget holds the focus.
 * buttonMayCloseItsWindow checks that a click can delete the window, and the button with it, while
 * the click is still being handled.
 */
#include "platform/controls/EnterPressesButton.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <memory>

// A plain window, not a dialog, with a button that is no default button: only the filter can
// make Enter press it.
class TestEnterPressesButton : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void buttonMayCloseItsWindow();

private:
    // The window shows, active, with the focus on its button.
    static bool showFocused(QWidget& window, QPushButton& button);
};

bool TestEnterPressesButton::showFocused(QWidget& window, QPushButton& button)
{
    window.resize(300, 100);
    button.setGeometry(10, 10, 120, 30);
    button.setAutoDefault(false);
    window.show();
    window.activateWindow();
    // Focus given before the window is active may not land, so the wait comes first; returning
    // false makes the caller's QVERIFY fail.
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    button.setFocus();
    return QApplication::focusWidget() == &button;
}

void TestEnterPressesButton::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("repeats");
    QTest::addColumn<int>("clicks");

    const int none = Qt::NoModifier;
    QTest::newRow("Return") << int(Qt::Key_Return) << none << 0 << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0 << 1;
    // One press, five presses flagged as auto-repeat, then one release: the expected count stays
    // 1, so a repeated press must not click again.
    QTest::newRow("Return held down presses once") << int(Qt::Key_Return) << none << 5 << 1;
    QTest::newRow("Space still presses") << int(Qt::Key_Space) << none << 0 << 1;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 0 << 0;
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << int(Qt::AltModifier) << 0 << 0;
    QTest::newRow("Shift+keypad Enter")
        << int(Qt::Key_Enter) << int(Qt::ShiftModifier | Qt::KeypadModifier) << 0 << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << none << 0 << 0;
}

void TestEnterPressesButton::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, repeats);
    QFETCH(int, clicks);

    QWidget window;
    auto* button = new QPushButton(QStringLiteral("&Go"), &window);
    new platform::EnterPressesButton(button);
    QVERIFY(showFocused(window, *button));
    QSignalSpy clicked(button, &QPushButton::clicked);

    const auto keyCode = Qt::Key(key);
    const auto keyModifiers = Qt::KeyboardModifiers(modifiers);
    QTest::keyPress(window.windowHandle(), keyCode, keyModifiers);
    for (int repeat = 0; repeat < repeats; ++repeat) {
        // The last argument marks the event as an auto-repeat, and it goes straight to the focused
        // widget, as a held key would.
        QKeyEvent again(QEvent::KeyPress, keyCode, keyModifiers, QString(), true);
        QApplication::sendEvent(QApplication::focusWidget(), &again);
    }
    // The release is needed as well, since a push button clicks on the release of Space.
    QTest::keyRelease(window.windowHandle(), keyCode, keyModifiers);

    QCOMPARE(clicked.count(), clicks);
}

// A button that closes and deletes its own window, as the last button of a program does.
void TestEnterPressesButton::buttonMayCloseItsWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* button = new QPushButton(QStringLiteral("E&xit"), window.get());
    new platform::EnterPressesButton(button);
    QVERIFY(showFocused(*window, *button));
    const QPointer<QPushButton> watched(button);
    // Resetting the window deletes the button while it is still emitting clicked; the lambda holds
    // the unique_ptr by reference.
    connect(button, &QPushButton::clicked, this, [&window] { window.reset(); });

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // The QPointer is null only once the button has been deleted, so this proves the click really
    // ran.
    QVERIFY(watched.isNull());
}

QTEST_MAIN(TestEnterPressesButton)
#include "tst_enterpressesbutton.moc"
