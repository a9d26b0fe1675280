/*
 * Checks the interpretation catalogue through its free functions. InterpretationText gives the
 * paragraph for a number, and ResultHeading builds a heading that starts with HeadingPrefix. Data
 * rows feed each check, so QTest runs paragraph, noParagraph and heading once per row. Paragraph
 * rows fix the opening sentence and an intended length. Numbers outside the catalogue must give an
 * empty view. Heading rows either compare the whole heading or check only its ending and its
 * length.
 */
#include "engine/InterpretationCatalogue.h"

#include <QByteArray>
#include <QTest>
#include <cstdint>
#include <string>
#include <string_view>

using namespace modVizivEzezuRuveraDezaze;

namespace {

std::string_view TextFor(int number)
{
    // The cast to std::int16_t matches the catalogue's parameter, and every int used in the rows,
    // including -1 and 32767, fits without change.
    return InterpretationText(static_cast<std::int16_t>(number));
}

QByteArray ToBytes(std::string_view text)
{
    // The array is built from the data pointer and the size rather than from a terminated string,
    // because a string_view need not end in a nul.
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// A sentence ends at ". " inside the paragraph, plus the closing full stop.
int CountSentences(std::string_view text)
{
    // For "A b. C d." one ". " is found and the closing full stop adds a second sentence, giving
    // 2.
    int count = 0;
    // The search resumes two bytes after each match, just past the blank, so one separator is
    // never counted twice.
    for (std::size_t pos = text.find(". "); pos != std::string_view::npos;
         pos = text.find(". ", pos + 2)) {
        ++count;
    }
    // An empty view has no back(), so the emptiness test must come first.
    if (!text.empty() && text.back() == '.') {
        ++count;
    }
    return count;
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void paragraph_data();
    void paragraph();
    void masterNumbersHaveTheirOwnText();
    void noParagraph_data();
    void noParagraph();
    void heading_data();
    void heading();
};

void TestCatalogue::paragraph_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("opening");
    QTest::addColumn<int>("targetLength");

    // Each row holds the number, the exact sentence the paragraph must open with, and its intended
    // length in bytes.
    QTest::newRow("1") << 1
                       << QByteArray("You achieve a sense of gratification when you succeed in any "
                                     "type of competition.")
                       << 329;
    QTest::newRow("2") << 2
                       << QByteArray("You enclose a deep internal necessitate for love and harmony "
                                     "in your life.")
                       << 318;
    QTest::newRow("3") << 3
                       << QByteArray("You achieve a sense of pleasure when you are involved in "
                                     "innovative ventures.")
                       << 423;
    QTest::newRow("4") << 4
                       << QByteArray("At hand there is an ever-present need to consider sheltered "
                                     "and financially secure.")
                       << 394;
    QTest::newRow("5") << 5
                       << QByteArray("The yearning to have complete liberty to be in control of "
                                     "your affairs is principal in your makeup.")
                       << 346;
    QTest::newRow("6") << 6
                       << QByteArray("Having the knowledge of being wanted and respected is an "
                                     "always-present pressure.")
                       << 322;
    QTest::newRow("7") << 7
                       << QByteArray("You encompass an in-built secret need to gain a spiritual "
                                     "feeling about the world around you.")
                       << 298;
    QTest::newRow("8") << 8
                       << QByteArray("You have a focused drive to achieve in a material sense and "
                                     "to gain a position of authority and power.")
                       << 381;
    QTest::newRow("9") << 9
                       << QByteArray("You feel proud and satisfied, when you do something "
                                     "impressive for the benefit of humankind.")
                       << 352;
    // Master numbers 11 and 22 get their own rows and must meet the same rules as the single
    // digits.
    QTest::newRow("11") << 11 << QByteArray("Master number 11 has resemblance with number 2.")
                        << 384;
    QTest::newRow("22") << 22
                        << QByteArray("With a master number 22 Soul Urge, there is an "
                                      "ever-lasting peaceful life ahead of you.")
                        << 480;
}

void TestCatalogue::paragraph()
{
    QFETCH(int, number);
    QFETCH(QByteArray, opening);
    QFETCH(int, targetLength);

    const QByteArray text = ToBytes(TextFor(number));

    // The whole paragraph is the failure message, so a mismatch shows what the catalogue actually
    // holds.
    QVERIFY2(text.startsWith(opening), text.constData());
    // A paragraph must be a single line, with no line feed and no carriage return.
    QVERIFY(!text.contains('\n'));
    QVERIFY(!text.contains('\r'));

    for (const char c : text) {
        // Each byte is cast to unsigned char first, because a plain char may be signed, and a byte
        // of 0x80 or above would then compare as negative and pass.
        QVERIFY2(static_cast<unsigned char>(c) < 0x80, "paragraph must be plain ASCII");
    }

    // Within 5% of the intended length.
    const qsizetype length = text.size();
    // Multiplying the difference by 20 keeps the 5% test in integers. For target 329, 16 * 20 =
    // 320 passes but 17 * 20 = 340 fails, so lengths 313 to 345 are accepted.
    QVERIFY2(qAbs(length - targetLength) * 20 <= targetLength,
             qPrintable(QStringLiteral("length %1, target %2").arg(length).arg(targetLength)));

    QVERIFY(text.endsWith('.'));
    // The count runs on the view itself, so it sees the same bytes as text.
    const int sentences = CountSentences(TextFor(number));
    QVERIFY2(sentences >= 5 && sentences <= 7,
             qPrintable(QStringLiteral("%1 sentences").arg(sentences)));
}

void TestCatalogue::masterNumbersHaveTheirOwnText()
{
    // Master numbers must not fall back to their digit sum's paragraph: 11 differs from 2, 22
    // differs from 4, and 11 and 22 differ from each other.
    QVERIFY(!TextFor(11).empty());
    QVERIFY(!TextFor(22).empty());
    QVERIFY(TextFor(11) != TextFor(2));
    QVERIFY(TextFor(22) != TextFor(4));
    QVERIFY(TextFor(11) != TextFor(22));
}

void TestCatalogue::noParagraph_data()
{
    QTest::addColumn<int>("number");

    // The rows cover zero, the gaps next to the masters (10, 12, 21, 23), a negative number and
    // the largest int16_t.
    QTest::newRow("0") << 0;
    QTest::newRow("10") << 10;
    QTest::newRow("12") << 12;
    QTest::newRow("21") << 21;
    QTest::newRow("23") << 23;
    QTest::newRow("-1") << -1;
    QTest::newRow("32767") << 32767;
}

void TestCatalogue::noParagraph()
{
    QFETCH(int, number);

    // For an unknown number an empty view is the expected answer, not an error.
    QVERIFY(TextFor(number).empty());
}

void TestCatalogue::heading_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<bool>("wholeHeading");

