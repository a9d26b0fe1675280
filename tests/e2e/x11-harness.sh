# Shared by the end-to-end scripts, which source it: a virtual X display, a temporary home and
# settings folder, and a stand-in for the desktop's URL handler (xdg-open) first on PATH that
# appends one line per start to $record: the number of arguments, then each in brackets, and
# prints the address on its output and error.
#
# Provides: $work, $record, $title (the message boxes' title) with the title patterns
# $message_title and $window_title (the program's windows), fail, wait_for, start_program,
# stop_program, still_running, start_window_manager, has_ended, collect_exit_status,
# ends_with_status_zero, press_in, list_visible_windows, windows_titled, window_count, the_window,
# visible, expect_window_alone. A script may set $stage (named in failure messages) and define
# describe_failure to add to them.

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh test installs it)"
        exit 77
    fi
done

title="Tarvo Viziv Ezezu Ruvera Dezaze"
message_title="^${title}\$"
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
wait_for '[ -s "$work/display" ]' 100 || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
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

# A window manager, for what only a desktop does: Alt+F4, activation, stacking.
start_window_manager() {
    command -v openbox >/dev/null 2>&1 || {
        echo "SKIP: openbox is not installed (scripts/install-deps.sh test installs it)"
        exit 77
    }
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    window_manager_pid=$!
    wait_for 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' 100 ||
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

# Waits up to 15 seconds for exactly one visible window titled $1 (a pattern) and prints its id.
the_window() {
    local pattern=$1
    wait_for '[ "$(window_count "$pattern")" -eq 1 ]' 150 || return 1
    windows_titled "$pattern"
}

# Waits for process $1 to end and checks that it ended with status 0.
ends_with_status_zero() {
    wait_for "has_ended $1" 150 || fail "the program is still running"
    collect_exit_status "$1"
    [ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
}

# Activates window $1 and types the keys that follow into it.
press_in() {
    local window=$1
    shift
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 0.3
    xdotool key --clearmodifiers "$@"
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
# window titled $2 shows; then gives anything late a second to show up and checks again that the
# program runs and that no window titled $2 exists, visible or not.
expect_window_alone() {
    local wanted=$1 unwanted=$2
    for ((i = 0; i < 300; i++)); do
        visible "$unwanted" && fail "a window titled $unwanted appeared"
        if visible "$wanted"; then
            sleep 1
            still_running
            if xdotool search --name "$unwanted" >/dev/null 2>&1; then
                fail "a window titled $unwanted exists"
            fi
            return 0
        fi
        still_running
        sleep 0.1
    done
    fail "no window titled $wanted appeared"
}
