/*
 * Checks the name-number engine. VowelSum adds fixed values for A, E, I, O and U in either case
 * across a UTF-16 name, ReduceVowelSum folds a sum down to one digit or a master 11 or 22, and
 * HeartDesireNumber is expected to give the reduced sum of the name. A plain switch-based scan is
 * the reference that the block scan is compared against, both near block lengths and near the
 * 32767 limit. Further tests check that the sum saturates instead of overflowing, that calls share
 * no state, and that a Turkish locale leaves letter matching unchanged.
 */
#include "engine/NameNumber.h"

#include <QRandomGenerator>
#include <QTest>
#include <clocale>
#include <locale>
#include <string>

using namespace modVizivEzezuRuveraDezaze;

namespace {

// The plain one-character-at-a-time reading of the rules, to compare the fast scan against.
std::int16_t referenceVowelSum(std::u16string_view name)
{
    // The sum is held in an int, so the limit test below cannot overflow itself.
    int sum = 0;
    for (const char16_t unit : name) {
        int value = 0;
        // Only the ten ASCII vowel code units carry a value. Every other unit, including y,
        // accented letters, surrogate halves and nul, adds 0.
        switch (unit) {
        case u'A':
        case u'a':
            value = 1;
            break;
        case u'E':
        case u'e':
            value = 5;
            break;
        case u'I':
        case u'i':
            value = 9;
            break;
        case u'O':
        case u'o':
            value = 6;
            break;
        case u'U':
        case u'u':
            value = 3;
            break;
        default:
            break;
        }
        // A vowel that would pass 32767 is skipped rather than clamped, and the scan goes on. At
        // 32760 an i (9) is dropped, but a later e (5) still brings the sum to 32765.
        if (sum + value <= 32767) {
            sum += value;
        }
    }
    // The sum never exceeds 32767, so the narrowing cast is exact.
    return static_cast<std::int16_t>(sum);
}

std::u16string repeated(char16_t unit, std::size_t count)
{
    return std::u16string(count, unit);
}

} // namespace

class TestNameNumber : public QObject
{
    Q_OBJECT

private slots:
    void namesGiveTheirNumber_data();
    void namesGiveTheirNumber();
    void reduction_data();
    void reduction();
    void vowelSumSaturates_data();
    void vowelSumSaturates();
    void fastScanMatchesPlainScan();
    void calculationsAreIndependent();
    void turkishLocaleChangesNothing();
};

void TestNameNumber::namesGiveTheirNumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("vowelSum");
    QTest::addColumn<int>("number");

    // For EmmaSmith, E 5 + a 1 + i 9 = 15, which reduces to 1 + 5 = 6.
    QTest::newRow("Emma Smith") << "EmmaSmith" << 15 << 6;
    QTest::newRow("Mary Johnson, y does not count") << "MaryJohnson" << 13 << 4;
    // For OliviaJohnson, 6 + 9 + 9 + 1 + 6 + 6 = 37, then 3 + 7 = 10, then 1 + 0 = 1.
    QTest::newRow("Olivia Johnson, two passes") << "OliviaJohnson" << 37 << 1;
    // For EmmaRodriguez, 5 + 1 + 6 + 9 + 3 + 5 = 29, and 2 + 9 gives master 11.
    QTest::newRow("Emma Rodriguez, master 11") << "EmmaRodriguez" << 29 << 11;
    // Lee Ann sums 5 + 5 + 1 = 11 directly, and a raw sum of 11 reduces to 2.
    QTest::newRow("nickname Lee Ann, sum 11 gives 2") << "Lee Ann" << 11 << 2;
    QTest::newRow("nickname Tiger") << "Tiger" << 14 << 5;
    QTest::newRow("no vowels") << "Zyx 42" << 0 << 0;
    QTest::newRow("upper case") << "ANNA" << 2 << 2;
    QTest::newRow("lower case") << "anna" << 2 << 2;
    QTest::newRow("mixed case") << "Anna" << 2 << 2;
    QTest::newRow("y and w never count") << "Lynn Wyly" << 0 << 0;
    QTest::newRow("blanks and digits") << "  12 345 " << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0;
    QTest::newRow("every vowel once") << "aEiOu" << 24 << 6;
    // The precomposed accented letters add nothing. The 23 is i + i + e from the plain letters of
    // the first word.
    QTest::newRow("accented letters do not count")
        << QStringLiteral("\u00C9milie \u00E0\u00E9\u00EE\u00F6\u00FC") << 23 << 5;
    QTest::newRow("dotted and dotless i do not count") << QStringLiteral("\u0130\u0131") << 0 << 0;
    QTest::newRow("fullwidth letters do not count") << QStringLiteral("\uFF21\uFF45") << 0 << 0;
    // The emoji's two surrogate units and the embedded nul add nothing, so a 1 + e 5 + o 6 = 12,
    // which reduces to 3. The nul is appended as a QChar because a string literal would end there.
    QTest::newRow("surrogate pair and nul")
        << QStringLiteral("a\U0001F600e") + QChar(u'\0') + "o" << 12 << 3;
}

