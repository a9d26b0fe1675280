/*
 * Checks two placement functions row by row. keepFrameOnScreen moves a wanted top-left point only
 * as far as needed to bring a frame inside an available area. centreFrame centres a frame over a
 * rectangle and then keeps it on the area the same way. Each row gives the inputs and the expected
 * top-left point, so the rows set the rules: a frame larger than the area in one direction goes to
 * that area's left or top edge, whatever was wanted, and an area need not start at the origin.
 */
#include "platform/windows/WindowPlacement.h"

#include <QTest>

// Where window frames go on a screen's available area, as a pure function of the frame's size.

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void keepFrameOnScreen_data();
    void keepFrameOnScreen();
    void centreFrame_data();
    void centreFrame();
};

void TestWindowPlacement::keepFrameOnScreen_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");

    const QRect small(0, 0, 683, 512);
    // A panel along the top and one along the left take their share of the screen.
    const QRect withPanels(40, 24, 643, 488);
    QTest::newRow("fits where wanted")
        << QPoint(100, 50) << QSize(372, 430) << small << QPoint(100, 50);
    QTest::newRow("fits exactly at the far corner")
        << QPoint(311, 82) << QSize(372, 430) << small << QPoint(311, 82);
    // Worked: 500 + 372 = 872 passes 683, so x becomes 683 - 372 = 311; 300 + 430 = 730 passes
    // 512, so y becomes 512 - 430 = 82.
    QTest::newRow("past the right and bottom edges: moved back")
        << QPoint(500, 300) << QSize(372, 430) << small << QPoint(311, 82);
    QTest::newRow("past the left and top edges: moved in")
        << QPoint(-30, -10) << QSize(372, 430) << small << QPoint(0, 0);
    QTest::newRow("wider than the screen: its left end at the left edge")
        << QPoint(-29, 90) << QSize(743, 337) << small << QPoint(0, 90);
    QTest::newRow("wider, wanted right of the edge: still the left edge")
        << QPoint(20, 90) << QSize(743, 337) << small << QPoint(0, 90);
    QTest::newRow("taller than the screen: its title bar at the top")
        << QPoint(10, -40) << QSize(300, 600) << small << QPoint(10, 0);
    QTest::newRow("larger both ways")
        << QPoint(-50, 200) << QSize(900, 700) << small << QPoint(0, 0);
    // The area starts at (40, 24), so a wanted (0, 0) moves to that corner rather than to the
    // screen's.
    QTest::newRow("panels: below and beside them")
        << QPoint(0, 0) << QSize(372, 430) << withPanels << QPoint(40, 24);
    QTest::newRow("panels, wider than what is left")
        << QPoint(-29, 100) << QSize(743, 337) << withPanels << QPoint(40, 100);
    // The 743 width exceeds the area's 683, so x is that area's left edge, 1024, not 0; y of 50
    // fits since 50 + 337 stays within 512.
    QTest::newRow("second screen to the right")
        << QPoint(900, 50) << QSize(743, 337) << QRect(1024, 0, 683, 512) << QPoint(1024, 50);
}

void TestWindowPlacement::keepFrameOnScreen()
{
    QFETCH(QPoint, wanted);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);

    QCOMPARE(platform::keepFrameOnScreen(wanted, frame, available), placed);
}

void TestWindowPlacement::centreFrame_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("over");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");

    const QRect screen(0, 0, 1024, 768);
    const QRect small(0, 0, 683, 512);
    // Worked: x = (1024 - 744) / 2 = 140 and y = (768 - 337) / 2 = 215.5, taken as 215.
    QTest::newRow("centred on a large screen")
        << QSize(744, 337) << screen << screen << QPoint(140, 215);
    // Centred on the window: 230 + (372 - 402) / 2 = 215 and 56 + (430 - 254) / 2 = 144.
    QTest::newRow("centred over a window")
        << QSize(402, 254) << QRect(230, 56, 372, 430) << screen << QPoint(215, 144);
    // Centring gives (785, 688); 785 + 402 passes 1024 and 688 + 254 passes 768, so the point is
    // pulled back to (1024 - 402, 768 - 254) = (622, 514).
    QTest::newRow("over a window partly off the screen: kept on")
        << QSize(402, 254) << QRect(800, 600, 372, 430) << screen << QPoint(622, 514);
    QTest::newRow("wider than a small screen: left end on it")
        << QSize(744, 337) << small << small << QPoint(0, 87);
}

void TestWindowPlacement::centreFrame()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, over);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);

    QCOMPARE(platform::centreFrame(frame, over, available), placed);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
