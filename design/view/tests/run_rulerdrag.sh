#!/bin/sh
# Drives the form view on a real X display (Xvfb at 96 dpi, openbox, Qt on
# xcb, real input through xdotool) with the bundled summary form: the right
# button opens the view's context menu on an item, and the page header's
# height is dragged on the left ruler (the ruler posts the command, the view
# takes the pointer); Esc in a second drag leaves the layout as it was.
# Screenshots of each step stay in the output folder.
#
#   run_rulerdrag.sh <qivdesign> <sample folder> <sample forms> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DESIGNER=$1
SAMPLE=$2
FORMS=$3
OUT=$4

. "$(dirname "$0")/../../../platform/tests/realwindow/xdriver.sh"
need_tools "realwindow ruler drag" xauth Xvfb xdotool openbox xprop import compare convert
on_display "$0" "$OUT" "$@"

. "$(dirname "$0")/viewdriver.sh"
# NSUMMARY, the work copy of the summary form, whose partitions can be resized.
start_designer "realwindow ruler drag" "$FORMS" SUMMARY

# The left ruler and the form below the page header's items.
parts() {
    part "$1-left" "$1" 253 106 50 400
    part "$1-form" "$1" 310 190 690 300
}
# A drag of the page header's bottom edge on the left ruler, 120 pixels
# down in steps; "esc" presses Esc before the release. The pauses only space
# the input, as a hand does; the designer took the release once it is idle.
drag_edge() {
    # (A move with --sync to where the pointer already is waits in vain.)
    at 270 190
    at 270 204
    xdotool mousedown 1
    sleep 0.3
    i=1
    while [ "$i" -le 8 ]; do
        xdotool mousemove --sync $((OX + 270)) $((OY + 204 + 15 * i))
        sleep 0.08
        i=$((i + 1))
    done
    snap "$1-moving"
    [ "${2:-}" = esc ] && xdotool key Escape
    r=$(mark)
    xdotool mouseup 1
    settle "$r" 30 || fail "the designer did not come to rest after the drag"
}

snap start
parts start

# The right button on the title opens the one-object menu, owned by the
# main window; Escape closes it.
m=$(mark)
at 486 166
xdotool click 3
expect "$m" '^popup shown' "the right button opens a context menu"
expect "$m" 'popup item index=0 .*text="切り取り(&T)"' "the menu begins with cut"
expect "$m" 'text="ﾌﾟﾛﾊﾟﾃｨ(&I)..."' "a single item's menu ends with its properties"
snap menu
m=$(mark)
xdotool key Escape
settle "$m" 30 || fail "Escape did not close the context menu"
# A click on empty paper clears the selection again.
click_on 600 600

# Moves over the form show the pointer in the position pane.
m=$(mark)
at 600 400
at 620 420
expect "$m" '^status pane=3 text=' "the position pane follows the pointer"

# A press on the edge and a release without a move make the header the
# current partition and change nothing; Esc during a drag changes nothing.
at 270 204
xdotool mousedown 1
sleep 0.3
r=$(mark)
xdotool mouseup 1
settle "$r" 30
snap before-esc
parts before-esc
drag_edge esc-drag esc
snap esc
parts esc
differs before-esc-left esc-left && fail "Esc changed the layout" || pass "Esc leaves the partitions as they were"

# The drag itself: the header grows, the partitions below move down.
drag_edge height
snap_changed esc height left 253 106 50 400
parts height
differs esc-left height-left && pass "the page header grew on the left ruler" || fail "the ruler shows no taller page header"
differs esc-form height-form && pass "the partitions below moved down" || fail "the partitions below did not move"

stop_child "$APP"
APP=
sanitizer_faults "$OUT/designer.err" && fail "sanitizer reports in designer.err"
echo "$FAILURES failures"
[ "$FAILURES" -eq 0 ]
