#!/usr/bin/env bash
# Start-up of the program against a bare Qt program (bench/startup_reference.cpp: a main window of
# the same size with a menu bar and one label), started alternately on one virtual X display.
# For each, the time from launch until its main window is mapped (on screen), until the program
# has first drawn into it, and its peak resident memory (VmHWM) once the window is up; printed as
# medians and as the medians of the per-pair ratios.
# Each start gets fresh settings and runtime folders: a first run, so no update reminder prompt,
# but the first-run record is written (and flushed to disk) before the window shows. With
# STARTUP_RETURNING=1 each start instead finds the settings a start earlier today left, as a
# returning user's start does: the reminder only reads them.
#
# Usage: bench/startup.sh BUILD_DIR [PAIRS] [SETTLE_MS]
#   BUILD_DIR holds tarvo-viziv-ezezu-ruvera-dezaze, bench/startup_reference and
#   bench/startup_probe (a Release build; see the README).
#   PAIRS defaults to 21; SETTLE_MS (default 300) is how long after the window shows the peak
#   memory is read, so that the first painting is included. With STARTUP_PAIRS_FILE set, each
#   pair's raw figures are appended to that file as well.
set -euo pipefail

build=$(readlink -f "${1:?usage: bench/startup.sh BUILD_DIR [PAIRS] [SETTLE_MS]}")
pairs=${2:-21}
settle=${3:-300}
program="$build/tarvo-viziv-ezezu-ruvera-dezaze"
reference="$build/bench/startup_reference"
probe="$build/bench/startup_probe"
for file in "$program" "$reference" "$probe"; do
    [ -x "$file" ] || { echo "missing: $file (build it first)" >&2; exit 2; }
done
program_title="Tarvo Viziv Ezezu Ruvera Dezaze v1.0"
reference_title="Startup reference"

source "$(dirname "$0")/virtual-display.sh"

# Wall-clock times suffer from whatever else the machine runs: the load is printed with them.
load_before=$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)

run=0
returning=${STARTUP_RETURNING:-0}
# Prints "MAPPED_MS PAINTED_MS VMHWM_KIB" for one start of $2 waited for by title $1.
measure() {
    run=$((run + 1))
    local dir="$work/run$run" runtime="$runtime_base/run$run"
    mkdir -p "$dir/config" "$runtime"
    chmod 700 "$runtime"
    if [ "$returning" = 1 ] && [ -d "$work/returning" ]; then
        cp -p "$work/returning/"* "$dir/config/"
    fi
    XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$runtime" \
        "$probe" "$1" "$settle" "$2" 2>"$dir/log" || { cat "$dir/log" >&2; exit 1; }
}

# One start of each, not counted: fills the font and file caches for both alike. The program's
# also leaves the settings a returning user's start finds.
measure "$program_title" "$program" >/dev/null
if [ "$returning" = 1 ]; then
    mkdir -p "$work/returning"
    cp -p "$work/run$run/config/"*.conf "$work/returning/"
fi
measure "$reference_title" "$reference" >/dev/null

: >"$work/pairs"
for pair in $(seq "$pairs"); do
    # The order alternates, so neither program always runs right after the other.
    if ((pair % 2)); then
        ours=$(measure "$program_title" "$program")
        theirs=$(measure "$reference_title" "$reference")
    else
        theirs=$(measure "$reference_title" "$reference")
        ours=$(measure "$program_title" "$program")
    fi
    echo "$ours $theirs" >>"$work/pairs"
    [ -z "${STARTUP_PAIRS_FILE:-}" ] || echo "$ours $theirs" >>"$STARTUP_PAIRS_FILE"
done

load_after=$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)
if [ "$returning" = 1 ]; then kind="returning starts"; else kind="first runs"; fi
python3 - "$work/pairs" "$load_before" "$load_after" "$kind" <<'REPORT'
import statistics, sys
rows = [list(map(float, line.split())) for line in open(sys.argv[1]) if line.strip()]
columns = list(zip(*rows))
med = statistics.median
print(f"pairs: {len(rows)} ({sys.argv[4]}; load average before {sys.argv[2]}, after {sys.argv[3]})")
for index, what, unit, scale in ((0, "time to main window shown", "ms", 1),
                                 (1, "time to main window drawn", "ms", 1),
                                 (2, "peak memory (VmHWM)", "MiB", 1024)):
    ours, theirs = columns[index], columns[index + 3]
    ratios = sorted(a / b for a, b in zip(ours, theirs))
    quartiles = statistics.quantiles(ratios, n=4) if len(ratios) > 1 else ratios * 3
    print(f"{what + ':':27} program {med(ours) / scale:6.1f} {unit}, "
          f"reference {med(theirs) / scale:6.1f} {unit}, median ratio {med(ratios):.3f} "
          f"(quartiles {quartiles[0]:.3f}-{quartiles[2]:.3f})")
REPORT
