#!/usr/bin/env bash
# Installs what building, running and testing the program needs on Debian 12. Safe to run again.
set -euo pipefail

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

PACKAGES=(
    g++ cmake make git pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libbenchmark-dev libxdamage-dev
    clang libclang-rt-14-dev
    xvfb xauth x11-utils xdotool openbox strace
    libfontconfig-dev libxcb1-dev
    locales fonts-dejavu-core python3
    dpkg-dev desktop-file-utils appstream lintian
    dbus-daemon at-spi2-core python3-pyatspi
)

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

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
