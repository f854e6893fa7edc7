#!/bin/sh
# Drives the form view on a real X display (Xvfb at 96 dpi, openbox, Qt on
# xcb, real input through xdotool) with the sample's new form: the scroll bars'
# thumbs dragged, the zoom changed with Ctrl and the wheel, the rulers
# following each. Screenshots of each step stay in the output folder.
#
#   run_formview.sh <qivdesign> <sample folder> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DESIGNER=$1
SAMPLE=$2
OUT=$3

. "$(dirname "$0")/../../../platform/tests/realwindow/xdriver.sh"
need_tools "realwindow form view" xvfb-run Xvfb xdotool openbox xprop import compare convert
on_display "$0" "$OUT" "$@"

LOG=$OUT/trace.log
: >"$LOG"

# An installation of its own. Opening a stored definition comes with the
# open-and-save work: the form is the sample's new form, NSAMPLE.
designer_installation "$OUT/install" "$SAMPLE" "$DESIGNER"
export QIV_UI_TRACE="$LOG"

start_window_manager "realwindow form view"
APP=
cleanup() {
    [ -n "$APP" ] && kill "$APP" 2>/dev/null
    kill "$WM" 2>/dev/null
}
trap cleanup EXIT

m=$(mark)
"$DESIGNER" NSAMPLE >"$OUT/designer.out" 2>"$OUT/designer.err" &
APP=$!
# A new form opens the form wizard first: its defaults to Finish.
finish_wizard "$m"

# The designer's largest visible window, once it is there.
main_window() {
    for id in $(xdotool search --onlyvisible --class qivdesign 2>/dev/null); do
        echo "$id $(xdotool getwindowgeometry --shell "$id" 2>/dev/null | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w*h}')"
    done | sort -k2 -n -r | head -n 1 | cut -d' ' -f1
}
MAIN=
n=0
while [ "$n" -lt 100 ]; do
    MAIN=$(main_window)
    if [ -n "$MAIN" ]; then
        area=$(xdotool getwindowgeometry --shell "$MAIN" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w*h}')
        [ "$area" -gt 300000 ] && break
    fi
    n=$((n + 1))
    sleep 0.1
done
[ -n "$MAIN" ] || { echo "the designer's window did not show"; exit 1; }
# The splash goes with the first key; the designer fills the screen, where
# the places below lie.
sleep 1.5
import -window root "$OUT/boot.png" 2>/dev/null
xdotool key --delay 60 Escape
sleep 1
MAIN=$(main_window)
kill -0 "$APP" 2>/dev/null || { echo "the designer ended at the start"; exit 1; }
xdotool windowactivate --sync "$MAIN" 2>/dev/null
sleep 1
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
OX=$X
OY=$Y

at() { xdotool mousemove --sync $((OX + $1)) $((OY + $2)); sleep 0.2; }
drag() {
    at "$1" "$2"
    xdotool mousedown 1
    sleep 0.2
    steps=8
    i=1
    while [ "$i" -le "$steps" ]; do
        xdotool mousemove --sync $((OX + $1 + ($3 - $1) * i / steps)) $((OY + $2 + ($4 - $2) * i / steps))
        sleep 0.05
        i=$((i + 1))
    done
    xdotool mouseup 1
    sleep 0.6
}
# Screenshots of the main window's client area and parts of them.
snap() { import -window root -crop "${WIDTH}x$HEIGHT+$OX+$OY" +repage "$OUT/$1.png" 2>/dev/null; }
part() { convert "$OUT/$2.png" -crop "$5x$6+$3+$4" +repage "$OUT/$1.png"; }
differs() { [ "$(compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]; }
# The top ruler, the left ruler and the zoom box of the standard toolbar.
parts() {
    part "$1-top" "$1" 310 86 690 17
    part "$1-left" "$1" 253 106 50 550
    part "$1-zoom" "$1" 252 6 55 18
}
check() {
    if differs "$2-$3" "$1-$3"; then
        [ "$4" = changes ] && pass "$5" || fail "$5"
    else
        [ "$4" = stays ] && pass "$5" || fail "$5"
    fi
}

snap start
parts start

# The vertical scroll bar's thumb pulled down: the form and the left ruler move.
drag 1015 112 1015 300
snap vscroll
parts vscroll
check start vscroll left changes "the left ruler follows the vertical scroll bar"
check start vscroll top stays "the top ruler stays while the form scrolls down"

# The horizontal thumb pulled right: the top ruler follows.
drag 278 675 500 675
snap hscroll
parts hscroll
check vscroll hscroll top changes "the top ruler follows the horizontal scroll bar"
check vscroll hscroll left stays "the left ruler stays while the form scrolls across"

# Ctrl and the wheel down over the form: one zoom step a notch.
at 600 380
xdotool keydown ctrl
xdotool click 5
sleep 0.3
xdotool click 5
sleep 0.3
xdotool keyup ctrl
sleep 0.8
snap zoomed
parts zoomed
check hscroll zoomed zoom changes "the zoom box shows the new zoom"
check hscroll zoomed top changes "the top ruler follows the zoom"

# The wheel alone scrolls the form down a line.
xdotool click 5
sleep 0.6
snap wheel
parts wheel
check zoomed wheel left changes "the wheel scrolls the form and its left ruler"
check zoomed wheel zoom stays "the wheel alone keeps the zoom"

kill "$APP" 2>/dev/null
APP=
grep -q -e 'ERROR: AddressSanitizer' -e 'runtime error:' "$OUT/designer.err" && fail "sanitizer reports in designer.err"
echo "$FAILURES failures"
[ "$FAILURES" -eq 0 ]
