/*
 * Checks how font families are picked. An installed family is asked for under the name given, in
 * whatever case, while an unknown one falls back to the generic sans-serif name and draws the same
 * face that a direct request for it would. The last test compares the font built for Verdana
 * against a plain QFont asking for Verdana, at the sizes and weights the windows use.
 */
#include "platform/values/Fonts.h"
#include "tests/support/DesignFace.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>
#include <algorithm>

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void installedFamilyIsAskedForByItsName();
    void missingFamilyIsAskedForAsTheSansSerifFace();
    void designFaceDrawsAsAVerdanaRequestWould_data();
    void designFaceDrawsAsAVerdanaRequestWould();
};

void TestFonts::installedFamilyIsAskedForByItsName()
{
    const QStringList installed = QFontDatabase::families();
    // Takes the first real family and skips the generic aliases, since an alias would pass the
    // check without testing an installed face.
    const auto real = std::find_if(installed.begin(), installed.end(), [](const QString& family) {
        return family != QStringLiteral("Sans Serif") && family != QStringLiteral("Serif") &&
               family != QStringLiteral("Monospace");
    });
    QVERIFY2(real != installed.end(), "no font is installed");
    QCOMPARE(platform::sansSerifFamily(*real), *real);
    // Fontconfig matches family names without regard to case; so does the check.
    QCOMPARE(platform::sansSerifFamily(real->toUpper()), real->toUpper());
}

void TestFonts::missingFamilyIsAskedForAsTheSansSerifFace()
{
    const QString missing = QStringLiteral("Quorel Nonexistent Grotesque");
    // Guards the test: if a family of this name were installed, the fallback path would not be
    // exercised.
    QVERIFY(!QFontDatabase::families().contains(missing, Qt::CaseInsensitive));
    QCOMPARE(platform::sansSerifFamily(missing), QStringLiteral("Sans Serif"));
    // The returned family must draw the same face that the unknown name draws when asked for
    // directly.
    QCOMPARE(testsupport::faceShown(QFont(platform::sansSerifFamily(missing))),
             testsupport::faceShown(QFont(missing)));
}

// Asking for the stand-in directly must draw exactly what asking for Verdana draws, at every size
// and weight the windows use: same face, same pixel size, same widths.
void TestFonts::designFaceDrawsAsAVerdanaRequestWould_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    QTest::newRow("8.25") << 8.25 << false;
    QTest::newRow("8.25 bold") << 8.25 << true;
    QTest::newRow("9") << 9.0 << false;
    QTest::newRow("9 bold") << 9.0 << true;
    QTest::newRow("9.75") << 9.75 << false;
    QTest::newRow("12 bold") << 12.0 << true;
    QTest::newRow("shrunk to fit") << 7.75 << false;
}

void TestFonts::designFaceDrawsAsAVerdanaRequestWould()
{
    QFETCH(double, points);
    QFETCH(bool, bold);

    const QFont designed = platform::verdana(points, bold);
    QFont requested(QStringLiteral("Verdana"));
    requested.setPointSizeF(points);
    requested.setBold(bold);

    // QFontInfo reports the face actually matched rather than the one requested, so these
    // comparisons are of what is drawn.
    const QFontInfo shown(designed);
    const QFontInfo expected(requested);
    QCOMPARE(shown.family(), expected.family());
    QCOMPARE(shown.styleName(), expected.styleName());
    QCOMPARE(shown.pixelSize(), expected.pixelSize());
    QCOMPARE(shown.bold(), bold);
    const QString sample = QStringLiteral("Get My Viziv Ezezu Ruvera Dezaze 0123456789");
    // The sample mixes capitals, lower case and digits, so a difference in glyph widths shows up
    // in the total advance.
    QCOMPARE(QFontMetricsF(designed).horizontalAdvance(sample),
             QFontMetricsF(requested).horizontalAdvance(sample));
    QCOMPARE(QFontMetricsF(designed).height(), QFontMetricsF(requested).height());
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
