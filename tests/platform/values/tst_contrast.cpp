/*
 * Checks contrast ratios against known values, and checks that the focus ring colour picked for a
 * background is one of two fixed colours and stands out from it. Ratios follow the WCAG formula:
 * the lighter colour's relative luminance plus 0.05, divided by the darker one's plus 0.05. For
 * black on white that is 1.05 / 0.05 = 21, whichever colour comes first.
 */
#include "platform/controls/FocusRing.h"
#include "platform/values/Contrast.h"

#include <QTest>

class TestContrast : public QObject
{
    Q_OBJECT

private slots:
    void ratios_data();
    void ratios();
    void ringColourStandsOut_data();
    void ringColourStandsOut();
};

void TestContrast::ratios_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");

    // Reference values of the WCAG definition.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("either order") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // Equal colours give (L + 0.05) / (L + 0.05), exactly 1.
    QTest::newRow("the same colour") << QColor(0, 0, 128) << QColor(0, 0, 128) << 1.0;
    QTest::newRow("grey 118 on white, just past 4.5")
        << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    QTest::newRow("dark blue on white") << QColor(0, 0, 128) << QColor(Qt::white) << 16.01;
    QTest::newRow("yellow on dark blue") << QColor(255, 255, 0) << QColor(0, 0, 128) << 14.91;
    QTest::newRow("pure red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.00;
}

void TestContrast::ratios()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);

    // The reference figures are rounded to two decimals, hence the 0.01 tolerance.
    QVERIFY2(std::abs(platform::contrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(platform::contrastRatio(first, second))));
}

void TestContrast::ringColourStandsOut_data()
{
    QTest::addColumn<QColor>("background");

    QTest::newRow("white frames") << QColor(Qt::white);
    QTest::newRow("light face of dialogs") << QColor(239, 239, 239);
    QTest::newRow("dark blue panels") << QColor(0, 0, 128);
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("middle grey") << QColor(128, 128, 128);
}

void TestContrast::ringColourStandsOut()
{
    QFETCH(QColor, background);

    const QColor ring = platform::FocusRing::colourOn(background);
    QVERIFY(ring == QColor(0, 0, 128) || ring == QColor(255, 255, 0));
    // The ring must reach a ratio of at least 3 against light, dark and middle backgrounds alike.
    QVERIFY2(platform::contrastRatio(ring, background) >= 3.0, qPrintable(ring.name()));
}

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
