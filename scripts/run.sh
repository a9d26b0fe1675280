#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it on this machine's display.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh run
bash scripts/configure.sh build-release -DCMAKE_BUILD_TYPE=Release -DTVE_BUILD_TESTS=OFF -DTVE_BUILD_BENCH=OFF
cmake --build build-release --parallel "$(nproc)" --target tarvo-viziv-ezezu-ruvera-dezaze

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MESSAGE'
The program is built (build-release/tarvo-viziv-ezezu-ruvera-dezaze) but this session has no
graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set. Start it from a desktop session,
or on a virtual display with:  xvfb-run -a build-release/tarvo-viziv-ezezu-ruvera-dezaze
MESSAGE
    exit 2
fi
exec build-release/tarvo-viziv-ezezu-ruvera-dezaze
