# shellcheck shell=bash
# Shared by the end-to-end scripts, which source it: a virtual X display, a temporary home and
# settings folder, and a stand-in for the desktop's URL handler (xdg-open) first on PATH that
# appends one line per start to $record: the number of arguments, then each in brackets, and
# prints the address on its output and error.
#
# Provides: $work, $record, $helpers (the folder of the Python helpers), $title (the message
# boxes' title) and $window_name (the program's windows'), with the title patterns $message_title
# and $window_title; and fail, wait_for, settle, start_program, stop_program, still_running,
# start_window_manager, has_ended, collect_exit_status, ends_with_status_zero, activate, press_in,
# open_menu, list_visible_windows, windows_titled, window_count, window_count_is, the_window,
# visible, window_gone, record_holds, expect_window_alone, grab_picture, steady_picture,
# settings_entry, pipe_in_use.
# A script may set $stage (named in failure messages) and define describe_failure to add to them.
#
# Nothing here waits by the clock for something that can be seen: every wait is on a window, a
# title, the focus, a file or a process, up to a deadline. Only settle does, where a script checks
# that nothing more happens.

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh test installs it)"
        exit 77
    fi
done

helpers=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
title="Tarvo Viziv Ezezu Ruvera Dezaze"
# shellcheck disable=SC2034 # for the scripts that source this file
message_title="^${title}\$"
# shellcheck disable=SC2034
window_name="${title} v1.0"
# shellcheck disable=SC2034
window_title="^${title} v1\\.0\$"

work=$(mktemp -d)
record="$work/opened.txt"
stage=""
xvfb_pid=""
program_pid=""
window_manager_pid=""
started_pids=()

stop_program() {
    if [ -n "$program_pid" ]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=""
    fi
}

cleanup() {
    stop_program
    for pid in "${started_pids[@]}"; do
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$window_manager_pid" ]; then
        kill "$window_manager_pid" 2>/dev/null || true
        wait "$window_manager_pid" 2>/dev/null || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

fail() {
    echo "FAIL${stage:+ ($stage)}: $*"
    for log in "$work"/program*.log; do
        if [ -s "$log" ]; then
            echo "--- output of $(basename "$log" .log)"
            cat "$log"
        fi
    done
    if declare -F describe_failure >/dev/null; then
        describe_failure
    fi
    exit 1
}

# wait_for SECONDS COMMAND [ARGUMENT...]: runs the command until it succeeds, for up to SECONDS
# seconds by the clock (however slowly a busy machine runs the command).
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Where a script checks that nothing more happens (no second page, no late window), it first gives
# anything late the time to show.
settle() {
    sleep 1
}

mkdir -p "$work/bin" "$work/home" "$work/config" "$work/data" "$work/cache" "$work/tmp" \
    "$work/runtime"
chmod 700 "$work/runtime"
: >"$record"

# It talks on its output and error as a desktop without a browser makes xdg-open talk, naming the
# address: none of it may reach the program's own output.
cat >"$work/bin/xdg-open" <<STANDIN
#!/bin/sh
echo "xdg-open: no method available for opening '\$1'"
echo "/usr/bin/xdg-open: 882: www-browser: not found (\$1)" >&2
{ printf '%s' "\$#"; for argument in "\$@"; do printf ' [%s]' "\$argument"; done; printf '\n'; } >>"$record"
STANDIN
chmod +x "$work/bin/xdg-open"

# Xvfb picks a free display number itself and writes it to descriptor 3. Without -noreset the
# server resets whenever its last client leaves, and a program started during the reset cannot
# connect.
Xvfb -displayfd 3 -screen 0 "${screen_size:-1024x768}x24" -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
wait_for 10 test -s "$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
export DISPLAY

# Starts the program ($1) in the background with only temporary folders of its own; its output goes
# to $work/${2:-program.log}. Several copies may run at once: each start sets $program_pid.
start_program() {
    local log="$work/${2:-program.log}"
    # No desktop environment is named, so Qt hands addresses to xdg-open. The program stays off
    # the desktop's session bus, unless the script gives it a private one in $program_session_bus.
    env -u XDG_CURRENT_DESKTOP -u XDG_SESSION_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
        -u GNOME_DESKTOP_SESSION_ID -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY \
        -u BROWSER -u DEFAULT_BROWSER \
        ${program_session_bus:+DBUS_SESSION_BUS_ADDRESS="$program_session_bus"} \
        QT_QPA_PLATFORM=xcb PATH="$work/bin:$PATH" HOME="$work/home" \
        XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
        XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp" \
        "$1" >"$log" 2>&1 &
    program_pid=$!
    started_pids+=("$program_pid")
}

window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# A window manager, for what only a desktop does: Alt+F4, activation, stacking.
start_window_manager() {
    command -v openbox >/dev/null 2>&1 || {
        echo "SKIP: openbox is not installed (scripts/install-deps.sh test installs it)"
        exit 77
    }
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    window_manager_pid=$!
    wait_for 10 window_manager_running ||
        fail "the window manager did not start: $(cat "$work/openbox.log")"
}

# Whether process $1, a child of this script, has ended (a zombie counts as ended).
has_ended() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 0
    [[ "$state" == Z* ]]
}

# Sets $exit_status to the exit status of process $1, a child of this script, once it has ended.
# (Not through a command substitution: a subshell cannot wait for its parent's children.)
collect_exit_status() {
    exit_status=0
    wait "$1" 2>/dev/null || exit_status=$?
}

still_running() {
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended on its own"
}

