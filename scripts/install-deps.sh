#!/usr/bin/env bash
# Installs what is missing on Debian 12 for one kind of work. Safe to run again.
#   install-deps.sh [run]      building and running the program: compiler, CMake, Qt 6, fonts
#   install-deps.sh package    that, and the tools that build the Debian package
#   install-deps.sh screenshots  building and running, and a virtual display with a window manager
#   install-deps.sh test       everything the tests use (what CI runs): all of the above, clang
#                              for the fuzzers, Google Benchmark, package checkers, the
#                              accessibility bus and the regional settings the date tests read
set -euo pipefail

purpose=${1:-run}

RUN_PACKAGES=(g++ cmake make ninja-build pkg-config qt6-base-dev libfontconfig-dev libxcb1-dev fonts-dejavu-core)
PACKAGE_PACKAGES=(dpkg-dev file)
DISPLAY_PACKAGES=(xvfb xauth x11-utils xdotool openbox)
TEST_PACKAGES=(
    libbenchmark-dev libxdamage-dev
    clang libclang-rt-14-dev
    locales python3 procps strace
    desktop-file-utils appstream lintian man-db
    dbus-daemon at-spi2-core python3-pyatspi
)

case "$purpose" in
run) packages=("${RUN_PACKAGES[@]}") ;;
package) packages=("${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}") ;;
screenshots) packages=("${RUN_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}") ;;
test)
    packages=("${RUN_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}"
        "${TEST_PACKAGES[@]}")
    ;;
*)
    echo "usage: $0 [run|package|screenshots|test]" >&2
    exit 2
    ;;
esac

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    # apt's own account goes to a log, shown only if something fails.
    log=$(mktemp)
    echo "Installing ${missing[*]} and what they need (a minute or more on a new machine) ..."
    if ! { $SUDO apt-get update -qq &&
        $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "Installing the packages failed; apt's messages are above." >&2
        exit 1
    fi
    rm -f "$log"
fi

[ "$purpose" = test ] || exit 0

# The tests read dates and upper-case text under several regional settings.
LOCALES=(en_US.UTF-8 en_GB.UTF-8 de_DE.UTF-8 tr_TR.UTF-8)
need_generate=0
for locale_name in "${LOCALES[@]}"; do
    short="${locale_name%%.*}.utf8"
    if ! locale -a 2>/dev/null | grep -qix "$short"; then
        need_generate=1
        if ! grep -q "^${locale_name} UTF-8" /etc/locale.gen 2>/dev/null; then
            echo "${locale_name} UTF-8" | $SUDO tee -a /etc/locale.gen >/dev/null
        fi
    fi
done
if [ "$need_generate" -eq 1 ]; then
    $SUDO locale-gen >/dev/null
fi