void TestNameNumber::namesGiveTheirNumber()
{
    QFETCH(QString, name);
    QFETCH(int, vowelSum);
    QFETCH(int, number);

    // Building the view from utf16() and size() keeps embedded nuls inside the name.
    const std::u16string_view view(reinterpret_cast<const char16_t*>(name.utf16()), name.size());
    QCOMPARE(VowelSum(view), vowelSum);
    QCOMPARE(HeartDesireNumber(view), number);
}

void TestNameNumber::reduction_data()
{
    QTest::addColumn<int>("vowelSum");
    QTest::addColumn<int>("number");

    QTest::newRow("0 stays 0") << 0 << 0;
    QTest::newRow("single digit") << 7 << 7;
    // A raw sum of 11 or 22 is reduced like any other sum. A master is kept only when a digit-sum
    // step produces it, as 29 gives 11 and 499 gives 22.
    QTest::newRow("11 is not master as a sum") << 11 << 2;
    QTest::newRow("22 is not master as a sum") << 22 << 4;
    QTest::newRow("29 gives master 11") << 29 << 11;
    QTest::newRow("38 gives master 11") << 38 << 11;
    QTest::newRow("92 gives master 11") << 92 << 11;
    QTest::newRow("49 gives 13 then 4") << 49 << 4;
    QTest::newRow("37 gives 10 then 1") << 37 << 1;
    QTest::newRow("499 gives master 22") << 499 << 22;
    QTest::newRow("589 gives master 22") << 589 << 22;
    QTest::newRow("398 gives 20 then 2") << 398 << 2;
    QTest::newRow("999 gives 27 then 9") << 999 << 9;
    QTest::newRow("399 gives 21 then 3") << 399 << 3;
    // 2 + 9 + 9 + 9 = 29, and the second step then gives master 11.
    QTest::newRow("2999 gives 29 then master 11") << 2999 << 11;
    QTest::newRow("9992 gives 29 then master 11") << 9992 << 11;
    // 3 + 2 + 7 + 6 + 7 = 25, and 2 + 5 = 7.
    QTest::newRow("largest sum") << 32767 << 7;
}

void TestNameNumber::reduction()
{
    QFETCH(int, vowelSum);
    QFETCH(int, number);
    QCOMPARE(ReduceVowelSum(static_cast<std::int16_t>(vowelSum)), number);
}

void TestNameNumber::vowelSumSaturates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("vowelSum");

    // 3640 * 9 = 32760, which is seven below the limit.
    const QString nines(3640, QLatin1Char('i')); // 32760
    QTest::newRow("3640 i stay below the limit") << nines << 32760;
    QTest::newRow("an i that would pass is skipped") << nines + "i" << 32760;
    QTest::newRow("the scan goes on after a skip") << nines + "iE" << 32765;
    // After the skipped i, seven a at 1 each fill the sum to exactly 32767.
    QTest::newRow("smaller vowels still fit") << nines + "iaaaaaaa" << 32767;
    QTest::newRow("nothing passes the limit") << nines + "aaaaaaaaaiu" << 32767;
    QTest::newRow("a million a") << QString(1000000, QLatin1Char('a')) << 32767;
    // 10922 u make 32766. The next u would reach 32769, so every later u is skipped, and so is the
    // closing e.
    QTest::newRow("a million u, then e, still full")
        << QString(1000000, QLatin1Char('u')) + "e" << 32766;
}

