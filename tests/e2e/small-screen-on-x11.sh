#!/usr/bin/env bash
# Runs the real program on a small screen with a window manager: 1024 by 768 pixels at 150 %,
# which leaves the program 683 by 512 of its own pixels. Each window it opens (the main window,
# the About box, a message box and the exit screen, which is wider than the screen) must have its
# frame's top-left corner on the screen, and all of its frame when it fits: the title bar, with
# the window menu and the start of the title, is never off the screen.
#
# Usage: small-screen-on-x11.sh PROGRAM
set -euo pipefail

program=$1
screen_size=1024x768
export QT_SCALE_FACTOR=1.5

# shellcheck source=x11-harness.sh
source "$(dirname "$0")/x11-harness.sh"
start_window_manager

has_frame() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
}

screen_width=${screen_size%x*}
screen_height=${screen_size#*x}

# Prints the frame of window $1 as "left top width height", from the client's place on the screen
# and the frame extents the window manager reports.
frame_of() {
    local window=$1 left top width height extents
    wait_for 5 has_frame "$window" || fail "the window manager gave window $window no frame"
    read -r left top width height < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
             /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}')
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | cut -d= -f2 | tr -d ' ')
    IFS=, read -r e_left e_right e_top e_bottom <<<"$extents"
    echo "$((left - e_left)) $((top - e_top)) $((width + e_left + e_right)) $((height + e_top + e_bottom))"
}

# Succeeds once the window manager has framed window $1 and it stands still: the same frame twice,
# a tenth of a second apart.
placed() {
    local before
    before=$(frame_of "$1")
    sleep 0.1
    [ "$(frame_of "$1")" = "$before" ]
}

expect_on_screen() {
    local window=$1 name=$2 left top width height
    wait_for 10 placed "$window" || fail "the window manager did not finish placing $name"
    read -r left top width height < <(frame_of "$window")
    local seen="$name: frame at $left,$top, $width x $height, on a $screen_size screen"
    echo "$seen"
    if [ "$left" -lt 0 ] || [ "$top" -lt 0 ]; then
        fail "$seen: its title bar begins off the screen"
    fi
    if [ "$width" -le "$screen_width" ]; then
        [ $((left + width)) -le "$screen_width" ] || fail "$seen: its right end is off the screen"
    else
        [ "$left" -eq 0 ] || fail "$seen: wider than the screen, yet not at its left edge"
    fi
    if [ "$height" -le "$screen_height" ]; then
        [ $((top + height)) -le "$screen_height" ] || fail "$seen: its lower edge is off the screen"
    fi
}

stage="main window"
start_program "$program"
main=$(the_window "$window_title") || fail "the main window did not appear"
expect_on_screen "$main" "main window"

stage="About box"
open_menu "$main" alt+h
xdotool key --clearmodifiers a
wait_for 10 window_count_is "$window_title" 2 || fail "the About box did not appear"
about=$(windows_titled "$window_title" | grep -vx "$main" | head -n 1)
expect_on_screen "$about" "About box"
press_in "$about" Escape
wait_for 10 window_count_is "$window_title" 1 || fail "the About box did not close"

stage="message box"
# Nothing typed: "Please Enter First Name".
press_in "$main" alt+g
box=$(the_window "$message_title") || fail "no message box appeared"
expect_on_screen "$box" "message box"
press_in "$box" Return
wait_for 10 window_count_is "$message_title" 0 || fail "the message box did not close"

stage="exit screen"
close_with_alt_f4 "$main" || fail "the main window stayed"
wait_for 15 window_count_is "$window_title" 1 || fail "the exit screen did not appear"
exit_screen=$(windows_titled "$window_title")
expect_on_screen "$exit_screen" "exit screen"
still_running
