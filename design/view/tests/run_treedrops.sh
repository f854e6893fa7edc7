#!/bin/sh
# Drives the tree pane on a real X display (Xvfb at 96 dpi, openbox, Qt on
# xcb, real input through xdotool) with a new summary form from the wizard:
# a record-only item inserted in the record tree and dragged onto the form,
# where the kind dialog and the item sheet make it an output item, and
# dragged again, where it is placed a second time as a shared item; then a
# partition of the fixed layout dragged from the group tree onto the form,
# which lays it out. Screenshots of each step stay in the output folder.
#
#   run_treedrops.sh <qivdesign> <sample folder> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DESIGNER=$1
SAMPLE=$2
OUT=$3

. "$(dirname "$0")/../../../platform/tests/realwindow/xdriver.sh"
need_tools "realwindow tree drops" xauth Xvfb xdotool openbox xprop import compare convert
on_display "$0" "$OUT" "$@"
mkdir -p "$OUT"

# The wizard: its defaults, but a summary form (a fixed layout beside the
# preview) in place of the card.
summary_wizard() {
    if ! wait_for "$1" '^modal dialog shown' 100 || ! wait_window "$WIZARD_TITLE" 100; then
        echo "the form wizard did not open"
        exit 1
    fi
    for page in interface paper formtype; do
        next_page $page
    done
    key alt+m
    for page in layout card infochoice assign finish; do
        next_page $page
    done
    key Return
}

# A fresh installation each run: a kept one holds the last run's work files.
rm -rf "$OUT/install"
. "$(dirname "$0")/viewdriver.sh"
WIZARD=summary_wizard
start_designer "realwindow tree drops"

# A drag by the left button in ten steps, with a picture before the release
# (the pauses only space the moves, as a hand does); DRAG_MARK is the
# trace's line before the release.
drag_snap() {
    at "$1" "$2"
    xdotool mousedown 1
    sleep 0.3
    i=1
    while [ "$i" -le 10 ]; do
        xdotool mousemove --sync $((OX + $1 + ($3 - $1) * i / 10)) $((OY + $2 + ($4 - $2) * i / 10))
        sleep 0.08
        i=$((i + 1))
    done
    snap "$5"
    DRAG_MARK=$(mark)
    xdotool mouseup 1
}

# The tree pane's tabs lie above the bottom bars of the screen-filling
# window (which may reach below the screen): partitions, records.
SCREENH=$(xdotool getdisplaygeometry | cut -d' ' -f2)
TABY=$((SCREENH - 60 - OY))
# The first rows of the tree: the root, then its first child.
ROOTY=95
CHILDY=113

# The record tree: a record-only item inserted below the root (menu 133).
click_on 115 "$TABY"
at 700 600
snap record-tree
m=$(mark)
at 70 "$ROOTY"
xdotool click 3
wait_for "$m" '^popup shown' 50 || fail "the right button opens no menu on the record tree"
m=$(mark)
key f
settle "$m" 50
at 700 600
snap_changed record-tree record-inserted tree 0 85 240 60 || fail "the record tree shows no inserted item"
part record-inserted-tree record-inserted 0 85 240 60
# Dragged onto the form: the kind dialog opens; its default, a text item,
# and the item sheet's OK make the output item at the drop point.
part before-drop-form record-inserted 420 220 260 120
m=$(mark)
drag_snap 100 "$CHILDY" 480 275 record-dragging
if wait_for "$m" 'modal dialog shown title="ﾚｺｰﾄﾞのみ項目から出力項目を定義する"' 50; then
    pass "the dropped record-only item opens the kind dialog"
else
    fail "the dropped record-only item opens the kind dialog"
fi
wait_active '^ﾚｺｰﾄﾞのみ項目から出力項目を定義する$' 50
snap kind-dialog
m=$(mark)
key Return
expect "$m" 'modal dialog shown title="テキスト項目"' "the text item's sheet follows" 50
wait_active '^テキスト項目$' 50
snap item-sheet
key Return
wait_for "$m" '^modal dialog ended title="テキスト項目"' 50 && settle "$m" 50
at 700 600
snap_changed record-inserted output-item form 420 220 260 120
snap_changed record-inserted output-item tree 0 85 240 60
part after-drop-form output-item 420 220 260 120
part output-item-tree output-item 0 85 240 60
if differs before-drop-form after-drop-form; then
    pass "the output item stands at the drop point"
else
    fail "the output item stands at the drop point"
fi
if differs record-inserted-tree output-item-tree; then
    pass "the record tree shows the field as an output item"
else
    fail "the record tree shows the field as an output item"
fi

# The field prints now: dragged again, it is offered a shared placement
# (message 1995), which OK makes at the new drop point.
part before-share-form output-item 500 300 200 100
drag_snap 100 "$CHILDY" 560 340 share-dragging
wait_for "$DRAG_MARK" '^message box number=1995' 50 && wait_active '^qivdesign$' 50 ||
    fail "the second drop asks no question about a shared placement"
snap share-question
m=$(mark)
key Return
settle "$m" 50
at 700 600
snap_changed output-item shared-item share 500 300 200 100
part after-share-form shared-item 500 300 200 100
if differs before-share-form after-share-form; then
    pass "OK to the question makes a shared placement at the drop point"
else
    fail "OK to the question makes a shared placement at the drop point"
fi

# The group tree in the fixed layout: RH, not yet laid out, dragged onto
# the form is laid out (its node turns bold).
click_on 45 "$TABY"
click_on 58 69
at 700 600
snap fixed-layout
part fixed-tree fixed-layout 0 85 240 140
drag_snap 75 "$CHILDY" 540 315 partition-dragging
settle "$DRAG_MARK" 50
at 700 600
snap_changed fixed-layout partition-dropped tree 0 85 240 140
snap_changed fixed-layout partition-dropped form 420 220 260 120
part dropped-tree partition-dropped 0 85 240 140
if differs fixed-tree dropped-tree; then
    pass "the dropped partition is laid out in the fixed layout"
else
    fail "the dropped partition is laid out in the fixed layout"
fi
# Laid out, RH shows the output item made above.
part fixed-form fixed-layout 420 220 260 120
part dropped-form partition-dropped 420 220 260 120
if differs fixed-form dropped-form; then
    pass "the laid-out partition shows its item"
else
    fail "the laid-out partition shows its item"
fi

stop_child "$APP"
APP=
sanitizer_faults "$OUT/designer.err" && fail "sanitizer reports in designer.err"
echo "$FAILURES failures"
[ "$FAILURES" -eq 0 ]
