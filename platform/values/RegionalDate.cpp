#include "platform/values/RegionalDate.h"

#include <QRegularExpression>
#include <array>
#include <cstdlib>

namespace platform {
namespace {

// A short-date pattern that writes the year with two digits, taken apart so the year can be
// given back its century before the text is read.
struct TwoDigitYearPattern
{
    QRegularExpression matcher;  // the whole text, the two year digits captured as group 1
    QString fourDigitYearFormat; // the same pattern writing the year in full
};

qsizetype runLength(const QString& format, qsizetype start)
{
    qsizetype end = start;
    while (end < format.size() && format.at(end) == format.at(start)) {
        ++end;
    }
    return end - start;
}

// A quoted literal runs from one quote to the next; inside it and on its own, '' is a quote.
qsizetype quotedLiteralEnd(const QString& format, qsizetype opening)
{
    qsizetype position = opening + 1;
    if (position < format.size() && format.at(position) == QLatin1Char('\'')) {
        return position + 1;
    }
    while (position < format.size()) {
        if (format.at(position) == QLatin1Char('\'')) {
            if (position + 1 < format.size() && format.at(position + 1) == QLatin1Char('\'')) {
                position += 2;
                continue;
            }
            return position + 1;
        }
        ++position;
    }
    return position;
}

QString quotedLiteralText(const QString& format, qsizetype opening, qsizetype end)
{
    if (end - opening == 2) {
        return QStringLiteral("'");
    }
    const bool closed = format.at(end - 1) == QLatin1Char('\'') && end - 1 > opening;
    QString inner = format.mid(opening + 1, end - opening - (closed ? 2 : 1));
    return inner.replace(QStringLiteral("''"), QStringLiteral("'"));
}

// The text a day or month field of the given width can take: digits, or a name.
QString fieldExpression(qsizetype width)
{
    if (width == 1) {
        return QStringLiteral("\\d{1,2}");
    }
    if (width == 2) {
        return QStringLiteral("\\d{2}");
    }
    return QStringLiteral(".+?");
}

// Walks the pattern in Qt's date format syntax (d, M, y runs; '...' quoted literals, '' a
// quote). Nothing when the year is not written with exactly one two-digit field.
std::optional<TwoDigitYearPattern> twoDigitYearPattern(const QString& format)
{
    QString expression = QStringLiteral("^");
    QString fourDigitYearFormat;
    int twoDigitYearFields = 0;
    qsizetype position = 0;
    while (position < format.size()) {
        const QChar character = format.at(position);
        if (character == QLatin1Char('\'')) {
            const qsizetype end = quotedLiteralEnd(format, position);
            expression += QRegularExpression::escape(quotedLiteralText(format, position, end));
            fourDigitYearFormat += format.mid(position, end - position);
            position = end;
            continue;
        }
        const qsizetype width = runLength(format, position);
        const QString run = format.mid(position, width);
        if (character == QLatin1Char('y')) {
            if (width == 2) {
                ++twoDigitYearFields;
                expression += QStringLiteral("(\\d{2})");
                fourDigitYearFormat += QStringLiteral("yyyy");
            } else if (width == 4) {
                expression += QStringLiteral("\\d{4}");
                fourDigitYearFormat += run;
            } else {
                return std::nullopt;
            }
        } else if (character == QLatin1Char('d') || character == QLatin1Char('M')) {
            expression += fieldExpression(width);
            fourDigitYearFormat += run;
        } else {
            expression += QRegularExpression::escape(run);
            fourDigitYearFormat += run;
        }
        position += width;
    }
    if (twoDigitYearFields != 1) {
        return std::nullopt;
    }
    expression += QStringLiteral("$");
    return TwoDigitYearPattern{
        QRegularExpression(expression, QRegularExpression::UseUnicodePropertiesOption),
        fourDigitYearFormat};
}

int twoDigitValue(QStringView digits)
{
    return digits.at(0).digitValue() * 10 + digits.at(1).digitValue();
}

} // namespace

QString shortDateText(QDate date, const QLocale& locale)
{
    return locale.toString(date, QLocale::ShortFormat);
}

std::optional<QDate> readShortDate(const QString& text, QDate reference, const QLocale& locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const std::optional<TwoDigitYearPattern> pattern = twoDigitYearPattern(format);
    if (!pattern) {
        const QDate date = locale.toDate(text, format);
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }

    const QRegularExpressionMatch match = pattern->matcher.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Qt would read two digits as 19xx, and shifting that result by whole centuries gets
    // 29 February wrong; each candidate century is read with its full year instead.
    const int yearInCentury = twoDigitValue(match.capturedView(1));
    QLocale yearWriter = locale;
    yearWriter.setNumberOptions(QLocale::OmitGroupSeparator);
    const int referenceCentury = reference.year() / 100;
    std::optional<QDate> nearest;
    for (const int century :
         std::array{referenceCentury - 1, referenceCentury, referenceCentury + 1}) {
        QString fullText = text;
        fullText.replace(match.capturedStart(1), match.capturedLength(1),
                         yearWriter.toString(century * 100 + yearInCentury));
        const QDate candidate = locale.toDate(fullText, pattern->fourDigitYearFormat);
        if (candidate.isValid() && (!nearest || std::abs(reference.daysTo(candidate)) <
                                                    std::abs(reference.daysTo(*nearest)))) {
            nearest = candidate;
        }
    }
    return nearest;
}

} // namespace platform
