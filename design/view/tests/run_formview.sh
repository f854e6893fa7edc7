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
need_tools "realwindow form view" xauth Xvfb xdotool openbox xprop import compare convert
on_display "$0" "$OUT" "$@"

. "$(dirname "$0")/viewdriver.sh"
start_designer "realwindow form view"

# The top ruler, the left ruler and the zoom box of the standard toolbar.
parts() {
    part "$1-top" "$1" 310 86 690 17
    part "$1-left" "$1" 253 106 50 550
    part "$1-zoom" "$1" 252 6 55 18
}
# The place of each part: X Y W H.
where() {
    case $1 in
    top) echo 310 86 690 17 ;;
    left) echo 253 106 50 550 ;;
    zoom) echo 252 6 55 18 ;;
    esac
}
# snap_for BEFORE AFTER PART: the screenshot AFTER, taken again until its
# PART differs from BEFORE's (the step's change drawn), then cut in parts.
snap_for() {
    snap_changed "$1" "$2" "$3" $(where "$3")
    parts "$2"
}
# check BEFORE AFTER PART changes|stays WHAT, on the screenshots taken.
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
snap_for start vscroll left
check start vscroll left changes "the left ruler follows the vertical scroll bar"
check start vscroll top stays "the top ruler stays while the form scrolls down"

# The horizontal thumb pulled right: the top ruler follows.
drag 278 675 500 675
snap_for vscroll hscroll top
check vscroll hscroll top changes "the top ruler follows the horizontal scroll bar"
check vscroll hscroll left stays "the left ruler stays while the form scrolls across"

# Ctrl and the wheel down over the form: one zoom step a notch.
# (each notch once the designer took the one before)
at 600 380
xdotool keydown ctrl
w=$(mark)
xdotool click 5
settle "$w" 30
w=$(mark)
xdotool click 5
settle "$w" 30
xdotool keyup ctrl
snap_for hscroll zoomed zoom
snap_for hscroll zoomed top
check hscroll zoomed zoom changes "the zoom box shows the new zoom"
check hscroll zoomed top changes "the top ruler follows the zoom"

# The wheel alone scrolls the form down a line.
w=$(mark)
xdotool click 5
settle "$w" 30
snap_for zoomed wheel left
check zoomed wheel left changes "the wheel scrolls the form and its left ruler"
check zoomed wheel zoom stays "the wheel alone keeps the zoom"

stop_child "$APP"
APP=
grep -q -e 'ERROR: AddressSanitizer' -e 'runtime error:' "$OUT/designer.err" && fail "sanitizer reports in designer.err"
echo "$FAILURES failures"
[ "$FAILURES" -eq 0 ]
