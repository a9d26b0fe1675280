#!/usr/bin/env bash
# Runs the real program on a virtual X display with a named pipe where its settings file belongs,
# in three ways: the settings file is the pipe; the settings file is a link to a pipe kept
# elsewhere; the lock file beside the settings file is the pipe. Each time the main window must
# appear without a prompt, nobody may be left waiting at either end of the pipe, the pipe must
# still be a pipe and the link still lead to it, and no settings file may have been written.
# Settings, runtime files and the home folder are temporary.
#
# Usage: settings-pipe-on-x11.sh PROGRAM
set -euo pipefail

program=$1

command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to probe the pipe"; exit 1; }

# shellcheck source=x11-harness.sh
source "$(dirname "$0")/x11-harness.sh"

program_name=$(basename "$program")
settings_file="$work/config/${program_name%.*}.conf"
pipe="$work/elsewhere/pipe"

describe_failure() {
    echo "--- configuration folder"
    ls -la "$work/config" "$work/elsewhere" 2>&1 || true
}

# $1 names the case; the pipe and any link are in place.
expect_start_beside_pipe() {
    stage=$1
    start_program "$program"
    expect_window_alone "$window_title" "$message_title"
    if pipe_in_use "$pipe"; then
        fail "the program has the pipe open or waits on it"
    fi
    stop_program
    [ -p "$pipe" ] || fail "the pipe is no longer a pipe"
    [ ! -s "$record" ] || fail "the URL handler was started: $(cat "$record")"
    echo "ok: $stage"
}

reset_folders() {
    rm -rf "$work/config" "$work/elsewhere"
    mkdir -p "$work/config" "$work/elsewhere"
    mkfifo "$pipe"
}

reset_folders
mv "$pipe" "$settings_file"
pipe=$settings_file
expect_start_beside_pipe "settings file is a pipe"
[ "$(ls -A "$work/config")" = "$(basename "$settings_file")" ] || fail "files were added beside the pipe"

pipe="$work/elsewhere/pipe"
reset_folders
ln -s "$pipe" "$settings_file"
expect_start_beside_pipe "settings file is a link to a pipe"
[ "$(readlink "$settings_file")" = "$pipe" ] || fail "the link no longer leads to the pipe"
[ "$(ls -A "$work/config")" = "$(basename "$settings_file")" ] || fail "files were added beside the link"
[ "$(ls -A "$work/elsewhere")" = "pipe" ] || fail "files were added beside the pipe"

reset_folders
mv "$pipe" "$settings_file.lock"
pipe=$settings_file.lock
expect_start_beside_pipe "lock file is a pipe"
[ ! -e "$settings_file" ] || fail "a settings file was written beside the locked one"

echo "PASS: the program starts beside a pipe and leaves it alone"
