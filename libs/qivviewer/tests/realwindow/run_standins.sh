#!/bin/sh
# Drives the data-definition editor and the form viewer on a real X display:
# Xvfb at 96 dpi with openbox as window manager, Qt on xcb, real input through
# xdotool (XTEST), an installation of the test's own. The program reports
# what it sees, the window layer's screen trace the message boxes; this
# script clicks an entry of the editor, types its definition anew, clicks
# the editor's buttons and the viewer's, waiting at each step for the state
# it needs, and checks the report. Screenshots of each step are left in the
# output folder for a person to look at.
#
#   run_standins.sh <program> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

PROGRAM=$1
OUT=$2

. "$(dirname "$0")/../../../../platform/tests/realwindow/xdriver.sh"
need_tools standins xauth Xvfb xdotool openbox xprop
on_display "$0" "$OUT" "$@"

LOG=$OUT/events.log
: >"$LOG"
# The screen trace: the message boxes a person would see.
TRACE=$OUT/trace.log
: >"$TRACE"

# The installation the engine reads, of the test's own as a user's designer
# has one: the machine registry names the installation folder, whose
# config.qiv names the folder of the forms.
INSTALL=$OUT/install
mkdir -p "$INSTALL/qiv" "$OUT/config"
printf 'RESOURCEDIR %s/form/\n' "$OUT" >"$INSTALL/qiv/config.qiv"
cat >"$INSTALL/machine.reg" <<REG
QIVREG 1
[Software\\Tarvex\\QIV2000]
"InstallPath"=sz:"$INSTALL/qiv/"
REG
export QIV_MACHINE_REGISTRY="$INSTALL/machine.reg" QIV_USER_REGISTRY="$OUT/config/user.reg"
export QIV_UI_TRACE="$TRACE"

# click_box X Y W H: a click in the middle of the box.
click_box() {
    pointer_to $(($1 + $3 / 2)) $(($2 + $4 / 2))
    xdotool click 1
}

# click_ctl MARK ID: a click on the control the report placed.
click_ctl() {
    c=$(line_of "$1" "^ctl $2 ")
    if [ -z "$c" ]; then
        fail "control $2 was not reported"
        return 1
    fi
    click_box "$(field "$c" 3)" "$(field "$c" 4)" "$(field "$c" 5)" "$(field "$c" 6)"
}

# click_entry MARK TEXT: a click on the editor's list entry that shows TEXT.
click_entry() {
    c=$(line_of "$1" "^entry [0-9]* [-0-9]* [-0-9]* [0-9]* [0-9]* $2\$")
    if [ -z "$c" ]; then
        fail "the entry $2 was not reported"
        return 1
    fi
    click_box "$(field "$c" 3)" "$(field "$c" 4)" "$(field "$c" 5)" "$(field "$c" 6)"
}

# The first message box the screen trace names.
message_box() { grep -m1 '^message box' "$TRACE"; }
# A report line after MARK matching PATTERN, or a message box in its way.
state_or_box() { message_box || report_has "$1" "$2"; }

# step MARK PATTERN WHAT: waits for the editor's state after MARK; a message
# box the editor shows meanwhile (the engine refusing a change) fails the
# step at once. The editor's steps build on each other: a failed one ends
# the run.
step() {
    if wait_until "${WAIT_TENTHS:-80}" "\"$2\" in the report after line $1" state_or_box "$1" "$2" >/dev/null &&
        ! message_box >/dev/null; then
        pass "$3"
        return 0
    fi
    if box=$(message_box); then
        fail "$3: the editor showed a message ($box)"
    else
        fail "$3 (no \"$2\" in the report)"
    fi
    echo "standins: $FAILURES failure(s); report and screenshots in $OUT"
    exit 1
}

start_window_manager standins

start_app program.err "$PROGRAM" "$OUT/form"

# --- the data-definition editor ------------------------------------------------------------------------
if ! wait_for 0 '^active データ定義' 150; then
    fail "the editor did not show"
    cat "$OUT/program.err"
    exit 1
fi
pass "the editor shows"
# Its picture once its first control has the keyboard (for the eye only).
wait_for 0 '^focus ' 30
shot editor
# A click on the entry PRICE chooses it and shows its definition; Alt+E
# goes to the definition, which is typed anew, and Alt+C takes it: the
# list shows the entry with it.
m=$(mark)
click_entry 0 'PRICE SUM(PRICE)' || exit 1
step "$m" '^selected PRICE SUM(PRICE)$' "a click on the entry PRICE chooses it"
step "$m" '^definition SUM(PRICE)$' "the definition field shows the entry's definition"
m=$(mark)
key alt+e
step "$m" '^focus 3303$' "Alt+E goes to the definition"
m=$(mark)
key ctrl+a
xdotool type --delay 40 "SUM(CODE)"
step "$m" '^definition SUM(CODE)$' "the new definition is typed"
m=$(mark)
key alt+c
step "$m" '^selected PRICE SUM(CODE)$' "Alt+C takes the definition into the entry"
shot editor-changed
m=$(mark)
click_ctl 0 1
expect "$m" '^editor ended 1' "OK after a change rewrites the script"
expect "$m" '^script PRICE SUM(CODE)$' "the typed definition stands in the script"
expect "$m" '^script CODE$' "the entry beside it keeps its line"
expect "$m" '^script PG PAGE$' "the other entries keep theirs"
if box=$(message_box); then
    fail "the editor showed a message ($box)"
fi

# --- the form viewer ------------------------------------------------------------------------------------
wait_for 0 '^viewer start' 100
m=$(grep -n '^viewer start' "$LOG" | head -n 1 | cut -d: -f1)
if wait_for "${m:-0}" '^active 帳票の表示' 150; then
    pass "the viewer shows"
    # (its picture is for the eye only)
    shot viewer
    click_ctl "$m" 3402
    if wait_until 150 "the printed $OUT/form/CARD.pdf" test -s "$OUT/form/CARD.pdf"; then
        pass "Print writes the built-in printer's PDF"
    else
        fail "Print wrote no PDF"
    fi
    shot viewer-after-print
    click_ctl "$m" 2
    expect "$m" '^viewer ended 1 pdf=1' "Close ends the viewer"
else
    fail "the viewer did not show"
fi
if box=$(message_box); then
    fail "a message was shown ($box)"
fi
if [ -s "$OUT/form/CARD.pdf" ] && command -v pdftoppm >/dev/null 2>&1; then
    pdftoppm -r 50 -png -singlefile "$OUT/form/CARD.pdf" "$OUT/printed"
fi

app_ended() { ! child_running "$APP"; }
if wait_until 50 "the program to end" app_ended; then
    wait "$APP" 2>/dev/null
    status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
else
    fail "the program did not end"
fi
if grep -q -e 'ERROR: AddressSanitizer' -e 'ERROR: LeakSanitizer' -e 'runtime error:' "$OUT/program.err"; then
    fail "the sanitizers reported faults (see program.err)"
fi
echo "standins: $FAILURES failure(s); report and screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
