#!/bin/sh
# Drives the form view on a real X display (Xvfb at 96 dpi, openbox, Qt on
# xcb, real input through xdotool) with the sample's new form: a one-line
# number item drawn with the item tool is dragged by its right, bottom and
# bottom-right handles, each drag resizing it with its left and top edges
# in place and each undone from the Edit menu; a drag inside moves it.
# Where the item stands is read from the screenshots: the bounding box of
# its black selection marks. Screenshots of each step stay in the output
# folder.
#
#   run_resize.sh <qivdesign> <sample folder> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DESIGNER=$1
SAMPLE=$2
OUT=$3

. "$(dirname "$0")/../../../platform/tests/realwindow/xdriver.sh"
need_tools "realwindow resize" xauth Xvfb xdotool openbox xprop import compare convert
on_display "$0" "$OUT" "$@"

. "$(dirname "$0")/viewdriver.sh"
start_designer "realwindow resize"

# marks SHOT: "left top right bottom" of the black pixels (the selection
# marks) in the form area around the item, window coordinates, the right
# and bottom ones inclusive.
marks() {
    box=$(convert "$OUT/$1.png" -crop 500x200+350+150 +repage -colorspace gray -threshold 25% -negate \
        -format '%@' info:)
    echo "$box" | awk -F'[x+]' '{ print $3 + 350, $4 + 150, $3 + 350 + $1 - 1, $4 + 150 + $2 - 1 }'
}
# undo: the standard bar's undo button, once the designer took the click.
undo() { click_on 205 13; }
# snap_marks NAME [NOT]: the screenshot NAME with the pointer out of the
# way, taken again until it shows the selection marks (other ones than NOT:
# the step's change drawn) or the deadline passes.
marks_now() {
    snap "$1"
    now=$(marks "$1")
    echo "$now"
    [ -n "$now" ] && [ "$now" != "${2:-}" ]
}
snap_marks() {
    at 700 500
    wait_until 30 "selection marks in $1.png${2:+ other than $2}" marks_now "$1" "${2:-}"
}
marks_back() {
    marks_now "$1"
    [ "$(marks "$1")" = "$L $T $R $B" ]
}
# side OLD NEW same|grows: whether an edge stayed or moved out.
side() { [ "$3" = same ] && [ "$2" -eq "$1" ] || { [ "$3" = grows ] && [ "$2" -gt "$1" ]; }; }

# The number tool of the item bar and a drag across the form: a number
# item one line high, selected.
click_on 43 695
drag 400 200 620 215
snap_marks drawn
set -- $(marks drawn)
L=$1 T=$2 R=$3 B=$4
echo "the item's marks: $L,$T - $R,$B"
[ $((B - T)) -le 18 ] && pass "the drawn item is one line high ($((B - T + 1)) pixels)" ||
    fail "the drawn item is $((B - T + 1)) pixels high: not a one-line item"
MID_Y=$(((T + B) / 2)) MID_X=$(((L + R) / 2))

# resized NAME X Y DX DY RIGHT BOTTOM: a drag from the point by the offset;
# the marks keep their left and top, the right and bottom edges stay or
# grow as asked; the undo puts them back.
resized() {
    drag "$2" "$3" $(($2 + $4)) $(($3 + $5))
    snap_marks "$1" "$L $T $R $B"
    set -- "$1" $(marks "$1") "$6" "$7"
    if side "$L" "$2" same && side "$T" "$3" same && side "$R" "$4" "$6" && side "$B" "$5" "$7"; then
        pass "the $1 handle resizes the item to $2,$3 - $4,$5, its left and top edges staying"
    else
        fail "the $1 handle made $2,$3 - $4,$5 of $L,$T - $R,$B (right edge wanted $6, bottom $7)"
    fi
    undo
    wait_until 30 "the marks back at $L $T $R $B in $1-undone.png" marks_back "$1-undone"
    [ "$(marks "$1-undone")" = "$L $T $R $B" ] && pass "undo takes the $1 resize back" ||
        fail "after the undo of the $1 resize the marks stand at $(marks "$1-undone")"
}

resized right "$R" "$MID_Y" 30 0 grows same
resized bottom "$MID_X" "$B" 0 20 same grows
resized bottom-right "$R" "$B" 30 20 grows grows

# Inside, three handle widths left of the right edge: the item moves, its
# size stays.
drag $((R - 18)) "$MID_Y" $((R + 22)) "$MID_Y"
snap_marks moved "$L $T $R $B"
set -- $(marks moved)
[ "$1" -gt "$L" ] && [ $(($3 - $1)) = $((R - L)) ] && [ $(($4 - $2)) = $((B - T)) ] &&
    pass "a drag inside moves the item to $1,$2 - $3,$4, its size staying" ||
    fail "a drag inside made $1,$2 - $3,$4 of $L,$T - $R,$B"

[ -z "$(xdotool search --onlyvisible --name '^qivdesign$' 2>/dev/null)" ] && pass "no message box while resizing" ||
    fail "a message box was left open while resizing"
[ -n "${EXPLORE:-}" ] && sleep "$EXPLORE"
stop_child "$APP"
APP=
sanitizer_faults "$OUT/designer.err" && fail "sanitizer reports in designer.err"
echo "$FAILURES failures"
[ "$FAILURES" -eq 0 ]
