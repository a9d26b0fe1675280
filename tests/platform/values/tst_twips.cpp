/*
 * Checks the conversion from twips to pixels at 96 dots per inch, where 1440 twips make an inch
 * and so 15 make a pixel, rounded to the nearest pixel.
 */
#include "platform/values/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pixelsAt96Dpi_data();
    void pixelsAt96Dpi();
};

void TestTwips::initTestCase()
{
    // The offscreen platform reports the design resolution, so the figures below are exact.
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
}

void TestTwips::pixelsAt96Dpi_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");

    QTest::newRow("one pixel") << 15 << 1;
    QTest::newRow("nothing") << 0 << 0;
    // 7 / 15 is 0.47 and 8 / 15 is 0.53, just either side of one half.
    QTest::newRow("just under half a pixel rounds down") << 7 << 0;
    QTest::newRow("just over half a pixel rounds up") << 8 << 1;
    QTest::newRow("one inch") << 1440 << 96;
    QTest::newRow("working area width") << 5550 << 370;
    QTest::newRow("working area height") << 5820 << 388;
    // 25 / 15 is about 1.67, which rounds to 2.
    QTest::newRow("frame left") << 25 << 2;
}

void TestTwips::pixelsAt96Dpi()
{
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(platform::twipsToPixels(twips), pixels);
    // Each of the four rectangle arguments is converted on its own: 15 twips give 1 pixel and 30
    // give 2.
    QCOMPARE(platform::twipsRect(twips, 15, twips, 30), QRect(pixels, 1, pixels, 2));
}

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
