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
    cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release -DTVE_BUILD_TESTS=OFF \
        -DTVE_BUILD_BENCH=OFF >/dev/null
    cmake --build "$root/build-release" --parallel "$(nproc)" \
        --target tarvo-viziv-ezezu-ruvera-dezaze grab-window
    program="$root/build-release/tarvo-viziv-ezezu-ruvera-dezaze"
    grab="$root/build-release/tools/grab-window"
fi

# A fixed regional setting, so the pictures do not depend on who takes them.
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8

# shellcheck source=../tests/e2e/x11-harness.sh
source "$root/tests/e2e/x11-harness.sh"

window_title="^Tarvo Viziv Ezezu Ruvera Dezaze v1\\.0\$"

# Waits for a visible program window other than those in $1 and prints its id.
new_window() {
    local known=$1 found=""
    for _ in $(seq 150); do
        found=$(windows_titled "$window_title" | grep -vxF -e "${known:-none}" | head -n 1 || true)
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || return 1
    echo "$found"
}

take() {
    local window=$1 name=$2
    # Let the window finish drawing.
    sleep 0.7
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$grab" "$window" "$output/$name" ||
        fail "could not grab $name"
    echo "$output/$name"
}

focus() {
    xdotool windowfocus --sync "$1"
    sleep 0.3
}

stage="entry page"
start_program "$program"
main=$(new_window "") || fail "the main window did not appear"
focus "$main"
take "$main" entry-page.png

stage="result"
xdotool type --delay 30 Emma
xdotool key --clearmodifiers Tab
xdotool type --delay 30 Rodriguez
xdotool key --clearmodifiers alt+g
take "$main" result.png

stage="About box"
xdotool key --clearmodifiers alt+h
sleep 0.4
xdotool key --clearmodifiers a
about=$(new_window "$main") || fail "the About box did not appear"
take "$about" about-box.png
focus "$about"
xdotool key --clearmodifiers Escape
wait_for '! windows_titled "$window_title" | grep -qxF "$about"' 50 || fail "the About box stayed"

stage="exit screen"
focus "$main"
xdotool key --clearmodifiers alt+f
sleep 0.4
xdotool key --clearmodifiers x
wait_for '! windows_titled "$window_title" | grep -qxF "$main"' 50 || fail "the main window stayed"
exit_screen=$(new_window "$main") || fail "the exit screen did not appear"
take "$exit_screen" exit-screen.png
focus "$exit_screen"
xdotool key --clearmodifiers alt+x
wait_for 'has_ended "$program_pid"' 50 || fail "the program did not end from its exit screen"
