// Reading a stored reminder date under the user's regional settings (LC_ALL, as the program
// meets them): whatever the text, reading it does not fail and gives a valid date or none; and
// a date written by StoredDateText reads back as the same date with any "today" less than 49
// years away, which two-digit years need to find their century.
//
// Input: one byte chooses; then either four bytes of a date and two of its distance to today, or
// any text (see FuzzInput.h) read against a today taken from its first bytes. Dates run from the
// year 1000 to 9999, the years a four-digit year field holds.
// TVE_EXPECTED_SHORT_DATE_FORMAT, when set, must be the locale's short-date format, so a locale
// that did not take effect is noticed.
#include "app/modUpdateReminder.h"
#include "fuzz/FuzzInput.h"

#include <QDate>
#include <QLocale>
#include <cstdio>
#include <cstdlib>

namespace {

using fuzzinput::expect;

const qint64 FirstDay = QDate(1000, 1, 1).toJulianDay();
const qint64 LastDay = QDate(9999, 12, 31).toJulianDay();
constexpr int LargestDistance = 49 * 365;

std::uint32_t littleEndian(const std::uint8_t* bytes, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value |= static_cast<std::uint32_t>(bytes[i]) << (8 * i);
    }
    return value;
}

QDate dateFrom(const std::uint8_t* bytes)
{
    return QDate::fromJulianDay(FirstDay + littleEndian(bytes, 4) % (LastDay - FirstDay + 1));
}

void checkRoundTrip(const std::uint8_t* data, std::size_t size)
{
    if (size < 6) {
        return;
    }
    const QDate date = dateFrom(data);
    const int distance =
        static_cast<int>(littleEndian(data + 4, 2) % (2 * LargestDistance + 1)) - LargestDistance;
    const QDate today = date.addDays(distance);
    const QString text = modUpdateReminder::StoredDateText(date);
    const std::optional<QDate> read = modUpdateReminder::ReadStoredDate(text, today);
    if (!read || *read != date) {
        std::fprintf(stderr, "%s stored as \"%s\" read on %s as %s\n",
                     qPrintable(date.toString(Qt::ISODate)), qPrintable(text),
                     qPrintable(today.toString(Qt::ISODate)),
                     read ? qPrintable(read->toString(Qt::ISODate)) : "nothing");
        fuzzinput::fail("a stored date did not read back");
    }
}

void checkAnyText(const std::uint8_t* data, std::size_t size)
{
    const QDate today = size >= 4 ? dateFrom(data) : QDate(2024, 2, 29);
    const std::u16string units = fuzzinput::unitsFromBytes(data, size);
    const QString text = QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
    const std::optional<QDate> read = modUpdateReminder::ReadStoredDate(text, today);
    expect(!read || read->isValid(), "an invalid date read from text");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QByteArray expected = qgetenv("TVE_EXPECTED_SHORT_DATE_FORMAT");
    const QString actual = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!expected.isEmpty() && actual != QString::fromUtf8(expected)) {
        std::fprintf(
            stderr, "the short-date format is \"%s\", not \"%s\": the locale did not take effect\n",
            qPrintable(actual), expected.constData());
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    if (data[0] % 2 == 0) {
        checkRoundTrip(data + 1, size - 1);
    } else {
        checkAnyText(data + 1, size - 1);
    }
    return 0;
}
