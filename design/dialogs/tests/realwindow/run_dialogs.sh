#!/bin/sh
# Drives the designer dialogs' driver on a real X display: Xvfb at 96 dpi
# with openbox, Qt on xcb, real keys through xdotool (XTEST). Screenshots of
# each step are left in the output folder for a person to look at.
#
#   run_dialogs.sh <driver program> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DRIVER=$1
OUT=$2

. "$(dirname "$0")/../../../../platform/tests/realwindow/xdriver.sh"
need_tools dialogs xauth Xvfb xdotool openbox xprop
on_display "$0" "$OUT" "$@"

LOG=$OUT/events.log
WAIT_TENTHS=100
: >"$LOG"

# The window layer's trace (what it shows: dialogs, pages, boxes, the
# focus), beside the driver's own report; tmark and twait are mark and
# wait_for on it.
TRACE=$OUT/trace.log
: >"$TRACE"
export QIV_UI_TRACE="$TRACE"
tmark() { wc -l <"$TRACE"; }
twait() {
    _tw_log=$LOG
    LOG=$TRACE
    wait_for "$@"
    _tw_status=$?
    LOG=$_tw_log
    return $_tw_status
}
# up MARK WHAT: the modal dialog shown after MARK in the trace has the
# keyboard (the active window has its title).
up() {
    if ! twait "$1" '^modal dialog shown'; then
        fail "$2 did not show"
        return 1
    fi
    title=$(tail -n +$(($1 + 1)) "$TRACE" | grep -m1 '^modal dialog shown' | sed 's/^modal dialog shown title="\(.*\)"$/\1/')
    wait_active "^$title\$" || fail "$2 ($title) never took the keyboard"
}
# back MARK TITLE WHAT: the dialog shown after MARK ended, and the window
# named TITLE has the keyboard again.
back() {
    twait "$1" '^modal dialog ended' || fail "$3 did not end"
    wait_active "^$2\$" || fail "the window $2 has no keyboard again after $3"
}
# page MARK NAME: the sheet turned its page after MARK; its screenshot.
page() {
    twait "$1" '^sheet page index=' || fail "the sheet did not turn to its page $2"
    shot "$2"
}

start_window_manager dialogs

start_app driver.err "$DRIVER"

# --- the initial values' property sheet: reset all tabs, then OK ---------------------------------
expect 0 'sheet shown pages=4 reset=1' "the initial values' sheet shows four pages and the reset button"
up 0 "the initial values' sheet"
SHEET=$title
shot 01-sheet
t=$(tmark)
key alt+r
up "$t" "the reset's choice"
shot 02-reset-choice
key Return
back "$t" "$SHEET" "the reset's choice"
# (the next dialog comes as soon as this one ends: the trace's mark first)
t=$(tmark)
key Return
expect 0 'sheet result=1 zoom=100 paper=1' "OK after the reset gives the defaults back"

# --- the repeat-copy dialog: typed counts, then OK -----------------------------------------------
expect 0 'repeat shown' "the repeat-copy dialog shows"
up "$t" "the repeat-copy dialog"
shot 03-repeat
# (the keys go to the dialog in their order; the answers are checked in the
# dialog's report)
key ctrl+a
xdotool type 3
key Tab
key ctrl+a
xdotool type 4
shot 04-repeat-typed
t=$(tmark)
key Return
expect 0 'repeat result=1 total=12 line=4 direction=1 target=1' "the typed counts are the dialog's answers"
shot 05-done

# --- a class-interface definition: every tab with real keys, a wrong width refused -----------------
expect 0 'sheet shown pages=6 reset=0' "the definition's sheet shows its six pages"
up "$t" "the definition's sheet"
SHEET=$title
shot 06-paper
for name in 07-zoom 08-bind 09-fonts 10-classin; do
    t=$(tmark)
    key ctrl+Tab
    page "$t" $name
done
# Alt+D opens the part list (a drop-down list of the page, which takes the
# keyboard); Escape closes it.
t=$(tmark)
key alt+d
twait "$t" '^focus class=ListBox' || fail "Alt+D gives the part list no keyboard"
shot 11-partlist
key Escape
t=$(tmark)
key ctrl+Tab
page "$t" 12-barcode
t=$(tmark)
key ctrl+Tab
page "$t" 13-paper-again
# Into the print width with the mouse (the sheet sits where the first one
# did): the edit has the keyboard.
t=$(tmark)
pointer_to 660 288
xdotool click 1
twait "$t" '^focus class=Edit' || fail "a click in the print width gives it no keyboard"
key ctrl+a
xdotool type 30
t=$(tmark)
key ctrl+Tab
# The width is refused with a box, over the sheet.
if twait "$t" '^message box'; then
    wait_active '^qivdesign$\|^qiv' 50
    shot 14-refused
    key Return
    twait "$t" '^focus ' || true
    wait_active "^$SHEET\$" || fail "the sheet has no keyboard again after the refusal"
else
    fail "the wrong width was not refused"
fi
key ctrl+a
xdotool type 8.00
shot 15-corrected
key Return
expect 0 'definition result=1 width=5760' "the refused width kept the page; the corrected one is stored"

wait "$APP" 2>/dev/null
if [ "$FAILURES" -ne 0 ]; then
    echo "dialogs: $FAILURES failure(s); report:"
    cat "$LOG"
    cat "$OUT/driver.err"
    exit 1
fi
exit 0
