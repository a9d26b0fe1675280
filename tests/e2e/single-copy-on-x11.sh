#!/usr/bin/env bash
# Runs the real program on a virtual X display with a window manager and tries its single-copy
# guard as a hostile world would:
#   1. a main window or exit screen destroyed by another X client (xdotool windowclose) ends the
#      program with status 0, and the next start is not refused; a destroyed About box leaves the
#      main window usable, and a second copy whose message is destroyed ends with status 0;
#   2. a copy killed between creating its lock file and locking it (strace injects SIGKILL into the
#      lock call) leaves a file that the next start locks again, whatever the file holds, without
#      writing into it;
#   3. without a usable runtime folder (unset, or open to others) the guard still works, from a
#      folder of the user's own in the temporary folder, and nothing reaches the error output;
#   4. several copies started at once, a few rounds: exactly one main window each round, every
#      other copy says "Application is already running" and ends with status 0.
# Each copy's output is kept and must stay empty. Settings, runtime files and the home folder are
# temporary.
#
# Usage: single-copy-on-x11.sh PROGRAM
# TVE_RACE_SIZES (default "2 4 6") lists how many copies each round starts at once.
set -euo pipefail

program=$1
race_sizes=${TVE_RACE_SIZES:-2 4 6}

command -v strace >/dev/null 2>&1 || {
    echo "SKIP: strace is not installed (scripts/install-deps.sh test installs it)"
    exit 77
}

# shellcheck source=x11-harness.sh
source "$(dirname "$0")/x11-harness.sh"
start_window_manager

describe_failure() {
    list_visible_windows
    echo "--- lock folders"
    ls -laR "$work/runtime" "$work/tmp" 2>&1 || true
}

program_name=$(basename "$program")
program_name=${program_name%.*}
lock="$work/runtime/$program_name.lock"

# Writes an executable script $work/$1 that runs the rest of the arguments, as start_program's
# program, and ends with their status (a status, not a signal, which bash would announce).
wrapper() {
    local script="$work/$1"
    shift
    { echo '#!/usr/bin/env bash'; printf '%q ' "$@"; echo; echo 'exit $?'; } >"$script"
    chmod +x "$script"
    echo "$script"
}

nothing_printed() {
    local log
    for log in "$@"; do
        [ ! -s "$work/$log" ] || fail "$log is not empty: $(cat "$work/$log")"
    done
}

# Starts the program ($1, output to $2) and waits for its main window alone, without the message;
# sets $main to the window's id. The process is $program_pid. (Not through a command substitution:
# a subshell's children cannot be waited for.)
start_alone() {
    start_program "$1" "$2"
    main=$(the_window "$window_title") || fail "the main window did not appear"
    [ "$(window_count "$message_title")" -eq 0 ] || fail "the start was refused"
}

# Succeeds when $1 copies show a window between them, main window or message.
every_copy_shows_a_window() {
    [ $(($(window_count "$window_title") + $(window_count "$message_title"))) -ge "$1" ]
}

# Ends the copy $1 (a process) by destroying its main window $2 from outside.
destroy_main_window() {
    xdotool windowclose "$2"
    ends_with_status_zero "$1"
}

stage="main window destroyed from outside"
start_alone "$program" program-destroyed-main.log
destroy_main_window "$program_pid" "$main"
[ "$(window_count "$title")" -eq 0 ] || fail "a window is left"
nothing_printed program-destroyed-main.log

stage="exit screen destroyed from outside"
start_alone "$program" program-destroyed-exit-screen.log
with_exit_screen=$program_pid
close_with_alt_f4 "$main" || fail "the main window stayed"
exit_screen=$(the_window "$window_title") || fail "no single exit screen appeared"
xdotool windowclose "$exit_screen"
ends_with_status_zero "$with_exit_screen"
[ "$(window_count "$title")" -eq 0 ] || fail "a window is left"
nothing_printed program-destroyed-exit-screen.log

stage="About box and a second copy's message destroyed from outside"
start_alone "$program" program-destroyed-boxes.log
first=$program_pid
open_menu "$main" alt+h
xdotool key --clearmodifiers a
wait_for 15 window_count_is "$window_title" 2 || fail "the About box did not appear"
xdotool windowclose "$(windows_titled "$window_title" | grep -vx "$main")"
wait_for 10 window_count_is "$window_title" 1 || fail "the About box stayed"
start_program "$program" program-destroyed-message.log
second=$program_pid
wait_for 15 window_count_is "$message_title" 1 || fail "the second copy said nothing"
xdotool windowclose "$(windows_titled "$message_title")"
ends_with_status_zero "$second"
# The main window takes input again: Alt+F4 hands over to the exit screen.
close_with_alt_f4 "$main" || fail "the main window stayed"
exit_screen=$(the_window "$window_title") || fail "no single exit screen appeared"
xdotool windowclose "$exit_screen"
ends_with_status_zero "$first"
nothing_printed program-destroyed-boxes.log program-destroyed-message.log

