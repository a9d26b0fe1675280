#!/usr/bin/env bash
# The real program started where there is no graphical display, or where the one named cannot be
# reached: one plain sentence on stderr that says so and how to start it on one, nothing on
# stdout, status 1, no abort, and nothing written.
# Usage: no-display.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs the program with the environment given as arguments, on top of private folders, and checks
# what every failed start must show. Sets $err to its error output.
start_without_display() {
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
        XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
    err=$(cat "$work/err")
    echo "--- $*: status $status, stderr:"
    echo "$err"
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    [ ! -s "$work/out" ] || fail "stdout is not empty: $(cat "$work/out")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "stderr holds $(wc -l <"$work/err") lines, not one"
    grep -qF "xvfb-run -a $program" <<<"$err" || fail "stderr does not say how to start it"
    # Nothing was started: no settings file, no lock.
    [ -z "$(find "$work" -type f ! -name out ! -name err)" ] || fail "files were written"
}

# No display under any name, and the toolkit's default platform (or xcb asked for by name).
for platform in "" xcb; do
    start_without_display ${platform:+QT_QPA_PLATFORM=$platform} "$program"
    grep -qF "no graphical display was found" <<<"$err" || fail "stderr does not say why"
done

# A display named that nobody serves, as a stale DISPLAY in an ssh session or a closed display:
# a local one with no socket (the TCP port beside it is not listened on either).
unserved=4711
while [ -e "/tmp/.X11-unix/X$unserved" ]; do
    unserved=$((unserved + 1))
done
for way in environment argument; do
    if [ "$way" = environment ]; then
        start_without_display DISPLAY=":$unserved" "$program"
    else
        start_without_display "$program" -display ":$unserved"
    fi
    grep -qF "the graphical display :$unserved could not be opened" <<<"$err" ||
        fail "stderr does not name the display that could not be opened"
done
echo "PASS: no display, and a display that cannot be reached"