# The ids of the visible windows whose titles match the pattern $1, one a line.
windows_titled() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null || true
}

window_count() {
    windows_titled "$1" | grep -c . || true
}

# Succeeds when exactly $2 visible windows are titled $1 (a pattern).
window_count_is() {
    [ "$(window_count "$1")" -eq "$2" ]
}

# Waits up to 15 seconds for exactly one visible window titled $1 (a pattern) and prints its id.
the_window() {
    wait_for 15 window_count_is "$1" 1 || return 1
    windows_titled "$1"
}

# Succeeds once window $1 no longer exists.
window_gone() {
    ! xdotool getwindowname "$1" >/dev/null 2>&1
}

# Succeeds when the URL handler has been started at least $1 times.
record_holds() {
    [ "$(wc -l <"$record")" -ge "$1" ]
}

# Waits for process $1 to end and checks that it ended with status 0.
ends_with_status_zero() {
    wait_for 15 has_ended "$1" || fail "the program is still running"
    collect_exit_status "$1"
    [ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
}

has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ] || return 1
    # Where a window manager runs, its own keys (Alt+F4) act on the window it holds active, which
    # it marks a moment after the focus moves.
    local active
    active=$(xdotool getactivewindow 2>/dev/null) || return 0
    [ "$active" = "$1" ]
}

# Gives window $1 the keyboard (through the window manager where one runs) and waits until it has
# it; keys typed from then on reach it in order.
activate() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    wait_for 10 has_focus "$1" || fail "window $1 did not get the keyboard"
}

# Activates window $1 and types the keys that follow into it.
press_in() {
    local window=$1
    shift
    activate "$window"
    xdotool key --clearmodifiers "$@"
}

# Presses Alt+F4 in window $1 and waits until the window is gone. On a loaded machine the window
# manager now and then lets the first press pass although the window holds the focus and is the
# active one; the key is then pressed once more, and the script says so.
close_with_alt_f4() {
    press_in "$1" alt+F4
    wait_for 8 window_gone "$1" && return 0
    echo "note: Alt+F4 pressed a second time in window $1" >&2
    press_in "$1" alt+F4
    wait_for 10 window_gone "$1"
}

# Succeeds when the process that owns window $1 shows a menu.
menu_shown() {
    local menu
    for menu in $(xdotool search --onlyvisible --pid "$(xdotool getwindowpid "$1")" 2>/dev/null); do
        xprop -id "$menu" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_MENU" && return 0
    done
    return 1
}

# Presses the keys $2... in window $1 and waits for the menu they open.
open_menu() {
    press_in "$@"
    wait_for 10 menu_shown "$1" || fail "no menu opened in window $1"
}

# For a failure's account: every visible window, its title and its process.
list_visible_windows() {
    echo "--- visible windows"
    for window in $(xdotool search --onlyvisible --name . 2>/dev/null || true); do
        echo "$window: $(xdotool getwindowname "$window" 2>/dev/null || true) (process $(xdotool getwindowpid "$window" 2>/dev/null || true))"
    done
}

# Succeeds when a window whose title matches the pattern $1 is visible.
visible() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# Waits up to 30 seconds for a visible window titled $1 (a pattern) while the program runs and no
# window titled $2 shows; then lets anything late show up and checks again that the program runs
# and that no window titled $2 exists, visible or not.
expect_window_alone() {
    local wanted=$1 unwanted=$2 deadline=$((SECONDS + 30))
    until visible "$wanted"; do
        visible "$unwanted" && fail "a window titled $unwanted appeared"
        still_running
        [ "$SECONDS" -lt "$deadline" ] || fail "no window titled $wanted appeared"
        sleep 0.05
    done
    visible "$unwanted" && fail "a window titled $unwanted appeared"
    settle
    still_running
    if xdotool search --name "$unwanted" >/dev/null 2>&1; then
        fail "a window titled $unwanted exists"
    fi
}

# grab_picture GRAB_WINDOW WINDOW FILE [X Y WIDTH HEIGHT]: saves what window WINDOW shows now as
# FILE, or only the rectangle given, in pixels of the window.
grab_picture() {
    local grab=$1 window=$2 file=$3
    shift 3
    QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" "$grab" "$window" "$file" "$@" ||
        fail "could not take a picture of window $window"
}

# steady_picture GRAB_WINDOW WINDOW FILE [UNLIKE]: saves what window WINDOW shows as FILE once it
# has finished drawing: two pictures in a row alike (a blinking cursor may take a few tries), and
# unlike the picture UNLIKE where one is given (what the window showed before a change).
steady_picture() {
    local grab=$1 window=$2 file=$3 unlike=${4:-} alike=0 deadline=$((SECONDS + 20))
    : >"$file"
    while [ "$alike" -lt 1 ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "window $window did not settle on a picture"
        grab_picture "$grab" "$window" "$file.next"
        if [ -n "$unlike" ] && cmp -s "$file.next" "$unlike"; then
            alike=0
        elif cmp -s "$file" "$file.next"; then
            alike=$((alike + 1))
        else
            alike=0
        fi
        mv "$file.next" "$file"
    done
}

# settings_entry read FILE KEY | settings_entry write FILE KEY VALUE: one entry of the program's
# settings file, scrambled as the program scrambles it.
settings_entry() {
    python3 "$helpers/settings-entry.py" "$@"
}

# Succeeds when someone has the named pipe $1 open or waits to open it.
pipe_in_use() {
    python3 "$helpers/pipe-in-use.py" "$1"
}
