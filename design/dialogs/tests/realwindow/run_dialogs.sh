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

for tool in xvfb-run Xvfb xdotool openbox xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "dialogs: $tool is not installed; skipped"
        exit 77
    fi
done

if [ -z "${QIV_DIALOGS_DISPLAY:-}" ]; then
    rm -rf "$OUT"
    mkdir -p "$OUT"
    QIV_DIALOGS_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -nolisten tcp" "$0" "$@"
fi

LOG=$OUT/events.log
FAILURES=0
: >"$LOG"

fail() {
    echo "FAIL: $*"
    FAILURES=$((FAILURES + 1))
}
pass() { echo "ok: $*"; }
shot() {
    if command -v import >/dev/null 2>&1; then import -window root "$OUT/$1.png" 2>/dev/null || true; fi
}
wait_for() {
    n=0
    while ! grep -q -- "$1" "$LOG"; do
        n=$((n + 1))
        [ "$n" -gt "${2:-100}" ] && return 1
        sleep 0.1
    done
    return 0
}
expect() { if wait_for "$1" "${3:-100}"; then pass "$2"; else fail "$2 (no \"$1\" in the report)"; fi; }
key() { xdotool key --delay 80 "$@"; sleep 0.3; }
type_text() { xdotool type --delay 80 "$1"; sleep 0.3; }

openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
WM=$!
n=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    n=$((n + 1))
    if [ "$n" -gt 100 ]; then
        echo "dialogs: the window manager did not start"
        kill "$WM" 2>/dev/null
        exit 1
    fi
    sleep 0.1
done

QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$OUT/config QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 \
    "$DRIVER" >"$LOG" 2>"$OUT/driver.err" &
APP=$!
cleanup() {
    kill "$APP" 2>/dev/null
    kill "$WM" 2>/dev/null
}
trap cleanup EXIT

# --- the initial values' property sheet: reset all tabs, then OK ---------------------------------
expect 'sheet shown pages=4 reset=1' "the initial values' sheet shows four pages and the reset button"
sleep 0.8
shot 01-sheet
key alt+r
sleep 0.8
shot 02-reset-choice
key Return
sleep 0.5
key Return
expect 'sheet result=1 zoom=100 paper=1' "OK after the reset gives the defaults back"

# --- the repeat-copy dialog: typed counts, then OK -----------------------------------------------
expect 'repeat shown' "the repeat-copy dialog shows"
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
expect 'repeat result=1 total=12 line=4 direction=1 target=1' "the typed counts are the dialog's answers"
shot 05-done

wait "$APP" 2>/dev/null
if [ "$FAILURES" -ne 0 ]; then
    echo "dialogs: $FAILURES failure(s); report:"
    cat "$LOG"
    cat "$OUT/driver.err"
    exit 1
fi
exit 0
