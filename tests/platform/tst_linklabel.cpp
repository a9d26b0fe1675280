/*
 * Checks that the link label shows its text exactly as given, ampersand and double blank included,
 * that it has a pointing-hand cursor, and that it emits clicked only for left-button gestures
 * pressed and released over it. Each data row names a gesture and the number of clicked signals it
 * must produce. The test function plays that gesture on the window's native handle and counts the
 * signals with a spy.
 */
#include "platform/LinkLabel.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

class TestLinkLabel : public QObject
{
    Q_OBJECT

private slots:
    void clicks_data();
    void clicks();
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
    // The label is a direct child of the top-level window, so its geometry is already in window
    // coordinates and can be passed straight to the QTest mouse functions on the window handle.
    platform::LinkLabel link(QStringLiteral("A & B  C"), &window);
    link.setGeometry(10, 10, 100, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(link.text(), QStringLiteral("A & B  C"));
    QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
    QSignalSpy clicked(&link, &platform::LinkLabel::clicked);

    QWindow* handle = window.windowHandle();
    const QPoint inside = link.geometry().center();
    // Well to the right of the label, which spans x 10 to 110 and y 10 to 40.
    const QPoint outside(200, 50);
    if (gesture == QLatin1String("left click")) {
        QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, inside);
    } else if (gesture == QLatin1String("double click")) {
        // The data expects one double click to count as two clicks.
        QTest::mouseDClick(handle, Qt::LeftButton, Qt::NoModifier, inside);
    } else if (gesture == QLatin1String("right click")) {
        QTest::mouseClick(handle, Qt::RightButton, Qt::NoModifier, inside);
    } else if (gesture == QLatin1String("released outside")) {
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, inside);
        QTest::mouseMove(handle, outside);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, outside);
    } else {
        // The last row, "pressed outside": the release lands on the label but the press did not,
        // so no click is expected.
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, outside);
        QTest::mouseMove(handle, inside);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, inside);
    }

    QCOMPARE(clicked.count(), expected);
}

QTEST_MAIN(TestLinkLabel)
#include "tst_linklabel.moc"
