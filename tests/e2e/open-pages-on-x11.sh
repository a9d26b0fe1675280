#!/usr/bin/env bash
# Runs the real program on a virtual X display, with a stand-in for the desktop's URL handler
# (xdg-open) first on PATH, and chooses from the keyboard "&Donate" (Alt+D) and then Help,
# "&Online Help" (Alt+H, O). The handler must have been started once per choice, each time with the
# exact address as its only argument. Settings, runtime files and the home folder are temporary.
#
# Usage: open-pages-on-x11.sh PROGRAM DONATE_ADDRESS ONLINE_HELP_ADDRESS
set -euo pipefail

program=$1
donate_address=$2
online_help_address=$3

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [ -s "$work/program.log" ]; then
        echo "--- program output"
        cat "$work/program.log"
    fi
    exit 1
}

# Waits up to $2 tenths of a second for command $1 to succeed.
wait_for() {
    local condition=$1 tenths=$2
    for ((i = 0; i < tenths; i++)); do
        if eval "$condition"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

mkdir -p "$work/bin" "$work/home" "$work/config" "$work/data" "$work/cache" "$work/tmp" \
    "$work/runtime"
chmod 700 "$work/runtime"
record="$work/opened.txt"
: >"$record"

# One line per start: the number of arguments, then each argument in brackets.
cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
{ printf '%s' "\$#"; for argument in "\$@"; do printf ' [%s]' "\$argument"; done; printf '\n'; } >>"$record"
STANDIN
chmod +x "$work/bin/xdg-open"

# Xvfb picks a free display number itself and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for '[ -s "$work/display" ]' 100 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
display=":$(tr -d '[:space:]' <"$work/display")"

# No desktop environment is named, so Qt hands addresses to xdg-open.
env -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
    -u GNOME_DESKTOP_SESSION_ID -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY \
    -u BROWSER -u DEFAULT_BROWSER \
    DISPLAY="$display" QT_QPA_PLATFORM=xcb PATH="$work/bin:$PATH" HOME="$work/home" \
    XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
    XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!

export DISPLAY="$display"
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

# Anything started late would show up here.
sleep 1
kill -0 "$program_pid" 2>/dev/null || fail "the program ended on its own"

expected=$(printf '1 [%s]\n1 [%s]' "$donate_address" "$online_help_address")
actual=$(cat "$record")
if [ "$actual" != "$expected" ]; then
    fail "the URL handler received
$actual
instead of
$expected"
fi
echo "PASS: the URL handler received
$actual"
