#pragma once

namespace modUpdateReminder {

// Once per start, before the main window shows: records the first run silently; when the last
// reminder (or the first run) lies 15 days or more away from today, in either direction, asks
// whether to look for an update and on Yes opens the download page. Nothing is reported when
// the settings store refuses a value; the reminder just ends there.
void RunUpdateReminder();

} // namespace modUpdateReminder
