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
need_tools "realwindow control" xauth Xvfb xdotool openbox xprop import
on_display "$0" "$OUT" "$@"

TRACE=$OUT/trace.log
# The window layer's trace is the report the checks read.
LOG=$TRACE
WAIT_TENTHS=50
REPORT_KIND=trace
: >"$TRACE"
click() {
    pointer_to "$1" "$2"
    xdotool click 1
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
    stop_child "$APP"
    stop_child "$WM"
}
trap cleanup EXIT
send() { printf '%s\n' "$1" >&3; }

# A message (no print script named) goes to the log, not to a box.
send "set MessageMode 2"
send "open 800 600"
send "call View"
view_answered() { grep '^View = ' "$OUT/run.out" 2>/dev/null; }
wait_until 100 "the answer to View in run.out" view_answered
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
pages_told() { grep '^page ' "$OUT/run.out" 2>/dev/null; }
if ! wait_until 150 "the preview's pages in run.out" pages_told; then
    fail "the control shows no preview window"
    cat "$OUT/run.err"
    exit 1
fi
# The preview window is up once it is the active one, its buttons drawn.
wait_window '^qivctrl$' 100 || fail "the preview window never took the keyboard"
wait_for 0 '^ownerdrawn button id=1 ' 100
shot preview
PAGES=$(grep '^page ' "$OUT/run.out" | head -n 1)
echo "note: the preview after View: $PAGES ($(grep '^View = ' "$OUT/run.out" | tail -n 1))"

# dialog_of ACTION NAME: ACTION (a command) must put a modal dialog up; Esc
# ends it, once the dialog has the keyboard, and the dialog's end is waited for.
dialog_of() {
    m=$(mark)
    eval "$1"
    if wait_for "$m" '^modal dialog shown' 30; then
        wait_other_active "$PREVIEW" 50 || fail "$2: the dialog never took the keyboard"
        shot "$2"
        pass "$2: the dialog shows on the display ($(line_of "$m" '^modal dialog shown'))"
        xdotool key Escape
        wait_for "$m" '^modal dialog ended' 50 || fail "$2: Escape did not end the dialog"
        wait_active "$PREVIEW" 50 || fail "$2: the preview window is not active again after the dialog"
    else
        fail "$2: no dialog shows"
    fi
}

PREVIEW=$WINDOW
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
if ! wait_app_end 100; then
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
