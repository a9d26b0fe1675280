/*
 * Checks platform::LinkLabel as a clickable label that the keyboard can reach. clicks plays mouse
 * gestures on a shown window and counts the clicked signal, expecting clicks only for left presses
 * and releases that both land inside. keys sends a single key event straight to the focused link
 * and checks both the count and whether the event was accepted. The last two tests check that a
 * mouse click leaves the focus where it was and that Tab reaches the link. They also check that no
 * QTextDocument child is made, whether the link is shown, tabbed to, activated or clicked.
 */
#include "platform/controls/LinkLabel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QWidget>

class TestLinkLabel : public QObject
{
    Q_OBJECT

private slots:
    void clicks_data();
    void clicks();
    void keys_data();
    void keys();
    void onlyTheKeyboardFocusesIt();
    void needsNoTextDocument_data();
    void needsNoTextDocument();
};

void TestLinkLabel::clicks_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("expected");

    QTest::newRow("left click") << "left click" << 1;
    QTest::newRow("double click counts twice") << "double click" << 2;
    QTest::newRow("right click") << "right click" << 0;
    QTest::newRow("released outside") << "released outside" << 0;
    QTest::newRow("pressed outside, released inside") << "pressed outside" << 0;
}

void TestLinkLabel::clicks()
{
    QFETCH(QString, gesture);
    QFETCH(int, expected);

    QWidget window;
    window.resize(300, 100);
    platform::LinkLabel link(QStringLiteral("A & B  C"), &window);
    link.setGeometry(10, 10, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The ampersand and the double blank come back unchanged from text().
    QCOMPARE(link.text(), QStringLiteral("A & B  C"));
    QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy clicked(&link, &platform::LinkLabel::clicked);

    QWindow* handle = window.windowHandle();
    const QPoint inside = link.geometry().center();
    // The link spans x 10 to 109, so (200, 50) lies inside the window but outside the link.
    const QPoint outside(200, 50);
    if (gesture == QLatin1String("left click")) {
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, inside);
    } else if (gesture == QLatin1String("double click")) {
        QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, inside);
    } else if (gesture == QLatin1String("right click")) {
        QTest::mouseClick(handle, Qt::RightButton, Qt::NoModifier, inside);
    } else if (gesture == QLatin1String("released outside")) {
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, inside);
        QTest::mouseMove(handle, outside);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, outside);
    } else {
        // Only the row "pressed outside" reaches this branch: the press starts on the window and
        // the release lands on the link.
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, outside);
        QTest::mouseMove(handle, inside);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, inside);
    }

    QCOMPARE(clicked.count(), expected);
}

void TestLinkLabel::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("autoRepeat");
    QTest::addColumn<int>("expected");

    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << false << 1;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false << 1;
    QTest::newRow("Space held down") << int(Qt::Key_Space) << int(Qt::NoModifier) << true << 0;
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << 0;
    QTest::newRow("a letter") << int(Qt::Key_A) << int(Qt::NoModifier) << false << 0;
}

void TestLinkLabel::keys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, autoRepeat);
    QFETCH(int, expected);

    QWidget window;
    window.resize(300, 100);
    platform::LinkLabel link(QStringLiteral("Visit us"), &window);
    link.setGeometry(10, 10, 100, 30);
    window.show();
    // Only an active window takes the focus, so the test waits for activation, not just exposure.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    link.setFocus(Qt::TabFocusReason);
    QVERIFY(link.hasFocus());
    QSignalSpy clicked(&link, &platform::LinkLabel::clicked);

    // The event goes to the link itself, not through the window, so isAccepted shows whether the
    // link kept it. For example, Space held down is accepted with no click, while Ctrl+Return is
    // neither clicked nor accepted.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), QString(), autoRepeat);
    QApplication::sendEvent(&link, &press);

    QCOMPARE(clicked.count(), expected);
    // A key it does not act on goes on to the window, e.g. to a dialog's default button.
    QCOMPARE(press.isAccepted(), expected == 1 || autoRepeat);
}

void TestLinkLabel::onlyTheKeyboardFocusesIt()
{
    QWidget window;
    window.resize(300, 100);
    QLineEdit before(&window);
    before.setGeometry(10, 10, 100, 30);
    platform::LinkLabel link(QStringLiteral("Visit us"), &window);
    link.setGeometry(10, 50, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before.setFocus();

    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      link.geometry().center());
    QVERIFY(before.hasFocus());
    // Tab from the line edit reaches the link because the link was created after it, which sets
    // the default tab order.
    QTest::keyClick(&before, Qt::Key_Tab);
    QVERIFY(link.hasFocus());
}

void TestLinkLabel::needsNoTextDocument_data()
{
    QTest::addColumn<QString>("gesture");

    QTest::newRow("shown") << "shown";
    QTest::newRow("reached by Tab") << "Tab";
    QTest::newRow("Tab, then Return") << "Tab Return";
    QTest::newRow("clicked") << "click";
}

// A focusable label gets a rich-text document from the toolkit to draw its text with unless the
// link declines it: a third of a megabyte more at start-up for the same pixels.
void TestLinkLabel::needsNoTextDocument()
{
    QFETCH(QString, gesture);

    QWidget window;
    window.resize(300, 100);
    QLineEdit before(&window);
    before.setGeometry(10, 10, 100, 24);
    platform::LinkLabel link(QStringLiteral("Click here for more details."), &window);
    link.setGeometry(10, 40, 120, 40);
    link.setWordWrap(true);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before.setFocus();
    // "Tab" and "Tab Return" both start with Tab; only the second also presses Return on the
    // focused link.
    if (gesture.startsWith(QLatin1String("Tab"))) {
        QTest::keyClick(&before, Qt::Key_Tab);
        QVERIFY(link.hasFocus());
    }
    if (gesture.endsWith(QLatin1String("Return"))) {
        QTest::keyClick(&link, Qt::Key_Return);
    }
    if (gesture == QLatin1String("click")) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          link.geometry().center());
    }
    // A short wait lets queued events and repaints run before the children are looked at.
    QTest::qWait(20);

    // findChildren searches all descendants, so a document made by any inner object counts too.
    QVERIFY(link.findChildren<QTextDocument*>().isEmpty());
}

QTEST_MAIN(TestLinkLabel)
#include "tst_linklabel.moc"
