#!/usr/bin/env bash
# The real program started where there is no graphical display: one plain sentence on stderr that
# says so and how to start it on one, nothing on stdout, a non-zero status, and no abort.
# Usage: no-display.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# No display under any name, and the toolkit's default platform (or xcb asked for by name).
for platform in "" xcb; do
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY ${platform:+QT_QPA_PLATFORM=$platform} \
        HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
        "$program" >"$work/out" 2>"$work/err" || status=$?
    echo "--- QT_QPA_PLATFORM=${platform:-(unset)}: status $status, stderr:"
    cat "$work/err"
    [ "$status" -eq 1 ] || fail "exit status $status, not 1"
    [ ! -s "$work/out" ] || fail "stdout is not empty: $(cat "$work/out")"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "stderr holds $(wc -l <"$work/err") lines, not one"
    grep -q "no graphical display was found" "$work/err" || fail "stderr does not say why"
    grep -q "xvfb-run -a $program" "$work/err" || fail "stderr does not say how to start it"
    # Nothing was started: no settings file, no lock.
    [ -z "$(find "$work" -type f ! -name out ! -name err)" ] || fail "files were written"
done
echo "PASS: no display"
