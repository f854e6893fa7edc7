#!/bin/sh
# Drives the print control's front end (qivctrl-run) on a real X display
# (Xvfb at 96 dpi, openbox, Qt on xcb, real input through xdotool): the
# preview of a sample, its print and page-selection buttons, whose dialogs
# must show (messages still go to the log). The window layer writes what it
# shows to a trace file (QIV_UI_TRACE); screenshots stay in the output folder.
#
#   run_control.sh <qivctrl-run> <sample files folder> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

RUN=$1
FILES=$2
OUT=$3

. "$(dirname "$0")/xdriver.sh"
need_tools "realwindow control" xvfb-run Xvfb xdotool openbox xprop import
on_display "$0" "$OUT" "$@"

TRACE=$OUT/trace.log
# The window layer's trace is the report the checks read.
LOG=$TRACE
WAIT_TENTHS=50
REPORT_KIND=trace
: >"$TRACE"
click() {
    xdotool mousemove --sync "$1" "$2"
    sleep 0.2
    xdotool click 1
    sleep 0.4
}

export QIV_UI_TRACE="$TRACE" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
export XDG_CONFIG_HOME="$OUT/config" QIV_USER_REGISTRY="$OUT/config/user.reg"
unset QIV_MESSAGE_MODE

start_window_manager realwindow

# The front end reads its lines from a pipe this script writes as it goes.
mkfifo "$OUT/lines"
"$RUN" <"$OUT/lines" >"$OUT/run.out" 2>"$OUT/run.err" &
APP=$!
exec 3>"$OUT/lines"
cleanup() {
    exec 3>&-
    kill "$APP" 2>/dev/null
    kill "$WM" 2>/dev/null
}
trap cleanup EXIT
send() { printf '%s\n' "$1" >&3; }

# A message (no print script named) goes to the log, not to a box.
send "set MessageMode 2"
send "open 800 600"
send "call View"
n=0
until grep -q '^View = ' "$OUT/run.out" 2>/dev/null; do
    n=$((n + 1))
    [ "$n" -gt 100 ] && break
    sleep 0.1
done
if [ -s "$OUT/run.err" ] && ! grep -q '^modal dialog shown' "$TRACE"; then
    pass "a message of the control goes to the log ($(head -n 1 "$OUT/run.err"))"
else
    fail "the control's message did not go to the log"
fi

send "set ScriptFile LIST"
send "set AssetsDir $FILES"
send "set MessageMode 1"
send "call View"
send "show"
n=0
until grep -q '^page ' "$OUT/run.out" 2>/dev/null; do
    n=$((n + 1))
    if [ "$n" -gt 150 ]; then
        fail "the control shows no preview window"
        cat "$OUT/run.err"
        exit 1
    fi
    sleep 0.1
done
sleep 1
shot preview
PAGES=$(grep '^page ' "$OUT/run.out" | head -n 1)
echo "note: the preview after View: $PAGES ($(grep '^View = ' "$OUT/run.out" | tail -n 1))"

# dialog_of ACTION NAME: ACTION (a command) must put a modal dialog up; Esc ends it.
dialog_of() {
    m=$(mark)
    eval "$1"
    if wait_for "$m" '^modal dialog shown' 30; then
        sleep 0.4
        shot "$2"
        pass "$2: the dialog shows on the display ($(line_of "$m" '^modal dialog shown'))"
        xdotool key Escape
        sleep 0.5
    else
        fail "$2: no dialog shows"
    fi
}

if echo "$PAGES" | grep -q '^page [1-9]'; then
    PRINT=$(grep '^ownerdrawn button id=1 ' "$TRACE" | tail -n 1)
    dialog_of 'click $(($(value "$PRINT" x) + 10)) $(($(value "$PRINT" y) + 10))' print-dialog
    dialog_of 'send "call ShowSlctPage"' page-dialog
else
    echo "note: the preview holds no pages here; its print button stays disabled"
fi
dialog_of 'send "call SelectPrinter"' printer-dialog
dialog_of 'send "call AboutBox"' about-dialog

# With its window open on a display the front end outlives its input; it
# ends when the window is closed.
exec 3>&-
WID=$(xdotool search --onlyvisible --name '^qivctrl$' 2>/dev/null | head -n 1)
[ -n "$WID" ] && xdotool windowactivate --sync "$WID" key --clearmodifiers alt+F4 2>/dev/null
n=0
while kill -0 "$APP" 2>/dev/null && [ "$n" -lt 100 ]; do
    n=$((n + 1))
    sleep 0.1
done
if kill -0 "$APP" 2>/dev/null; then
    fail "the front end did not end when its window was closed after its input"
else
    wait "$APP"
    echo "note: the front end ended with $?"
fi
if sanitizer_faults "$OUT/run.err"; then
    fail "the sanitizers reported faults (see run.err)"
fi
echo "realwindow control: $FAILURES failure(s); trace and screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
