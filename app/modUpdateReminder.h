#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace modUpdateReminder {

// The date as the reminder stores it: in the user's regional short-date format, unless that
// format holds characters the scrambled store cannot keep (right-to-left marks, Cyrillic
// letters, non-Latin digits); then as yyyy-MM-dd, which the store keeps everywhere.
QString StoredDateText(QDate date);

// Reads what StoredDateText wrote under the same regional settings; nothing when it is no date.
std::optional<QDate> ReadStoredDate(const QString& text, QDate today);

// Once per start, before the main window shows: records the first run silently; when the last
// reminder (or the first run) lies 15 days or more away from today, in either direction, asks
// whether to look for an update and on Yes opens the download page. Nothing is reported when
// the settings store refuses a value; the reminder just ends there.
void RunUpdateReminder();

} // namespace modUpdateReminder