    // Only the row for 11 fixes the exact text. The other rows check the ending and rely on the
    // length test below.
    QTest::newRow("11") << 11 << QByteArray("Your Viziv Ezezu Ruvera Dezaze is 11") << true;
    QTest::newRow("0") << 0 << QByteArray("is 0") << false;
    QTest::newRow("22") << 22 << QByteArray("22") << false;
}

void TestCatalogue::heading()
{
    QFETCH(int, number);
    QFETCH(QByteArray, ending);
    QFETCH(bool, wholeHeading);

    const std::string heading = ResultHeading(static_cast<std::int16_t>(number));
    const QByteArray actual = QByteArray::fromStdString(heading);

    QVERIFY(actual.startsWith(ToBytes(HeadingPrefix)));
    if (wholeHeading) {
        QCOMPARE(actual, ending);
    } else {
        QVERIFY2(actual.endsWith(ending), actual.constData());
        // The length test rules out anything between the prefix and the number. For 0 the heading
        // must be exactly the prefix plus one character, and for 22 the prefix plus two.
        QCOMPARE(actual.size(),
                 static_cast<qsizetype>(HeadingPrefix.size()) + QByteArray::number(number).size());
    }
}

QTEST_GUILESS_MAIN(TestCatalogue)

#include "tst_catalogue.moc"