void TestNameNumber::vowelSumSaturates()
{
    QFETCH(QString, name);
    QFETCH(int, vowelSum);
    const std::u16string_view view(reinterpret_cast<const char16_t*>(name.utf16()), name.size());
    QCOMPARE(VowelSum(view), vowelSum);
    const int number = HeartDesireNumber(view);
    // Every saturated sum in these rows (32760 to 32767) reduces to a single digit, so no master
    // is expected.
    QVERIFY(number >= 1 && number <= 9);
}

void TestNameNumber::fastScanMatchesPlainScan()
{
    // Long names are scanned in blocks; lengths around the block size and sums that approach the
    // limit inside a block must give exactly what a plain scan gives.
    constexpr std::u16string_view alphabet = u"aeiouAEIOUyYbcdxz -\u00e9";
    // The fixed seed gives the same names on every run, so a failure can be reproduced.
    QRandomGenerator generator(20261212);
    // The lengths sit just below, at and just above 1024, 2048 and 4096, and run up to 20000.
    for (const std::size_t length : {1023U, 1024U, 1025U, 2048U, 3000U, 4097U, 9000U, 20000U}) {
        for (int round = 0; round < 4; ++round) {
            std::u16string name;
            name.reserve(length);
            for (std::size_t i = 0; i < length; ++i) {
                // The alphabet mixes vowels of both cases with y, consonants, a blank, a hyphen
                // and an accented e.
                name.push_back(alphabet[generator.bounded(static_cast<quint32>(alphabet.size()))]);
            }
            QCOMPARE(VowelSum(name), referenceVowelSum(name));
        }
    }
    // 3639 i reach 32751 and 3641 would reach 32769, so the limit falls before, at or inside the
    // run of i. The vowels after the 1500 consonants must then be skipped or fitted exactly as the
    // plain scan does.
    for (const std::size_t nines : {3600U, 3639U, 3641U, 4000U}) {
        const std::u16string name =
            repeated(u'i', nines) + repeated(u'b', 1500) + u"uoeaa" + repeated(u'A', 5);
        QCOMPARE(VowelSum(name), referenceVowelSum(name));
    }
}

void TestNameNumber::calculationsAreIndependent()
{
    // Computing other names in between must not change the result for the same name, so no state
    // may carry from one call to the next.
    const std::int16_t first = HeartDesireNumber(u"EmmaRodriguez");
    QCOMPARE(HeartDesireNumber(u"Zyx"), 0);
    // 5000 i stop at 32760, and 32760 reduces through 18 to 9.
    QCOMPARE(HeartDesireNumber(std::u16string(5000, u'i')), 9); // saturates at 32760
    QCOMPARE(HeartDesireNumber(u"EmmaRodriguez"), first);
    QCOMPARE(first, 11);
}

void TestNameNumber::turkishLocaleChangesNothing()
{
    // The C locale and the C++ global locale are both switched and later restored, because case
    // handling could depend on either.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous != nullptr ? previous : "C";
    if (std::setlocale(LC_ALL, "tr_TR.UTF-8") == nullptr) {
        // QFAIL returns from the slot at once, which is why it comes before anything has been
        // changed.
        QFAIL("the tr_TR.UTF-8 locale is not generated; run scripts/install-deps.sh test");
    }
    const std::locale savedGlobal = std::locale::global(std::locale("tr_TR.UTF-8"));

    const std::int16_t sum = VowelSum(u"iIstanbul Izmir");
    const std::int16_t number = HeartDesireNumber(u"Emine Yilmaz");

    // Both locales are restored before the QCOMPAREs, because a failing QCOMPARE returns
    // immediately and would leave the Turkish locale in force for the tests that follow.
    std::locale::global(savedGlobal);
    std::setlocale(LC_ALL, saved.c_str());
    QCOMPARE(sum, 9 + 9 + 1 + 3 + 9 + 9); // i, I, a, u, I, i
    QCOMPARE(number, HeartDesireNumber(u"EMINE YILMAZ"));
    // Emine Yilmaz gives E 5 + i 9 + e 5 + i 9 + a 1 = 29.
    QCOMPARE(number, ReduceVowelSum(5 + 9 + 5 + 9 + 1));
}

QTEST_GUILESS_MAIN(TestNameNumber)
#include "tst_namenumber.moc"
