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
window=$(the_window "$window_title") || fail "the main window did not appear"

press_in "$window" alt+d
wait_for 15 record_holds 1 || fail "Alt+D started no URL handler"

open_menu "$window" alt+h
xdotool key --clearmodifiers o
wait_for 15 record_holds 2 || fail "Alt+H, O started no URL handler"

# From the first-name box: the last-name box, the button, the selector, then the banner.
press_in "$window" Tab Tab Tab Tab Return
wait_for 15 record_holds 3 || fail "Return on the banner link started no URL handler"

settle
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
