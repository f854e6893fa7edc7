#!/bin/sh
# Drives the data-definition editor and the form viewer on a real X display:
# Xvfb at 96 dpi with openbox as window manager, Qt on xcb, real input through
# xdotool (XTEST). The program reports what it sees; this script types into
# the editor, clicks its buttons and the viewer's, and checks the report.
# Screenshots of each step are left in the output folder for a person to
# look at.
#
#   run_standins.sh <program> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

PROGRAM=$1
OUT=$2

. "$(dirname "$0")/../../../../platform/tests/realwindow/xdriver.sh"
need_tools standins xvfb-run Xvfb xdotool openbox xprop
on_display "$0" "$OUT" "$@"

LOG=$OUT/events.log
: >"$LOG"

# click_ctl MARK ID: a click in the middle of the control the report placed.
click_ctl() {
    c=$(line_of "$1" "^ctl $2 ")
    if [ -z "$c" ]; then
        fail "control $2 was not reported"
        return 1
    fi
    xdotool mousemove --sync $(($(field "$c" 3) + $(field "$c" 5) / 2)) $(($(field "$c" 4) + $(field "$c" 6) / 2))
    sleep 0.1
    xdotool click 1
    sleep 0.3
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
sleep 0.5
shot editor
# The list has the focus: Down chooses the second entry, Alt+E goes to its
# definition, which is typed anew, and Alt+C takes it.
key Down
key Down
key alt+e
key ctrl+a
xdotool type --delay 40 "SUM(CODE)"
sleep 0.2
key alt+c
sleep 0.3
shot editor-changed
m=0
click_ctl "$m" 1
expect "$m" '^editor ended 1' "OK after a change rewrites the script"
expect "$m" '^script PRICE SUM(CODE)$' "the typed definition stands in the script"
expect "$m" '^script PG PAGE$' "the other entries keep theirs"

# --- the form viewer ------------------------------------------------------------------------------------
wait_for 0 '^viewer start' 100
m=$(grep -n '^viewer start' "$LOG" | head -n 1 | cut -d: -f1)
if wait_for "${m:-0}" '^active 帳票の表示' 150; then
    pass "the viewer shows"
    sleep 0.8
    shot viewer
    click_ctl "$m" 3402
    sleep 1
    shot viewer-after-print
    click_ctl "$m" 2
    expect "$m" '^viewer ended 1 pdf=1' "Print writes the built-in printer's PDF, Close ends the viewer"
else
    fail "the viewer did not show"
fi
if [ -s "$OUT/form/CARD.pdf" ] && command -v pdftoppm >/dev/null 2>&1; then
    pdftoppm -r 50 -png -singlefile "$OUT/form/CARD.pdf" "$OUT/printed"
fi

n=0
while kill -0 "$APP" 2>/dev/null; do
    n=$((n + 1))
    if [ "$n" -gt 50 ]; then
        fail "the program did not end"
        break
    fi
    sleep 0.1
done
wait "$APP" 2>/dev/null
status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
if grep -q -e 'ERROR: AddressSanitizer' -e 'ERROR: LeakSanitizer' -e 'runtime error:' "$OUT/program.err"; then
    fail "the sanitizers reported faults (see program.err)"
fi
echo "standins: $FAILURES failure(s); report and screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