# The first run leaves the file as the killed copy made it (empty); the others find it garbled.
killed_at_lock=$(wrapper killed-at-lock.sh strace -f -qq -e signal=none -o "$work/strace.log" \
    -P "$lock" -e trace=flock -e inject=flock:signal=SIGKILL "$program")
kill_runs=0
for contents in "" 'garbage 4294967296 somehost\n\xff\xfe' '\n\n\n'; do
    kill_runs=$((kill_runs + 1))
    stage="killed between creating and locking, run $kill_runs"
    rm -f "$lock"
    start_program "$killed_at_lock" "program-killed-$kill_runs.log"
    killed=$program_pid
    wait_for 15 has_ended "$killed" || fail "the traced copy is still running"
    collect_exit_status "$killed"
    [ "$exit_status" -eq 137 ] || fail "the traced copy ended with status $exit_status, not by SIGKILL"
    grep -Eq 'flock\(.*\)[[:space:]]+= \?' "$work/strace.log" ||
        fail "the kill did not come at the lock: $(cat "$work/strace.log")"
    [ -f "$lock" ] && [ ! -L "$lock" ] || fail "the killed copy left no lock file"
    [ ! -s "$lock" ] || fail "the killed copy wrote into its lock file"
    printf "$contents" >"$lock"
    before=$(sha256sum <"$lock")
    start_alone "$program" "program-after-kill-$kill_runs.log"
    [ "$(sha256sum <"$lock")" = "$before" ] || fail "the start rewrote the lock file"
    destroy_main_window "$program_pid" "$main"
    nothing_printed "program-after-kill-$kill_runs.log"
done

mkdir -m 755 "$work/runtime-open-to-others"
unset_runtime=$(wrapper without-runtime.sh env -u XDG_RUNTIME_DIR "$program")
open_runtime=$(wrapper open-runtime.sh env XDG_RUNTIME_DIR="$work/runtime-open-to-others" "$program")
own_folder="$work/tmp/$program_name-$(id -u)"
for case in "$unset_runtime" "$open_runtime"; do
    stage="$(basename "$case" .sh)"
    start_alone "$case" "program-$stage-first.log"
    first=$program_pid
    [ "$(stat -c '%a %u' "$own_folder")" = "700 $(id -u)" ] ||
        fail "the lock folder is not the user's alone: $(stat -c '%a %u' "$own_folder")"
    [ -f "$own_folder/$program_name.lock" ] || fail "no lock in $own_folder"
    start_program "$case" "program-$stage-second.log"
    second=$program_pid
    wait_for 15 window_count_is "$message_title" 1 || fail "the second copy said nothing"
    press_in "$(windows_titled "$message_title")" Return
    ends_with_status_zero "$second"
    destroy_main_window "$first" "$main"
    [ -z "$(ls -A "$work/runtime-open-to-others")" ] || fail "files were put into an open folder"
    nothing_printed "program-$stage-first.log" "program-$stage-second.log"
done

rounds=0
figures=""
for size in $race_sizes; do
    rounds=$((rounds + 1))
    stage="simultaneous starts, round $rounds ($size copies)"
    copies=()
    for ((copy = 1; copy <= size; copy++)); do
        start_program "$program" "program-race-$rounds-$copy.log"
        copies+=("$program_pid")
    done
    wait_for 30 every_copy_shows_a_window "$size" || fail "not every copy showed a window"
    settle
    mains=$(window_count "$window_title")
    messages=$(window_count "$message_title")
    figures+="${figures:+, }$size starts: $mains main window(s), $messages message(s)"
    [ "$mains" -eq 1 ] && [ "$messages" -eq $((size - 1)) ] ||
        fail "$size starts gave $mains main windows and $messages messages"
    main=$(windows_titled "$window_title")
    holder=$(xdotool getwindowpid "$main")
    for message in $(windows_titled "$message_title"); do
        press_in "$message" Return
    done
    for pid in "${copies[@]}"; do
        [ "$pid" = "$holder" ] || ends_with_status_zero "$pid"
    done
    destroy_main_window "$holder" "$main"
    for ((copy = 1; copy <= size; copy++)); do
        nothing_printed "program-race-$rounds-$copy.log"
    done
done

echo "PASS: destroyed main window and exit screen end with 0, About box and message count as closed; $kill_runs copies killed at the lock,"
echo "each followed by a start that ran; no output without a usable runtime folder;"
echo "race, $rounds rounds: $figures"
