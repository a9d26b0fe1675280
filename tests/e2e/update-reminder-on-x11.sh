#!/usr/bin/env bash
# Runs the real program on a virtual X display under en_US regional settings (short date M/d/yy),
# with a stand-in for the desktop's URL handler (xdg-open) first on PATH that records its
# arguments, and follows the update reminder across four starts sharing one settings file:
#   1. first start: no prompt, no page; the file records the start, scrambled;
#   2. second start the same day: no prompt, no page;
#   3. last reminder 15 days ago: the prompt comes before the main window; Return (Yes, the
#      default) opens the download page once; the reminder date is today again;
#   4. last reminder 15 days ago again: Alt+N answers No; no page; the reminder date is today.
# Settings, runtime files and the home folder are temporary.
#
# Usage: update-reminder-on-x11.sh PROGRAM DOWNLOAD_ADDRESS
set -euo pipefail

program=$1
download_address=$2

command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to read the settings file"; exit 1; }

export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8

# shellcheck source=x11-harness.sh
source "$(dirname "$0")/x11-harness.sh"
stage="setting up"
settings_file=""
describe_failure() {
    if [ -f "$settings_file" ]; then
        echo "--- settings file"
        cat -v "$settings_file"
    fi
}

# The program keeps its settings in an INI file named after the executable, without extension.
program_name=$(basename "$program")
settings_file="$work/config/${program_name%.*}.conf"


# The date as the program writes it under en_US: M/d/yy.
short_date() {
    date -d "$1" +%-m/%-d/%y
}

# Prints the entry's value, or why it cannot be read (which then shows in the failure message).
stored() {
    settings_entry read "$settings_file" "$1" 2>&1 || true
}

store() {
    settings_entry write "$settings_file" "$1" "$2" || fail "cannot write $1"
}

start() {
    : >"$record"
    start_program "$program"
}

# A start that must show the main window without any prompt or page.
expect_quiet_start() {
    start
    expect_window_alone "$window_title" "$message_title"
    [ ! -s "$record" ] || fail "the URL handler was started: $(cat "$record")"
    stop_program
}

# Succeeds once the prompt or the main window shows; fails the test if the program ends.
prompt_or_main_window() {
    still_running
    visible "$message_title" || visible "$window_title"
}

# A start with the last reminder 15 days back: the prompt must come first and is answered with
# the keys given; $2 is 1 when the download page is expected.
expect_reminder() {
    local keys=$1 page_expected=$2
    local old_date
    old_date=$(short_date "15 days ago")
    store Duration "$old_date"
    [ "$(stored Duration)" = "$old_date" ] || fail "the rewritten date reads back as $(stored Duration)"

    start
    wait_for 30 prompt_or_main_window || fail "no prompt titled \"$title\" appeared"
    visible "$window_title" && fail "the main window appeared with no prompt before it, or with it"
    local prompt
    prompt=$(windows_titled "$message_title" | head -n 1)
    # While the question is open, nothing is decided yet.
    [ ! -s "$record" ] || fail "the URL handler was started before the answer: $(cat "$record")"
    [ "$(stored Duration)" = "$old_date" ] || fail "the date was rewritten before the answer"

    press_in "$prompt" "$keys"

    wait_for 30 visible "$window_title" || { still_running; fail "the main window did not appear after the answer"; }
    if [ "$page_expected" -eq 1 ]; then
        wait_for 15 record_holds 1 || fail "the answer started no URL handler"
    fi
    settle
    still_running
    visible "$message_title" && fail "the prompt is still visible after the answer"

    local expected="" actual
    if [ "$page_expected" -eq 1 ]; then
        expected=$(printf '1 [%s]' "$download_address")
    fi
    actual=$(cat "$record")
    [ "$actual" = "$expected" ] || fail "the URL handler received
${actual:-nothing}
instead of
${expected:-nothing}"

    local today_after
    today_after=$(short_date today)
    local duration
    duration=$(stored Duration)
    [ "$duration" = "$today_before" ] || [ "$duration" = "$today_after" ] ||
        fail "the stored reminder date is $duration, not today ($today_after)"
    [ "$(stored Install)" = "1" ] || fail "the stored counter is $(stored Install), not 1"
    stop_program
}

today_before=$(short_date today)

stage="first start"
expect_quiet_start
[ -f "$settings_file" ] || fail "no settings file $settings_file"
for plain in Duration Install "$today_before"; do
    if grep -qF -- "$plain" "$settings_file"; then
        fail "the settings file holds \"$plain\" unscrambled"
    fi
done
# The decoder must read back what the program wrote.
duration=$(stored Duration)
today_after=$(short_date today)
[ "$duration" = "$today_before" ] || [ "$duration" = "$today_after" ] ||
    fail "the first start recorded $duration, not today ($today_after)"
[ "$(stored Install)" = "1" ] || fail "the first start recorded the counter $(stored Install), not 1"
echo "ok: first start, no prompt, recorded $duration"

stage="second start the same day"
today_before=$(short_date today)
expect_quiet_start
echo "ok: second start, no prompt"

stage="reminder answered Yes"
today_before=$(short_date today)
expect_reminder Return 1
echo "ok: prompt before the main window; Yes opened $download_address"

stage="reminder answered No"
today_before=$(short_date today)
expect_reminder alt+n 0
echo "ok: prompt before the main window; No opened nothing"

echo "PASS: update reminder"
