#!/usr/bin/env bash
# The real program on a virtual X display, read through the accessibility bus (AT-SPI) by
# read-as-screen-reader.py as a screen reader reads it, and worked only through that bus: named
# name boxes, buttons and selector, links that a press follows (the desktop's URL handler is a
# stand-in that records its arguments), a message box read with its text, nothing of the page
# that lies behind, and the page changes announced. Ends with the exit screen's Exit button and
# checks that the program then ends with status 0.
#
# Usage: accessibility-on-x11.sh PROGRAM PUBLISHER_HOME SOFTWARES_PAGE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$(readlink -f "$1")
publisher_home=$2
softwares_page=$3

# Debian's pyatspi is there for the system's Python; a python3 found first on PATH may not see it.
reader_python() {
    local candidate
    for candidate in /usr/bin/python3 python3; do
        if command -v "$candidate" >/dev/null 2>&1 &&
            "$candidate" -c 'import pyatspi' >/dev/null 2>&1; then
            command -v "$candidate"
            return 0
        fi
    done
    return 1
}

if [ -z "${TVE_PRIVATE_SESSION_BUS:-}" ]; then
    if ! command -v dbus-run-session >/dev/null 2>&1; then
        echo "SKIP: dbus-run-session is not installed (scripts/install-deps.sh test installs it)"
        exit 77
    fi
    if [ ! -f /usr/share/dbus-1/services/org.a11y.Bus.service ]; then
        echo "SKIP: the accessibility bus (at-spi2-core) is not installed (scripts/install-deps.sh test installs it)"
        exit 77
    fi
    if ! reader_python >/dev/null; then
        echo "SKIP: pyatspi is not installed (scripts/install-deps.sh test installs it)"
        exit 77
    fi
    # A session bus of this run's own, which starts the accessibility bus on first demand.
    exec dbus-run-session -- env TVE_PRIVATE_SESSION_BUS=1 bash "$0" "$@"
fi

# shellcheck source=x11-harness.sh
source "$here/x11-harness.sh"

export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
# Qt joins the accessibility bus even though no screen reader announced itself.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
program_session_bus=$DBUS_SESSION_BUS_ADDRESS

stage="reading"
start_program "$program"
reader_errors="$work/reader-errors.txt"
reader_status=0
"$(reader_python)" "$helpers/read-as-screen-reader.py" "$record" "$publisher_home" \
    "$softwares_page" "$title" "$window_name" 2>"$reader_errors" || reader_status=$?
cat "$reader_errors" >&2
[ "$reader_status" -eq 0 ] || fail "a screen reader would miss something or hear too much"
# The accessibility library warns of every event whose form it rejects, and drops it.
! grep -q 'dbind-WARNING' "$reader_errors" || fail "a screen reader was sent an event it rejects"

stage="end"
wait_for 10 has_ended "$program_pid" || fail "the program did not end after Exit"
collect_exit_status "$program_pid"
program_pid=""
[ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status"
echo "PASS: read through the accessibility bus"
