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

title="Tarvo Viziv Ezezu Ruvera Dezaze"
prompt_title="^${title}\$"
main_title="^${title} v1\\.0\$"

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

# Reads and writes one entry of the [Settings] section the way the program stores it: every
# character code of key and value raised by 71; in the file, the key's characters above ASCII are
# written %XX (Latin-1 code) and the value's as UTF-8. Only plain values are handled: anything
# quoted or backslash-escaped is reported instead of guessed at.
cat >"$work/settings.py" <<'HELPER'
import re
import sys

SHIFT = 71
SECTION = "[Settings]"


def scramble(text):
    return "".join(chr(ord(c) + SHIFT) for c in text)


def unscramble(text):
    return "".join(chr(ord(c) - SHIFT) for c in text)


def key_in_file(key):
    out = []
    for c in scramble(key):
        if c.isascii() and (c.isalnum() or c in "_-."):
            out.append(c)
        else:
            out.append("%%%02X" % ord(c))
    return "".join(out)


def value_in_file(value):
    stored = scramble(value)
    for c in stored:
        if ord(c) < 0x20 or c in '"\\;,=':
            sys.exit("cannot write %r: it would need quoting or escaping" % value)
    if stored.startswith(" ") or stored.endswith(" "):
        sys.exit("cannot write %r: it would need quoting" % value)
    return stored


def entry_line(lines, key):
    in_section = False
    wanted = key_in_file(key)
    for index, line in enumerate(lines):
        stripped = line.strip()
        if stripped.startswith("["):
            in_section = stripped == SECTION
        elif in_section and "=" in line and line.split("=", 1)[0].strip() == wanted:
            return index
    return None


def main():
    command, path, key = sys.argv[1:4]
    with open(path, encoding="utf-8") as file:
        lines = file.read().splitlines()
    index = entry_line(lines, key)
    if command == "read":
        if index is None:
            sys.exit("no entry %s in %s" % (key, path))
        value = lines[index].split("=", 1)[1].strip()
        if value.startswith('"') or "\\" in value:
            sys.exit("entry %s is quoted or escaped: %r" % (key, value))
        print(unscramble(value))
    elif command == "write":
        if index is None:
            sys.exit("no entry %s in %s to replace" % (key, path))
        lines[index] = key_in_file(key) + "=" + value_in_file(sys.argv[4])
        with open(path, "w", encoding="utf-8") as file:
            file.write("\n".join(lines) + "\n")
    else:
        sys.exit("unknown command " + command)


main()
HELPER

# The date as the program writes it under en_US: M/d/yy.
short_date() {
    date -d "$1" +%-m/%-d/%y
}

# Prints the entry's value, or why it cannot be read (which then shows in the failure message).
stored() {
    python3 "$work/settings.py" read "$settings_file" "$1" 2>&1 || true
}

store() {
    python3 "$work/settings.py" write "$settings_file" "$1" "$2" || fail "cannot write $1"
}

start() {
    : >"$record"
    start_program "$program"
}

# A start that must show the main window without any prompt or page.
expect_quiet_start() {
    start
    expect_window_alone "$main_title" "$prompt_title"
    [ ! -s "$record" ] || fail "the URL handler was started: $(cat "$record")"
    stop_program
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
    local prompt=""
    for ((i = 0; i < 300; i++)); do
        visible "$main_title" && fail "the main window appeared with no prompt before it"
        prompt=$(xdotool search --onlyvisible --name "$prompt_title" 2>/dev/null | head -n 1) || true
        [ -n "$prompt" ] && break
        still_running
        sleep 0.1
    done
    [ -n "$prompt" ] || fail "no prompt titled \"$title\" appeared"
    # While the question is open, nothing is decided yet.
    visible "$main_title" && fail "the main window is visible together with the prompt"
    [ ! -s "$record" ] || fail "the URL handler was started before the answer: $(cat "$record")"
    [ "$(stored Duration)" = "$old_date" ] || fail "the date was rewritten before the answer"

    xdotool windowfocus --sync "$prompt"
    sleep 0.3
    # shellcheck disable=SC2086 # the keys are separate words
    xdotool key --clearmodifiers $keys

    wait_for 'visible "$main_title"' 300 || { still_running; fail "the main window did not appear after the answer"; }
    if [ "$page_expected" -eq 1 ]; then
        wait_for '[ -s "$record" ]' 150 || fail "the answer started no URL handler"
    fi
    # Anything late would show up here.
    sleep 1
    still_running
    visible "$prompt_title" && fail "the prompt is still visible after the answer"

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
