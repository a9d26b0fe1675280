# Sourced by the start-up benchmarks. Provides $work, a temporary folder; $runtime_base, a folder
# for the programs' runtime folders, in memory where possible as a desktop session's is
# (/run/user/UID), while settings stay on disk like ~/.config; and a virtual X display in DISPLAY
# for Qt's xcb platform. All of it goes when the script ends.

work=$(mktemp -d)
runtime_base=$work
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    runtime_base=$(mktemp -d -p /dev/shm)
fi
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work" "$runtime_base"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to descriptor 3.
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
