#!/usr/bin/env bash
# Runs the real program's whole life on a virtual X display with a window manager, driven from
# the keyboard and checked from outside:
#   1. a second copy says "Application is already running" and, after OK, ends with status 0,
#      while the first keeps running with its window and settings file as they were;
#   2. Alt+F4 on the main window leaves one window, the exit screen, kept above other windows,
#      with the process alive; Alt+F4 on the exit screen ends the process with status 0;
#   3. File, E&xit (Alt+F, X) does the same; Alt+X presses the exit screen's "E&xit": status 0;
#   4. after kill -9 of a running copy the next start runs normally.
# Settings, runtime files and the home folder are temporary.
#
# Usage: lifecycle-on-x11.sh PROGRAM
set -euo pipefail

program=$1

# shellcheck source=x11-harness.sh
source "$(dirname "$0")/x11-harness.sh"
start_window_manager

describe_failure() {
    list_visible_windows
}

program_name=$(basename "$program")
settings_file="$work/config/${program_name%.*}.conf"

stage="first start"
start_program "$program" program-first.log
first=$program_pid
main=$(the_window "$window_title") || fail "the main window did not appear"
wait_for 5 test -s "$settings_file" || fail "the first start recorded nothing"
settings_before=$(sha256sum <"$settings_file")

stage="second copy"
start_program "$program" program-second.log
second=$program_pid
notice=$(the_window "$message_title") || fail "the second copy showed no message"
[ "$(window_count "$window_title")" -eq 1 ] || fail "the second copy showed a window of its own"
has_ended "$second" && fail "the second copy ended before its message was answered"
press_in "$notice" Return
ends_with_status_zero "$second"
has_ended "$first" && fail "the first copy ended"
[ "$(windows_titled "$window_title")" = "$main" ] || fail "the first copy's window changed"
[ "$(sha256sum <"$settings_file")" = "$settings_before" ] || fail "the settings file changed"

stage="Alt+F4 on the main window"
close_with_alt_f4 "$main" || fail "the main window stayed"
exit_screen=$(the_window "$window_title") || fail "no single exit screen appeared"
settle
has_ended "$first" && fail "the program ended with the main window"
[ "$(window_count "$window_title")" -eq 1 ] || fail "more than one window after the main window"
xprop -id "$exit_screen" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE ||
    fail "the exit screen is not kept above: $(xprop -id "$exit_screen" _NET_WM_STATE)"

stage="Alt+F4 on the exit screen"
press_in "$exit_screen" alt+F4
ends_with_status_zero "$first"
[ "$(window_count "$window_title")" -eq 0 ] || fail "a window is left after the end"

stage="File, E&xit, then the exit screen's E&xit"
start_program "$program" program-third.log
third=$program_pid
main=$(the_window "$window_title") || fail "the main window did not appear"
open_menu "$main" alt+f
xdotool key --clearmodifiers x
wait_for 10 window_gone "$main" || fail "the main window stayed"
exit_screen=$(the_window "$window_title") || fail "no single exit screen appeared"
has_ended "$third" && fail "the program ended with the main window"
press_in "$exit_screen" alt+x
ends_with_status_zero "$third"

stage="a killed copy"
start_program "$program" program-killed.log
killed=$program_pid
the_window "$window_title" >/dev/null || fail "the main window did not appear"
kill -9 "$killed"
wait "$killed" 2>/dev/null || true
start_program "$program" program-after-kill.log
after_kill=$program_pid
main=$(the_window "$window_title") || fail "the start after kill -9 showed no main window"
[ "$(window_count "$message_title")" -eq 0 ] || fail "the start after kill -9 was refused"
close_with_alt_f4 "$main" || fail "the main window stayed"
exit_screen=$(the_window "$window_title") || fail "no single exit screen appeared"
press_in "$exit_screen" alt+F4
ends_with_status_zero "$after_kill"

echo "PASS: second copy refused and ended with 0; Alt+F4 and File, E&xit hand over to the exit
screen, which is kept above; closing it ends with 0; a killed copy does not block the next start"
