#!/usr/bin/env bash
# Times the program from launch until its main window is on screen, on a virtual X display, over
# several runs, and prints the median. A fresh settings folder per run keeps the update reminder
# silent (first run), so only start-up is measured.
#
# Usage: bench/startup.sh PROGRAM [RUNS]
set -euo pipefail

program=$(readlink -f "$1")
runs=${2:-11}
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

times=()
for run in $(seq "$runs"); do
    mkdir -p "$work/run$run/config" "$work/run$run/runtime"
    chmod 700 "$work/run$run/runtime"
    start=$(date +%s%N)
    XDG_CONFIG_HOME="$work/run$run/config" XDG_RUNTIME_DIR="$work/run$run/runtime" \
        QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
    pid=$!
    # xdotool's own --sync waits in half-second steps; polling closely keeps the figure honest.
    until xdotool search --onlyvisible --name "Tarvo Viziv Ezezu Ruvera Dezaze v1.0" >/dev/null; do
        sleep 0.005
    done
    end=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    times+=($(((end - start) / 1000000)))
done

sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "runs: ${times[*]} ms"
echo "median time to main window: ${sorted[$((runs / 2))]} ms"
