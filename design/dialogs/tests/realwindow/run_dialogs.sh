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
need_tools dialogs xvfb-run Xvfb xdotool openbox xprop
on_display "$0" "$OUT" "$@"

LOG=$OUT/events.log
WAIT_TENTHS=100
: >"$LOG"

key() { xdotool key --delay 80 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 80 "$1"; sleep 0.3; }

start_window_manager dialogs

start_app driver.err "$DRIVER"

# --- the initial values' property sheet: reset all tabs, then OK ---------------------------------
expect 0 'sheet shown pages=4 reset=1' "the initial values' sheet shows four pages and the reset button"
sleep 0.8
shot 01-sheet
key alt+r
sleep 0.8
shot 02-reset-choice
key Return
sleep 0.5
key Return
expect 0 'sheet result=1 zoom=100 paper=1' "OK after the reset gives the defaults back"

# --- the repeat-copy dialog: typed counts, then OK -----------------------------------------------
expect 0 'repeat shown' "the repeat-copy dialog shows"
sleep 0.8
shot 03-repeat
key ctrl+a
type_text 3
key Tab
key ctrl+a
type_text 4
sleep 0.5
shot 04-repeat-typed
key Return
expect 0 'repeat result=1 total=12 line=4 direction=1 target=1' "the typed counts are the dialog's answers"
shot 05-done

# --- a class-interface definition: every tab with real keys, a wrong width refused -----------------
expect 0 'sheet shown pages=6 reset=0' "the definition's sheet shows its six pages"
sleep 0.8
shot 06-paper
for page in 07-zoom 08-bind 09-fonts 10-classin; do
    key ctrl+Tab
    sleep 0.6
    shot $page
done
key alt+d
sleep 0.8
shot 11-partlist
key Escape
sleep 0.5
key ctrl+Tab
sleep 0.6
shot 12-barcode
key ctrl+Tab
sleep 0.6
shot 13-paper-again
# Into the print width with the mouse (the sheet sits where the first one did).
xdotool mousemove 660 288 click 1
sleep 0.3
key ctrl+a
type_text 30
key ctrl+Tab
sleep 0.8
shot 14-refused
key Return
sleep 0.5
key ctrl+a
type_text 8.00
sleep 0.3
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
