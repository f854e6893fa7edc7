#!/bin/sh
# Drives the form view's mouse editing on a real X display (Xvfb at 96 dpi,
# openbox, Qt on xcb, real input through xdotool) with the sample's new form:
# an item drawn with an insert tool, a multiple selection dragged past the
# view's lower edge so that the view scrolls while it tracks, and a Ctrl-drag
# that copies an item. Screenshots of each step stay in the output folder.
#
#   run_insert.sh <qivdesign> <sample folder> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DESIGNER=$1
SAMPLE=$2
OUT=$3

. "$(dirname "$0")/../../../platform/tests/realwindow/xdriver.sh"
need_tools "realwindow insert" xauth Xvfb xdotool openbox xprop import compare convert
on_display "$0" "$OUT" "$@"

. "$(dirname "$0")/viewdriver.sh"
start_designer "realwindow insert"

# check BEFORE AFTER NAME X Y W H changes|stays TEXT: a change is waited
# for, the screenshot AFTER taken again until the part differs (a slow
# machine draws late).
region_changed() {
    snap "$2"
    part "$1-$3" "$1" "$4" "$5" "$6" "$7"
    part "$2-$3" "$2" "$4" "$5" "$6" "$7"
    differs "$1-$3" "$2-$3"
}
check() {
    [ "$8" = changes ] && wait_until 30 "the part $3 of $2.png to differ from $1.png" region_changed "$@"
    part "$1-$3" "$1" "$4" "$5" "$6" "$7"
    part "$2-$3" "$2" "$4" "$5" "$6" "$7"
    if differs "$1-$3" "$2-$3"; then
        [ "$8" = changes ] && pass "$9" || fail "$9"
    else
        [ "$8" = stays ] && pass "$9" || fail "$9"
    fi
}
snap start

# The number tool of the item bar, then a drag across the form: the item
# appears, selected, and the item tree shows it. A second one below it.
tool() { click_on "$1" "$2"; }
tool 43 695
drag 400 200 620 215
snap drawn
check start drawn row1 396 196 230 24 changes "the number tool draws an item where it was dragged"
check start drawn tree 40 104 180 20 changes "the item tree shows the new item"
tool 43 695
drag 400 300 620 315
snap drawn2
check drawn drawn2 row2 396 296 230 24 changes "the tool draws once more after it was armed again"

# The first item pressed and dragged down with Ctrl: a copy of it lands
# below, the item stays.
# (a press on an item is tracked in a loop of the view's own, which ends
# with no "idle": the drag after it comes in its order; the click goes a
# dozen pixels beside the drag's start, too far for the press after it to
# make a double click)
at 488 208
xdotool click 1
drag 500 208 500 408 ctrl
snap copied
check drawn2 copied row3 396 396 230 24 changes "a Ctrl-drag puts a copy where it was dropped"
check drawn2 copied source 440 198 180 16 stays "the Ctrl-dragged item stays where it was"

# A rubber band over the three, then the selection dragged below the
# view's lower edge and held there: the view scrolls while it tracks and
# the selection lands further down the page.
drag 360 180 680 440
snap selected
check copied selected frame 355 176 10 10 changes "the rubber band frames the three items"
# While the view scrolls, the outline under the pointer is the only one: no
# edges of earlier steps stay behind between it and the old frame. The view
# scrolls as long as the button is held: the picture is taken, and the button
# released, once the pointer stands 9 inches down the page (the message
# pane's position): the old frame has scrolled out of the part looked at,
# and the selection still lands on the paper (the pauses only space the
# moves).
page_y() {
    tail -n +$(($1 + 1)) "$LOG" | grep '^status pane=3 text=' | sed -n 's/.* \([0-9.]*\) In\."$/\1/p' | sort -n | tail -n 1
}
pointer_low() {
    y=$(page_y "$HOLD_MARK")
    echo "the pointer ${y:-nowhere} inches down the page"
    awk -v y="${y:-0}" 'BEGIN { exit !(y >= 9) }'
}
at 500 308
HOLD_MARK=$(mark)
xdotool mousedown 1
sleep 0.2
for y in 360 420 480 540 600 660 700 720; do
    xdotool mousemove --sync $((OX + 500)) $((OY + y))
    sleep 0.05
done
wait_until 30 "the view to scroll the pointer 9 inches down the page" pointer_low ||
    fail "the view did not scroll while the selection was dragged below it"
snap holding
xdotool mouseup 1
# (the part ends 40 pixels, one step of the scrolling, above the outline:
# a picture taken between a step and the outline's redraw shows the outline
# a step higher)
part holding-trail holding 420 260 180 280
dark=$(convert "$OUT/holding-trail.png" -colorspace Gray -threshold 30% -negate -format "%[fx:round(mean*w*h)]" info:)
[ "$dark" -eq 0 ] && pass "the scrolling track leaves no trail" || fail "the scrolling track leaves $dark dark pixels behind"
snap scrolled
check selected scrolled left 286 106 18 550 changes "the view scrolled down while the selection was dragged"
check selected scrolled vbar 1008 100 16 560 changes "the vertical scroll bar followed"
check selected scrolled rows 396 196 230 220 changes "the items left their old place"
check selected scrolled landed 396 600 230 60 changes "the selection landed at the bottom of the view"
# A refusal would have left its box, titled with the program's name alone.
[ -z "$(xdotool search --onlyvisible --name '^qivdesign$' 2>/dev/null)" ] && pass "no message box while editing" ||
    fail "a message box was left open while editing"
[ -n "${EXPLORE2:-}" ] && exit 0

stop_child "$APP"
APP=
sanitizer_faults "$OUT/designer.err" && fail "sanitizer reports in designer.err"
echo "$FAILURES failures"
[ "$FAILURES" -eq 0 ]
