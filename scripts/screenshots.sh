#!/usr/bin/env bash
# Draws the pictures the README and the AppStream metainfo show, from the real program on a
# virtual X display: the entry page, a result, the About box and the exit screen, as
# entry-page.png, result.png, about-box.png and exit-screen.png.
#
# Usage: scripts/screenshots.sh [OUTPUT_FOLDER [PROGRAM GRAB_WINDOW]]
#   Without PROGRAM and GRAB_WINDOW it builds both in build-release/ first. The folder defaults
#   to docs/screenshots.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

output=$(mkdir -p "${1:-$root/docs/screenshots}" && cd "${1:-$root/docs/screenshots}" && pwd)
if [ $# -ge 3 ]; then
    program=$(readlink -f "$2")
    grab=$(readlink -f "$3")
else
    bash "$root/scripts/install-deps.sh" screenshots
    bash "$root/scripts/configure.sh" build-release -DCMAKE_BUILD_TYPE=Release \
        -DTVE_BUILD_TESTS=OFF -DTVE_BUILD_BENCH=OFF
    cmake --build "$root/build-release" --parallel "$(nproc)" \
        --target tarvo-viziv-ezezu-ruvera-dezaze grab-window
    program="$root/build-release/tarvo-viziv-ezezu-ruvera-dezaze"
    grab="$root/build-release/tools/grab-window"
fi

# A fixed regional setting, so the pictures do not depend on who takes them.
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8

# shellcheck source=../tests/e2e/x11-harness.sh
source "$root/tests/e2e/x11-harness.sh"

# Waits for a visible program window other than those in $1 and prints its id.
new_window() {
    wait_for 15 other_window_shown "$1" || return 1
    other_window "$1"
}

other_window() {
    windows_titled "$window_title" | grep -vxF -e "${1:-none}" | head -n 1
}

other_window_shown() {
    [ -n "$(other_window "$1")" ]
}

# Saves what window $1 shows, once drawn, as $2 (unlike the picture $3, where given).
take() {
    steady_picture "$grab" "$1" "$output/$2" "${3:-}"
    echo "$output/$2"
}

stage="entry page"
start_program "$program"
main=$(new_window "") || fail "the main window did not appear"
activate "$main"
take "$main" entry-page.png

stage="result"
# The band below the promotion where the entry page asks its question and the result page gives
# its note, in pixels of the window: typing leaves it alone and no text cursor blinks in it, so
# the result shows once it changes. (A whole picture of the name still being typed may hold still
# for two looks and pass for the result.)
band=(20 64 330 40)
result_shown() {
    grab_picture "$grab" "$main" "$work/band.png" "${band[@]}" &&
        ! cmp -s "$work/band.png" "$work/question.png"
}
grab_picture "$grab" "$main" "$work/question.png" "${band[@]}"
xdotool type --delay 30 Emma
xdotool key --clearmodifiers Tab
xdotool type --delay 30 Rodriguez
xdotool key --clearmodifiers alt+g
wait_for 15 result_shown || fail "the result page did not show"
take "$main" result.png "$output/entry-page.png"

stage="About box"
open_menu "$main" alt+h
xdotool key --clearmodifiers a
about=$(new_window "$main") || fail "the About box did not appear"
take "$about" about-box.png
press_in "$about" Escape
wait_for 5 window_gone "$about" || fail "the About box stayed"

stage="exit screen"
open_menu "$main" alt+f
xdotool key --clearmodifiers x
wait_for 5 window_gone "$main" || fail "the main window stayed"
exit_screen=$(new_window "$main") || fail "the exit screen did not appear"
take "$exit_screen" exit-screen.png
press_in "$exit_screen" alt+x
wait_for 5 has_ended "$program_pid" || fail "the program did not end from its exit screen"
