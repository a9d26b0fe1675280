/*
 * Checks that trimming removes only plain blanks (U+0020) from both ends of a text. Inner blanks,
 * tabs, line ends and no-break spaces stay where they are, and an all-blank text becomes empty.
 */
#include "platform/values/Text.h"

#include <QTest>

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void trimBlanks_data();
    void trimBlanks();
};

void TestText::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("trimmed");

    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << "    "
                                 << "";
    QTest::newRow("both ends") << "  Lee Ann  "
                               << "Lee Ann";
    QTest::newRow("inner blanks stay") << "a  b"
                                       << "a  b";
    QTest::newRow("tab stays") << "\tTiger "
                               << "\tTiger";
    // The carriage return and line feed at the end stay, so only the leading blank goes.
    QTest::newRow("line ends stay") << " Your Message\r\n"
                                    << "Your Message\r\n";
    QTest::newRow("no-break space stays")
        << QStringLiteral("\u00a0x ") << QStringLiteral("\u00a0x");
}

void TestText::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, trimmed);
    QCOMPARE(platform::trimBlanks(text), trimmed);
}

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
