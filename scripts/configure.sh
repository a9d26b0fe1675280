#!/usr/bin/env bash
# Configures a build folder of this checkout, quietly: configure.sh BUILD-DIR [CMAKE-OPTION...]
# A new folder is made for Ninja, which keeps every core busy across targets (make builds the
# targets named on one command line one after the other); a folder made earlier keeps the
# generator it was made with.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=$1
shift
generator=()
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
    generator=(-G Ninja)
fi
cmake -S . -B "$dir" "${generator[@]}" "$@" >/dev/null
