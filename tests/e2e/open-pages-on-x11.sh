#!/usr/bin/env bash
# Runs the real program on a virtual X display, with a stand-in for the desktop's URL handler
# (xdg-open) first on PATH, and chooses from the keyboard "&Donate" (Alt+D), then Help,
# "&Online Help" (Alt+H, O), then the banner link, reached with Tab after the window's controls
# and opened with Return. The handler must have been started once per choice, each time with the
# exact address as its only argument. Settings, runtime files and the home folder are temporary.
#
# Usage: open-pages-on-x11.sh PROGRAM DONATE_ADDRESS ONLINE_HELP_ADDRESS PUBLISHER_HOME_ADDRESS
set -euo pipefail

program=$1
donate_address=$2
online_help_address=$3
publisher_home_address=$4

# shellcheck source=x11-harness.sh
source "$(dirname "$0")/x11-harness.sh"

start_program "$program"
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Tarvo Viziv Ezezu Ruvera Dezaze v1.0" |
    head -n 1) || true
[ -n "$window" ] || fail "the main window did not appear"
xdotool windowfocus --sync "$window"
sleep 0.5

xdotool key --clearmodifiers alt+d
wait_for '[ "$(wc -l <"$record")" -ge 1 ]' 150 || fail "Alt+D started no URL handler"

xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key --clearmodifiers o
wait_for '[ "$(wc -l <"$record")" -ge 2 ]' 150 || fail "Alt+H, O started no URL handler"

# From the first-name box: the last-name box, the button, the selector, then the banner.
xdotool key --clearmodifiers Tab Tab Tab Tab Return
wait_for '[ "$(wc -l <"$record")" -ge 3 ]' 150 || fail "Return on the banner link started no URL handler"

# Anything started late would show up here.
sleep 1
still_running

expected=$(printf '1 [%s]\n1 [%s]\n1 [%s]' "$donate_address" "$online_help_address" \
    "$publisher_home_address")
actual=$(cat "$record")
if [ "$actual" != "$expected" ]; then
    fail "the URL handler received
$actual
instead of
$expected"
fi
echo "PASS: the URL handler received
$actual"
