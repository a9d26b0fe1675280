/*
 * Checks reading of dates written in a locale's short format. A two-digit year goes into whichever
 * century puts the date nearest to the given today, and only real calendar dates are accepted.
 * Text in another layout, with four digits where the format has two, or in words reads as no date.
 * A second test writes dates near today, and leap days across nearly a century, with the module's
 * own writer and reads them back for each locale and each today.
 */
#include "platform/values/RegionalDate.h"

#include <QTest>

class RegionalDateTest : public QObject
{
    Q_OBJECT

private slots:
    void readsTheYearIntoTheNearestCentury_data();
    void readsTheYearIntoTheNearestCentury();
    void writtenDatesReadBack_data();
    void writtenDatesReadBack();
};

void RegionalDateTest::readsTheYearIntoTheNearestCentury_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("expected"); // invalid: not a date

    const QDate today(2026, 12, 12);
    QTest::newRow("en_US this year") << "en_US"
                                     << "12/12/26" << today << QDate(2026, 12, 12);
    QTest::newRow("en_US 49 years back") << "en_US"
                                         << "1/1/78" << today << QDate(1978, 1, 1);
    // Distance is measured between whole dates: from 12 December 2026, 1 January 2076 lies about
    // 49 years ahead and 1 January 1976 nearly 51 years back, so 2076 wins.
    QTest::newRow("en_US 51 years back is 49 ahead") << "en_US"
                                                     << "1/1/76" << today << QDate(2076, 1, 1);
    QTest::newRow("en_US 29 February of a leap year") << "en_US"
                                                      << "2/29/28" << today << QDate(2028, 2, 29);
    QTest::newRow("en_US 29 February 2000") << "en_US"
                                            << "2/29/00" << today << QDate(2000, 2, 29);
    // The nearer century would give 2100, which has no 29 February, so the date is read into 2000,
    // the nearest year where that day exists.
    QTest::newRow("en_US 29 February 2000 seen from 2090, 2100 having none")
        << "en_US"
        << "2/29/00" << QDate(2090, 6, 1) << QDate(2000, 2, 29);
    // None of the three candidate years is a leap year, so the text reads as no date.
    QTest::newRow("en_US no 29 February in 1927, 2027 or 2127") << "en_US"
                                                                << "2/29/27" << today << QDate();
    // From 5 January 2100, 31 December 2099 is only days away, so it beats 2199.
    QTest::newRow("en_US last year's date after the turn of 2100")
        << "en_US"
        << "12/31/99" << QDate(2100, 1, 5) << QDate(2099, 12, 31);
    QTest::newRow("en_US 2030 seen from 2029")
        << "en_US"
        << "1/5/30" << QDate(2029, 12, 28) << QDate(2030, 1, 5);
    QTest::newRow("en_US full year is not this format") << "en_US"
                                                        << "12/12/2026" << today << QDate();
    QTest::newRow("en_US day-first text has no month 31") << "en_US"
                                                          << "31/12/26" << today << QDate();
    QTest::newRow("en_US words") << "en_US"
                                 << "yesterday" << today << QDate();
    QTest::newRow("en_US empty") << "en_US"
                                 << "" << today << QDate();
    QTest::newRow("de_DE 29 February") << "de_DE"
                                       << "29.02.28" << today << QDate(2028, 2, 29);
    QTest::newRow("de_DE turn of 2100") << "de_DE"
                                        << "31.12.99" << QDate(2100, 1, 5) << QDate(2099, 12, 31);
    QTest::newRow("de_DE slashes are not its separator") << "de_DE"
                                                         << "12/12/26" << today << QDate();
    QTest::newRow("en_GB full year") << "en_GB"
                                     << "29/02/2028" << today << QDate(2028, 2, 29);
    QTest::newRow("en_GB two-digit year is not its format") << "en_GB"
                                                            << "12/12/26" << today << QDate();
    QTest::newRow("C month name") << "C"
                                  << "12 Dec 2026" << today << QDate(2026, 12, 12);
}

void RegionalDateTest::readsTheYearIntoTheNearestCentury()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    QFETCH(QDate, today);
    QFETCH(QDate, expected);

    // Today is passed in rather than read from the clock, so every row gives the same result on
    // any day.
    const std::optional<QDate> read = platform::readShortDate(text, today, QLocale(localeName));

    // An invalid expected date stands for an empty result.
    QCOMPARE(read.has_value(), expected.isValid());
    if (read) {
        QCOMPARE(*read, expected);
    }
}

void RegionalDateTest::writtenDatesReadBack_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QDate>("today");

    for (const char* localeName : {"C", "en_US", "en_GB", "de_DE"}) {
        for (const QDate today : {QDate(2026, 12, 12), QDate(2099, 12, 31), QDate(2100, 3, 1),
                                  QDate(2028, 3, 10), QDate(2000, 2, 29)}) {
            QTest::addRow("%s %s", localeName, qPrintable(today.toString(Qt::ISODate)))
                << QString::fromLatin1(localeName) << today;
        }
    }
}

// Every date within two months of today, and every 29 February within 48 years of it, reads
// back as the very date that was written.
void RegionalDateTest::writtenDatesReadBack()
{
    QFETCH(QString, localeName);
    QFETCH(QDate, today);
    const QLocale locale(localeName);

    QList<QDate> dates;
    // Sixty-two days either way cover two months on both sides, including the turn of a year and,
    // for the 2099 and 2100 rows, the turn of a century.
    for (int offset = -62; offset <= 62; ++offset) {
        dates.append(today.addDays(offset));
    }
    // Each 29 February within 48 years stays nearer to today than the same day a century away,
    // which is at least 52 years off, so its reading is unambiguous.
    for (int year = today.year() - 48; year <= today.year() + 48; ++year) {
        if (QDate::isLeapYear(year)) {
            dates.append(QDate(year, 2, 29));
        }
    }
    for (const QDate date : dates) {
        const QString text = platform::shortDateText(date, locale);
        QCOMPARE(platform::readShortDate(text, today, locale), std::optional<QDate>(date));
    }
}

QTEST_GUILESS_MAIN(RegionalDateTest)
#include "tst_regionaldate.moc"
