#!/usr/bin/env bash
# Runs the real program on a virtual X display with a window manager (openbox) and checks that a
# message box shows its whole title, "Tarvo Viziv Ezezu Ruvera Dezaze": the main window, given
# the same title for the purpose, draws it in full, and the box's title text must come out just
# as wide. A title cut short ("Tarvo Viziv E...") comes out narrower, or runs into the buttons.
#
# Usage: message-box-title-on-x11.sh PROGRAM GRAB_WINDOW
set -euo pipefail

program=$1
grab=$2

command -v python3 >/dev/null 2>&1 || {
    echo "SKIP: python3 is not installed"
    exit 77
}

# shellcheck source=x11-harness.sh
source "$(dirname "$0")/x11-harness.sh"
start_window_manager
root=$(xwininfo -root | awk '/Window id/ {print $4}')

has_frame() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='
}

# The width of the title text in the title bar of window $1, from a picture of the screen.
title_text_width() {
    local window=$1 left top extents picture="$work/screen-$1.png"
    wait_for 5 has_frame "$window" || fail "the window manager gave window $window no frame"
    read -r left top < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')
    read -r width < <(xwininfo -id "$window" | awk '/^ *Width:/ {print $2}')
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | cut -d= -f2 | tr -d ' ')
    IFS=, read -r e_left e_right e_top _ <<<"$extents"
    # The title bar is drawn when two pictures in a row give the same width, and not none.
    local measured="" previous="" deadline=$((SECONDS + 20))
    while [ "${measured:-0}" -eq 0 ] || [ "$measured" != "$previous" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the title bar of window $window kept changing"
        previous=$measured
        QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$grab" "$root" "$picture" ||
            fail "could not take a picture of the screen"
        measured=$(python3 "$helpers/title-text-width.py" "$picture" "$((left - e_left))" \
            "$((top - e_top))" "$((width + e_left + e_right))" "$e_top")
    done
    echo "$measured"
}

stage="main window"
start_program "$program"
main=$(the_window "$window_title") || fail "the main window did not appear"
xdotool set_window --name "$title" "$main"
activate "$main"
reference=$(title_text_width "$main")
[ "$reference" -gt 100 ] || fail "no title found in the main window's title bar ($reference)"

stage="message box"
# Nothing typed: "Please Enter First Name".
xdotool key --clearmodifiers alt+g
wait_for 15 window_count_is "$message_title" 2 || fail "no message box appeared"
box=$(windows_titled "$message_title" | grep -vx "$main" | head -n 1)
activate "$box"
shown=$(title_text_width "$box")
echo "title text: $shown pixels in the message box, $reference in a window showing it whole"
if [ $((shown - reference)) -gt 2 ] || [ $((reference - shown)) -gt 2 ]; then
    fail "the message box's title is $shown pixels wide instead of $reference: cut short"
fi
xdotool key --clearmodifiers Return
still_running
