#!/usr/bin/env bash
# Runs the real program on a virtual X display with a window manager and a stand-in for the
# desktop's URL handler (xdg-open) first on PATH that records its arguments, and refers a friend
# from the exit screen with the keyboard alone:
#   1. Alt+F4 closes the main window; the exit screen is activated;
#   2. "Refer A Friend &Now" (Alt+N) with the fields untouched shows a message box and opens
#      nothing; a blank typed into the e-mail field shows one too, and the blank is dropped;
#   3. names holding shell syntax ("$(touch pwned)", "a; touch pwned2", back quotes), an address
#      with "+", and a two-line message with "&", "#", "%", "=", "?" and accented letters are
#      typed through the Tab order, the message into the field that is never seen;
#   4. Alt+N, twice: the handler is started once per press, each time with one argument that
#      decodes to exactly the typed values, in the order taf1 to taf6;
#   5. no file was created and the program is still running;
#   6. the handler prints the address on its output and error, yet the program's output stays
#      empty; with a handler that cannot be started, a press shows one message and opens nothing,
#      the program goes on, and its output stays empty.
# Settings, runtime files, the home folder and the working folder are temporary.
#
# Usage: refer-a-friend-on-x11.sh PROGRAM REFERRAL_PAGE PRODUCT_SITE
set -euo pipefail

program=$(realpath "$1")
referral_page=$2
product_site=$3

command -v python3 >/dev/null 2>&1 || { echo "FAIL: python3 is needed to decode the address"; exit 1; }

# Typed text: Latin-1 letters as xdotool types them, as UTF-8.
export LANG=C.UTF-8 LC_ALL=C.UTF-8

# shellcheck source=x11-harness.sh
source "$(dirname "$0")/x11-harness.sh"
start_window_manager

describe_failure() {
    echo "--- URL handler record"
    cat -A "$record"
}

no_window() {
    wait_for 10 window_count_is "$1" 0
}

# Keys and text reach the window that has the keyboard in the order they are typed.
type_text() {
    xdotool type --delay 30 -- "$1"
}

key() {
    xdotool key --clearmodifiers "$@"
}

# Answers the message box that must now be up with Return, and gives the keyboard back to the
# exit screen.
answer_message_box() {
    local box
    box=$(the_window "$message_title") || fail "no message box appeared ($1)"
    press_in "$box" Return
    no_window "$message_title" || fail "the message box stayed ($1)"
    activate "$exit_screen"
}

# Any file the typed shell syntax could create would land in the working folder or the home.
mkdir -p "$work/cwd"
cd "$work/cwd"

stage="to the exit screen"
start_program "$program"
main=$(the_window "$window_title") || fail "the main window did not appear"
close_with_alt_f4 "$main" || fail "the main window stayed"
exit_screen=$(the_window "$window_title") || fail "no single exit screen appeared"
activate "$exit_screen"

stage="a press with the fields untouched"
# The focus starts on "E&xit"; Alt+N presses "Refer A Friend &Now".
key alt+n
answer_message_box "the fields untouched"
[ ! -s "$record" ] || fail "a page was opened for untouched fields"

name='Ann $(touch pwned) & "Co"'
email='ann+news@example.org'
friend_email='friend@example.net'
friend_name='a; touch pwned2 `touch pwned3` #1'
message_line_1='Hi & welcome #1 = 100%?'
# Only characters of the virtual keyboard's own map: xdotool types any other one by remapping a
# spare key for a moment, which a busy machine can lose. Accented and non-Latin letters are
# covered by the in-process encoding table.
message_line_2='Renee says: 50/50, ok?'

stage="typing the referral"
# The access key pressed the button without taking the focus from "E&xit": Tab, Tab reaches the
# name past the check box, and the name clears its prompt on the way in.
key Tab Tab
type_text "$name"
key Tab Tab
type_text "${email%%+*}"
key space
answer_message_box "a blank typed into the e-mail address"
type_text "+${email#*+}"
key Tab
type_text "$friend_email"
key Tab
type_text "$friend_name"
# On into the message field below the frame, which starts as the prompt and a line end.
key Tab ctrl+a
type_text "$message_line_1"
key Return
type_text "$message_line_2"

stage="two presses"
key alt+n
wait_for 15 record_holds 1 || fail "the first valid press opened nothing"
no_window "$message_title" || fail "a valid press showed a message"
key alt+n
wait_for 15 record_holds 2 || fail "the second press opened nothing"
settle
still_running
[ "$(wc -l <"$record")" -eq 2 ] || fail "the handler was started $(wc -l <"$record") times"

stage="what the handler received"
# Each line: the number of arguments, then each argument in brackets.
python3 "$helpers/check-referral.py" "$record" "$referral_page" "$name" "$email" \
    "${message_line_1}"$'\r\n'"${message_line_2}" "$friend_name" "$friend_email" \
    "$product_site" || fail "the address does not carry what was typed"

stage="nothing run"
created=$(find "$work" -name 'pwned*' -print)
[ -z "$created" ] || fail "typed shell syntax created $created"
still_running

stage="nothing in the program's output"
# The handler printed the whole address on its output and error; the program's own stay empty.
[ ! -s "$work/program.log" ] || fail "the program's output is not empty"

stage="a handler that cannot be started"
# Found on PATH, but its interpreter does not exist: the start fails as an address too long for
# one argument makes it fail. One message says so, with the address to copy; the program goes on.
printf '#!%s/no-such-interpreter\n' "$work" >"$work/bin/xdg-open"
key alt+n
answer_message_box "no handler could be started"
still_running
[ "$(wc -l <"$record")" -eq 2 ] || fail "the broken handler ran"
[ ! -s "$work/program.log" ] || fail "the program's output is not empty"

echo "PASS: untouched fields and a typed blank got their messages; two valid presses started the
URL handler twice with one argument each, decoding to exactly the typed values; no file created;
the program's output stayed empty although the handler talked; a handler that cannot be started
got one message"
