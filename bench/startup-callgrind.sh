#!/usr/bin/env bash
# Instruction counts of start-up under Callgrind, for the program and the bare reference: each is
# started once on a virtual X display (first run, fresh settings) and ended a moment after its
# main window shows. Unlike times, the counts barely move on a busy machine, so this is the tool
# for finding and comparing costs; bench/startup.sh gives the times.
#
# Usage: bench/startup-callgrind.sh BUILD_DIR [OUT_DIR]
#   Writes callgrind.program and callgrind.reference to OUT_DIR (default: a temporary folder that
#   is removed) for callgrind_annotate, and prints for both the total and the part before the
#   event loop starts (the window is mapped once the loop runs; painting follows in the loop).
set -euo pipefail

build=$(readlink -f "${1:?usage: bench/startup-callgrind.sh BUILD_DIR [OUT_DIR]}")
probe="$build/bench/startup_probe"
source "$(dirname "$0")/virtual-display.sh"
out=${2:-$work}
mkdir -p "$out"

profile() {
    local name=$1 title=$2 executable=$3
    mkdir -p "$work/$name/config" "$runtime_base/$name"
    chmod 700 "$runtime_base/$name"
    # Ended two seconds after the window maps, time enough for the first painting.
    XDG_CONFIG_HOME="$work/$name/config" XDG_RUNTIME_DIR="$runtime_base/$name" \
        "$probe" "$title" 2000 "$(command -v valgrind)" --tool=callgrind \
        --callgrind-out-file="$out/callgrind.$name" "$executable" >/dev/null 2>"$work/$name.log" ||
        { cat "$work/$name.log" >&2; exit 1; }
    local total loop
    total=$(grep -m1 '^summary:' "$out/callgrind.$name" | awk '{print $2}')
    # What the event loop runs is mostly the first painting, after the window is on screen.
    loop=$(callgrind_annotate --inclusive=yes --threshold=100 "$out/callgrind.$name" 2>/dev/null |
        awk '/QApplication::exec\(\)/ && !seen {gsub(",", "", $1); print $1; seen = 1}')
    printf '%-10s %12d instructions, %12d before the event loop\n' "$name" "$total" \
        "$((total - ${loop:-0}))"
}

profile program "Tarvo Viziv Ezezu Ruvera Dezaze v1.0" "$build/tarvo-viziv-ezezu-ruvera-dezaze"
profile reference "Startup reference" "$build/bench/startup_reference"
