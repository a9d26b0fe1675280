#!/usr/bin/env bash
# Unpacks the Debian package into a temporary folder (dpkg-deb -x, nothing is installed) and
# starts the executable it holds on a virtual X display: its main window must show, with the
# window class that the package's desktop entry names (StartupWMClass), by which desktops on X11
# tell which entry a window belongs to.
#
# Usage: package-starts-on-x11.sh PACKAGE EXECUTABLE_NAME APPLICATION_ID
set -euo pipefail

package=$1
executable=$2
id=$3

if ! command -v xprop >/dev/null 2>&1; then
    echo "SKIP: xprop is not installed (scripts/install-deps.sh test installs it)"
    exit 77
fi

# shellcheck source=../e2e/x11-harness.sh
source "$(dirname "$0")/../e2e/x11-harness.sh"

stage="unpacking"
dpkg-deb -x "$package" "$work/unpacked" || fail "dpkg-deb cannot unpack $package"
program="$work/unpacked/usr/bin/$executable"
[ -x "$program" ] || fail "the package holds no executable usr/bin/$executable"
desktop_entry="$work/unpacked/usr/share/applications/$id.desktop"
window_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$window_class" ] || fail "the desktop entry $id.desktop names no StartupWMClass"

stage="start"
start_program "$program"
shown() {
    still_running
    visible "$window_title"
}
wait_for 30 shown || fail "the main window did not appear"
echo "ok: the packaged program shows its main window"
window=$(windows_titled "$window_title" | head -n 1)
# WM_CLASS(STRING) = "instance", "class"
classes=$(xprop -id "$window" WM_CLASS)
[[ "$classes" == *"\"$window_class\""* ]] ||
    fail "the window's $classes does not hold the desktop entry's StartupWMClass $window_class"
echo "ok: window class $window_class, as the desktop entry says"
stop_program
echo "PASS: packaged program starts"
