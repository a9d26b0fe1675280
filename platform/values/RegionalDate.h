#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>

namespace platform {

// A date as text in the regional short-date format (date only). Without a locale the user's
// own regional settings apply (LC_ALL, LC_TIME, LANG).
QString shortDateText(QDate date, const QLocale& locale = QLocale::system());

// Reads text written by shortDateText under the same regional settings; nothing when the text is
// not such a date. Many formats keep only two digits of the year; those are read into the century
// that puts the date nearest to `reference`, so a date of last week never becomes a date of the
// last century, whatever today's year is.
std::optional<QDate> readShortDate(const QString& text, QDate reference,
                                   const QLocale& locale = QLocale::system());

} // namespace platform
