#!/bin/sh
# The whole way in a real window, as a person goes it: on a real X display
# (Xvfb at 96 dpi, openbox, Qt on xcb) and with real input only (xdotool's
# mouse moves, clicks, drags and keys), with an installation of its own as
# design/sample/run-designer.sh makes one:
#   1. the designer on a new name; the wizard makes a list form on A4 with
#      five items of the catalogue;
#   2. editing in the view;
#   3. a summary partition with a control foot and a total; a date item in
#      the page head;
#   4. save, publish, close, restart on the name: the same form;
#   5. the print script's input, break key, sums and control paragraphs set
#      in the data-definition editor, then 500 records printed into the
#      published form with qivprint, the date item with the job's day;
#   6. an overlay made in the designer, attached to the form, printed under
#      the data;
#   7. the designer on a second new name, whose wizard takes a user-defined
#      paper of 100 × 150 mm, which its view and its saved form keep.
# Each step is a function of its own and leaves a screenshot in the output
# folder; a message box that no step expects, or a step whose object cannot
# be seen where it was put, fails the walk. WALK_PENDING names sub-steps
# to leave out (each says so and is skipped); by default none is.
#
#   run_walk.sh <build folder> <designer sample folder> <window helpers folder>
#               <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

BUILD=$1
SAMPLE=$2
HELPERS=$3
OUT=$4
PRINTER=$BUILD/bin/qivprint
# The form information tool: a saved form's attributes as texts.
INFO=$BUILD/bin/qivdocaccess

. "$HELPERS/xdriver.sh"
need_tools "walk" xauth Xvfb xdotool openbox xprop import convert pdftotext pdffonts pdftoppm
on_display "$0" "$OUT" "$@"

LOG=$OUT/trace.log
WAIT_TENTHS=50
REPORT_KIND=trace
: >"$LOG"
export QIV_UI_TRACE="$LOG"
SKIPPED=0

skip() {
    echo "SKIP: $*"
    SKIPPED=$((SKIPPED + 1))
}

# The installation is the one design/sample/run-designer.sh makes, in a
# folder kept over the restart: the program and the converter beside the
# catalogue, and the sample's print script for the new name NWALK, whose
# work files N<name> a save publishes as the form WALK.
ROOT=$OUT/install
FORMS=$ROOT/forms
export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0

start_window_manager walk
APP=
# The designer runs under the script: both end.
stop_app() {
    child_running "$APP" && pkill -P "$APP" 2>/dev/null
    stop_child "$APP"
}
cleanup() {
    [ -n "$APP" ] && stop_app
    stop_child "$WM"
}
trap cleanup EXIT

# ACTION_MARK: the trace's line before the last key, click or release of
# the input helpers; the designer's "idle" after it says it took the input.
ACTION_MARK=0
key() {
    ACTION_MARK=$(mark)
    xdotool key --delay 60 "$@"
    sleep 0.3
}
# Screen points relative to the window whose client origin is WX, WY.
click_in() {
    pointer_to $((WX + $1)) $((WY + $2))
    sleep 0.15
    ACTION_MARK=$(mark)
    xdotool click "${3:-1}"
    sleep 0.35
}
# drag_in FROM_X FROM_Y TO_X TO_Y: pressed, moved in steps, released.
drag_in() {
    pointer_to $((WX + $1)) $((WY + $2))
    sleep 0.15
    xdotool mousedown 1
    for i in 1 2 3 4 5 6; do
        pointer_to $((WX + $1 + ($3 - $1) * i / 6)) $((WY + $2 + ($4 - $2) * i / 6))
        sleep 0.05
    done
    sleep 0.2
    ACTION_MARK=$(mark)
    xdotool mouseup 1
    sleep 0.4
}
# tool_in X Y WHAT: a tool of the main window's bars clicked once the
# designer took the input before (it enables its tools when it is idle),
# then the wait until the tool is armed: the message pane asks for the drag.
tool_in() {
    wait_for "$ACTION_MARK" '^idle' 50 || fail "$3: the designer did not come to rest before its tool was clicked"
    tool_mark=$(mark)
    click_in "$1" "$2"
    wait_for "$tool_mark" '^status pane=0 text=".*ドラッグしてください"' 50 || {
        fail "$3: a click on the tool at $1,$2 did not arm it"
        return 1
    }
}
# The visible window of the designer whose title matches.
window_named() {
    for id in $(xdotool search --onlyvisible --class qivdesign 2>/dev/null); do
        xdotool getwindowname "$id" 2>/dev/null | grep -q -- "$1" && {
            echo "$id"
            return
        }
    done
}
# Takes a window's client origin into WX, WY (and its size into WW, WH).
origin_of() {
    set -- $(geometry_of "$1")
    WX=${1:-0} WY=${2:-0} WW=${3:-0} WH=${4:-0}
}
# ink_share SHOT X Y W H: the share (percent) of a screenshot rectangle
# drawn darker than the paper (grid dots are too few to count).
ink_share() {
    convert "$OUT/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 60% -negate \
        -format '%[fx:int(mean*1000)/10]' info: 2>/dev/null
}
# Steps shot in order: NN-name.png.
STEP_SHOT=0
step_shot() {
    STEP_SHOT=$((STEP_SHOT + 1))
    shot "$(printf '%02d' "$STEP_SHOT")-$1"
    LAST_SHOT=$(printf '%02d' "$STEP_SHOT")-$1
}
# shot_until NAME TENTHS CHECK...: the step's screenshot, taken again until
# CHECK holds on it or the deadline passes (a slow machine draws late); the
# check prints what it measured, left in $seen for the step's message.
reshot_check() {
    shot "$LAST_SHOT"
    "$@"
}
shot_until() {
    name=$1
    tenths=$2
    shift 2
    step_shot "$name"
    wait_until "$tenths" "$* on $LAST_SHOT.png" reshot_check "$@"
}
# boxes_since MARK WHAT: fails on every message box shown since MARK (or
# since BOX_MARK, where a step answered a box it expected).
BOX_MARK=0
boxes_since() {
    from=$1
    [ "$BOX_MARK" -gt "$from" ] && from=$BOX_MARK
    boxes=$(tail -n +$((from + 1)) "$LOG" | grep '^message box' || true)
    if [ -n "$boxes" ]; then
        fail "$2: a message box stood in the way: $(echo "$boxes" | head -n 3 | tr '\n' ' ')"
        # Answer it, so that the walk goes on.
        key Return
    fi
}
app_gone() { ! child_running "$APP"; }
ended() {
    wait_until "${1:-100}" "the designer to end" app_gone || return 1
    wait "$APP"
    STATUS=$?
    APP=
    return 0
}
launch() {
    QIV_DESIGNER_ROOT=$ROOT sh "$SAMPLE/run-designer.sh" "$BUILD" "$1" >>"$OUT/designer.out" 2>>"$OUT/designer.err" &
    APP=$!
}
# A click on the designer's caption, as a person brings a window to the front
# (one click: the maximised window stays as it is).
click_caption() {
    pointer_to 512 9
    xdotool click 1
    sleep 0.3
}
caption_clicked() {
    MAIN=$(main_window)
    click_caption
    active_window "$MAIN"
}
# Waits for the main window with its idle prompt; takes it into MAIN, WX, WY.
designer_up() {
    if ! wait_for "$1" '^status pane=0 text="ﾚﾃﾞｨ"' 150; then
        return 1
    fi
    # The main window is the active one once a click on its caption brought
    # it to the front (while the splash still stands over it, the click may
    # go to the splash: it is given again until the main window is active).
    MAIN=$(main_window)
    wait_until 100 "the main window $MAIN to come to the front" caption_clicked ||
        fail "the designer's main window does not take the keyboard"
    # The designer fills the screen (maximised): its points are the screen's.
    WX=0 WY=0
    return 0
}

# --- 1. the wizard: a list form on A4 with five items of the catalogue ----------------------------------
# The wizard's pages at 96 dpi: points in its client area.
WIZ_NEXT="334 295"
step1_wizard() {
    m=$(mark)
    launch NWALK
    if ! wait_for "$m" '^modal dialog shown' 150 || ! wait_window "$WIZARD_TITLE" 100; then
        fail "1: the wizard did not open for the new name"
        return 1
    fi
    WIZ=$WINDOW
    origin_of "$WIZ"
    step_shot wizard-welcome
    click_in $WIZ_NEXT # the interface: the file interface
    click_in $WIZ_NEXT
    # The paper: A4 chosen from the list, portrait.
    key alt+s
    key Home Down
    sleep 0.3
    step_shot wizard-paper
    click_in $WIZ_NEXT
    # The form type: the summary (list) form, with no control head or foot
    # (step 3 adds its foot by hand): a page head, the details, a page foot.
    key alt+m
    click_in $WIZ_NEXT
    for field in "156 92" "156 141"; do
        pointer_to $((WX + ${field% *})) $((WY + ${field#* }))
        xdotool click --repeat 2 1
        sleep 0.2
        key BackSpace Delete
        xdotool type 0
    done
    sleep 0.3
    step_shot wizard-summary
    click_in $WIZ_NEXT
    # No report head.
    click_in 30 34
    click_in $WIZ_NEXT
    # No item information file: the catalogue.
    click_in $WIZ_NEXT
    sleep 0.5
    # The assignment: the Sales group, each of its five items into the details
    # in record order (a click on the second row, then on the first, selects
    # the first anew; Add moves it into the tree).
    click_in 364 26
    key End Return
    click_in 85 61
    for item in 1 2 3 4 5; do
        click_in 294 99
        click_in 294 81
        click_in 266 211
    done
    sleep 0.3
    step_shot wizard-assigned
    click_in $WIZ_NEXT
    sleep 0.5
    step_shot wizard-finish
    # The finish page: headings for the items, Finish. The main window came
    # up under the wizard, unless it came later and over it.
    WIZ=$(window_named 'ｳｨｻﾞｰﾄﾞ')
    if [ -n "$WIZ" ] && [ "$(xdotool getactivewindow 2>/dev/null)" != "$WIZ" ]; then
        fail "1: the main window came up over the open wizard"
        origin_of "$WIZ"
        pointer_to $((WX + 60)) $((WY - 10))
        xdotool click 1
        sleep 0.5
    fi
    key Return
    if ! designer_up "$m"; then
        fail "1: the designer did not come up after the wizard"
        return 1
    fi
    if ! wait_until 100 "the wizard to close" no_wizard; then
        step_shot wizard-stays
        fail "1: the wizard stays open after Finish"
        return 1
    fi
    # The details row holds the five items under their headings.
    if shot_until form-made 50 details_inked 8; then
        pass "1: the wizard made the form; its details row shows the items ($seen% ink)"
    else
        fail "1: the details row shows no items ($seen% ink where they stand)"
    fi
    boxes_since 0 "1: the wizard"
}
no_wizard() { [ -z "$(window_named "$WIZARD_TITLE")" ]; }
# details_inked SHARE: the details row holds at least SHARE percent of ink.
details_inked() {
    ink=$(ink_share "$LAST_SHOT" 300 360 470 14)
    echo "$ink"
    [ "${ink%.*}" -ge "$1" ]
}

# --- 2. editing in the view ------------------------------------------------------------------------------
# The view at 100 %, as the wizard leaves it: the details row at y 373, the
# date item SDATE from x 692 to 786.
# Sub-steps left out by name (for a look at one part by hand): none by
# default.
PENDING=${WALK_PENDING-""}
pending() {
    case " $PENDING " in
        *" $1 "*)
            skip "$2: $3"
            return 0
            ;;
    esac
    return 1
}

# menu_pick TITLE_X TEXT: opens the menu bar's drop-down whose title stands
# at TITLE_X and clicks its item whose text begins with TEXT, found in the
# screen trace; fails (closing the drop-down) when it is missing or grey.
menu_pick() {
    m=$(mark)
    click_in "$1" 27
    if ! wait_for "$m" '^popup shown' 30; then
        return 1
    fi
    item=$(tail -n +$((m + 1)) "$LOG" | grep '^popup item' | grep -F -- "text=\"$2" | tail -n 1)
    if [ -z "$item" ] || [ "$(value "$item" enabled)" != 1 ]; then
        key Escape
        return 1
    fi
    x=$(value "$item" x) y=$(value "$item" y) w=$(value "$item" w) h=$(value "$item" h)
    click_in $((x + w / 2)) $((y + h / 2))
}
EDIT_MENU=82
# dialog_keyboard TITLE: waits until the dialog just shown is the active
# window, so that keys reach it.
dialog_keyboard() {
    n=0
    while [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" != "$1" ] && [ "$n" -lt 30 ]; do
        n=$((n + 1))
        sleep 0.1
    done
    [ "$n" -lt 30 ] || fail "2: the dialog \"$1\" came up without the keyboard"
}

# The literal tool (the item bar's first button) dragged in the page head
# opens the editor for the title; the page head's partition line tool draws
# a rule under it.
step2_insert() {
    tool_in 20 733 "2: the literal tool" || return
    m=$(mark)
    drag_in 420 170 620 190
    if ! wait_for "$m" '^focus class=Edit id=240 parent=QivFormView' 30; then
        fail "2: the literal tool's drag opened no editor for the title"
        return
    fi
    type_text "売上一覧"
    key Return
    tool_in 307 733 "2: the partition line tool" || return
    drag_in 330 330 780 330
    click_in 700 640
    sleep 0.5
    step_shot inserted
    ink=$(ink_share "$LAST_SHOT" 420 170 80 14)
    [ "${ink%.*}" -ge 5 ] && pass "2: the literal tool put the title 売上一覧 in the page head ($ink% ink)" ||
        fail "2: no title where it was drawn ($ink% ink)"
    ink=$(ink_share "$LAST_SHOT" 340 329 430 3)
    [ "${ink%.*}" -ge 20 ] && pass "2: the partition line tool drew a rule under it ($ink% ink)" ||
        fail "2: no rule where it was drawn ($ink% ink)"
}

step2_move() {
    # With the grid on and its forced alignment, the date item dragged right.
    shot before-move
    before=$(ink_share before-move 800 366 40 14)
    click_in 740 373
    drag_in 740 373 800 373
    sleep 0.4
    step_shot moved
    after=$(ink_share "$LAST_SHOT" 800 366 40 14)
    if [ "${after%.*}" -gt $((${before%.*} + 5)) ]; then
        pass "2: the date item moved right with the grid on ($before% -> $after% ink at its new place)"
    else
        fail "2: the date item did not move where it was dragged ($before% -> $after% ink)"
    fi
}

# The amount's sheet, points from its window's origin: the tabs, the Latin
# face list and the size field of the font page, the floating minus "--,--9"
# of the format page, the area length's recalculation, OK and Cancel.
SHEET_FONT_TAB="99 4" SHEET_FORMAT_TAB="173 4" SHEET_PROPERTY_TAB="42 4"
SHEET_FACE="246 64" SHEET_SIZE="151 106" SHEET_SIGNED="66 152" SHEET_RECALC="132 247"
SHEET_OK="309 349" SHEET_CANCEL="390 349"
# sheet_signed_ok STEP [SHOT]: on the open numeric sheet, the signed format
# of the format page (shot as SHOT), the area length recalculated, then OK;
# false, after a failure, when a message box refused OK (the sheet is
# cancelled) or the sheet stayed open.
sheet_signed_ok() {
    click_in $SHEET_FORMAT_TAB
    click_in $SHEET_SIGNED
    [ -n "${2:-}" ] && step_shot "$2"
    click_in $SHEET_PROPERTY_TAB
    click_in $SHEET_RECALC
    m=$(mark)
    click_in $SHEET_OK
    sleep 0.8
    box=$(line_of "$m" '^message box')
    if [ -n "$box" ]; then
        fail "$1: the sheet refuses OK: $box"
        key Return
        BOX_MARK=$(mark)
        origin_of "$(window_named '数字項目')"
        click_in $SHEET_CANCEL
        WX=0 WY=0
        return 1
    fi
    WX=0 WY=0
    if [ -n "$(window_named '数字項目')" ]; then
        fail "$1: the sheet stays open after OK"
        key Escape
        return 1
    fi
}
SIGNED=0
step2_sheet() {
    # A double click on the amount item opens its property sheet.
    m=$(mark)
    pointer_to 640 373
    xdotool click --repeat 2 --delay 120 1
    if ! wait_for "$m" '^modal dialog shown' 60; then
        fail "2: a double click on the amount opened no sheet"
        return
    fi
    sleep 0.6
    pass "2: a double click on the amount opens its property sheet ($(line_of "$m" '^modal dialog shown' | sed 's/.*title=//'))"
    origin_of "$(window_named '数字項目')"
    # The font page: IPAGothic, 9 points; the format page: the signed format;
    # the area length recalculated for it.
    click_in $SHEET_FONT_TAB
    click_in $SHEET_FACE
    xdotool type --delay 80 IPAG
    key Return
    click_in $SHEET_SIZE
    key End shift+Home BackSpace
    xdotool type 9
    sleep 0.3
    step_shot amount-font
    sheet_signed_ok 2 amount-format || return
    SIGNED=1
    step_shot amount-set
    pass "2: the amount takes IPAGothic, 9 points and a signed format"
}

# The date item, selected where the move left it (x 752 to 848), widened by
# its right handle: its left edge stays, its right one follows the pointer.
step2_resize() {
    click_in 800 373
    drag_in 848 373 896 373
    sleep 0.3
    step_shot resized
    left=$(ink_share "$LAST_SHOT" 750 366 16 14)
    right=$(ink_share "$LAST_SHOT" 884 366 22 14)
    if [ "${left%.*}" -ge 10 ] && [ "${right%.*}" -ge 5 ]; then
        pass "2: the date item's right handle widens it, its left edge staying ($left% ink at the left, $right% at the new right)"
    else
        fail "2: the resize by the right handle ($left% ink at the left edge, $right% at the new right edge)"
    fi
}

# Ctrl+Z puts the moved date item back, Ctrl+Y moves it again.
step2_undo() {
    key ctrl+z
    sleep 0.4
    step_shot move-undone
    back=$(ink_share "$LAST_SHOT" 800 366 40 14)
    key ctrl+y
    sleep 0.4
    step_shot move-redone
    again=$(ink_share "$LAST_SHOT" 800 366 40 14)
    if [ "${back%.*}" -lt 18 ] && [ "${again%.*}" -gt $((${back%.*} + 5)) ]; then
        pass "2: Ctrl+Z puts the date item back and Ctrl+Y moves it again ($back% -> $again% ink at the new place)"
    else
        fail "2: undo and redo of the move ($back% after Ctrl+Z, $again% after Ctrl+Y at the new place)"
    fi
}

# The title and the CODE heading: a click and a Shift+click select both,
# and the automatic alignment ("自動整列") lines their left edges up.
# select_two X: a click on the title (its text at X), a Shift+click on the
# heading.
select_two() {
    click_in 700 640
    click_in "$1" 176
    xdotool keydown shift
    click_in 325 356
    xdotool keyup shift
}
step2_align() {
    select_two 460
    m=$(mark)
    if ! menu_pick $EDIT_MENU "自動配置" || ! wait_for "$m" '^modal dialog shown title="自動整列"' 30; then
        fail "2: Edit > automatic alignment did not open for two items"
        return
    fi
    sleep 0.5
    dialog_keyboard "自動整列"
    # Along on, across off (one of the two stays on), the left edges.
    key alt+h
    key alt+v
    key alt+l
    step_shot align-dialog
    key Return
    sleep 0.6
    click_in 700 640
    step_shot aligned
    ink=$(ink_share "$LAST_SHOT" 309 170 60 14)
    [ "${ink%.*}" -ge 5 ] && pass "2: the title's left edge moved to the CODE heading's ($ink% ink at x 309)" ||
        fail "2: the title did not move to the heading's left edge ($ink% ink at x 309)"
}

# Grouped, a click on the title selects both: the group's frame reaches
# down to the heading, with a handle halfway down its right side; ungrouped,
# the title alone.
group_handle() { ink_share "$LAST_SHOT" 499 261 9 9; }
step2_group() {
    select_two 330
    if ! menu_pick $EDIT_MENU "ｸﾞﾙｰﾌﾟ化"; then
        fail "2: Edit > Group is grey with the two items selected"
        return
    fi
    click_in 700 640
    click_in 330 176
    step_shot grouped
    grouped=$(group_handle)
    if ! menu_pick $EDIT_MENU "ｸﾞﾙｰﾌﾟ解除"; then
        fail "2: Edit > Ungroup is grey with the group selected"
        return
    fi
    click_in 700 640
    click_in 330 176
    step_shot ungrouped
    ungrouped=$(group_handle)
    if [ "${grouped%.*}" -ge 10 ] && [ "${ungrouped%.*}" -lt 5 ]; then
        pass "2: grouped, a click on the title selects both; ungrouped, the title alone ($grouped% -> $ungrouped% ink at the group's handle)"
    else
        fail "2: group and ungroup ($grouped% grouped, $ungrouped% ungrouped at the group's handle)"
    fi
}

# The title copied and pasted (the copy comes at the page head's top-left,
# selected), then dragged to the right.
step2_copy() {
    key ctrl+c
    key ctrl+v
    sleep 0.4
    drag_in 330 150 830 290
    click_in 700 640
    step_shot pasted
    ink=$(ink_share "$LAST_SHOT" 805 285 80 14)
    [ "${ink%.*}" -ge 5 ] && pass "2: Ctrl+C, Ctrl+V and a drag put a copy of the title at the right ($ink% ink)" ||
        fail "2: no copy of the title where it was dragged ($ink% ink)"
}
# The tree pane: DE opened by its button, CODE renamed ITEMCD by a second
# click on its label; the saved print script shows the new name (step 4).
# The tree lists a partition's items in reading order, by the line they
# are read on: the amount, at 9 points once its sheet took them, reads a
# line higher than the others and comes first, CODE second.
RENAMED=0
step2_tree() {
    row=$((188 + 18 * SIGNED))
    click_in 31 168
    sleep 0.4
    shot tree-before
    convert "$OUT/tree-before.png" -crop 150x16+80+$((row - 8)) +repage "$OUT/tree-label-before.png"
    click_in 105 $row
    sleep 0.9
    m=$(mark)
    click_in 105 $row
    if ! wait_for "$m" '^focus class=Edit .*parent=SysTreeView32' 30; then
        fail "2: a second click on the item's label in the tree opened no editor"
        return
    fi
    key ctrl+a
    xdotool type --delay 80 ITEMCD
    key Return
    sleep 0.5
    step_shot tree-renamed
    convert "$OUT/$LAST_SHOT.png" -crop 150x16+80+$((row - 8)) +repage "$OUT/tree-label-after.png"
    diff=$(compare -metric AE "$OUT/tree-label-before.png" "$OUT/tree-label-after.png" null: 2>&1 | cut -d' ' -f1)
    if [ "${diff%.*}" -gt 20 ]; then
        RENAMED=1
        pass "2: the tree pane renames CODE to ITEMCD ($diff pixels of the label changed)"
    else
        fail "2: the tree's label did not change after the rename"
    fi
}

step2_view() {
    # Its own mark: the sub-steps set m for their own waits.
    view_mark=$(mark)
    step2_insert
    step2_move
    step2_undo
    step2_resize
    step2_sheet
    step2_align
    step2_group
    step2_copy
    step2_tree
    step2_textbox_zoom
    boxes_since "$view_mark" "2: editing"
}
. "$(dirname "$0")/walk_textzoom.sh"

# --- 3. a summary partition: a control foot with a total and its break key ---------------------------------
. "$(dirname "$0")/walk_summary.sh"
. "$(dirname "$0")/walk_date.sh"

# --- 4. save, publish, close, restart on the name: the same form -------------------------------------------
exit_designer() {
    click_caption
    m=$(mark)
    key alt+f
    wait_for "$m" '^popup shown' 30
    key x
    ended 150
}
# save_form WHAT: Ctrl+S, then the published form newer than before.
save_form() {
    m=$(mark)
    touch "$OUT/before-save"
    sleep 1.1
    key ctrl+s
    wait_file_newer "$FORMS/WALK.pmd" "$OUT/before-save" 150
    sleep 1.0
    boxes_since "$m" "4: $1"
    [ "$FORMS/WALK.pmd" -nt "$OUT/before-save" ]
}
# restart WHAT: File > Exit with exit code 0, then the designer on the name
# again, with no wizard.
restart() {
    if exit_designer && [ "$STATUS" = 0 ]; then
        pass "4: File > Exit ends the saved designer with exit code 0 ($1)"
    else
        fail "4: the designer did not end after the save (${STATUS:-running})"
        [ -n "$APP" ] && stop_app
        APP=
        return 1
    fi
    m=$(mark)
    launch NWALK
    if ! designer_up "$m"; then
        fail "4: the designer did not open the saved form again"
        return 1
    fi
    if wait_for "$m" '^modal dialog shown' 5; then
        fail "4: the saved form opened a dialog (the wizard?): $(line_of "$m" '^modal dialog shown')"
    fi
    sleep 0.5
}
# The form's part of a screenshot: form-NAME.png.
form_part() { convert "$OUT/$LAST_SHOT.png" -crop 700x560+300+140 +repage "$OUT/form-$1.png"; }
differ() { compare -metric AE "$OUT/form-$1.png" "$OUT/form-$2.png" null: 2>&1 | cut -d' ' -f1; }

# A wizard's alphanumeric and Japanese items load as mixed ones (M where X
# and Ｎ stood): the first reopening shows its items in their places with
# that change, and from then on a save, a restart and a save again give the
# same form, on the screen and byte for byte.
step4_save() {
    # Nothing selected: the screenshots compare the form alone.
    click_in 700 640
    if save_form "the save" && cmp -s "$FORMS/NWALK.pmd" "$FORMS/WALK.pmd" &&
        cmp -s "$FORMS/NWALK.psf" "$FORMS/WALK.psf"; then
        step_shot saved
        pass "4: the save converted and published WALK.pmd and WALK.psf"
    else
        fail "4: the save published nothing ($(ls "$FORMS" | tr '\n' ' '))"
        return 1
    fi
    grep -q '^SDATE' "$FORMS/WALK.qiv" && pass "4: the published print script names the record's items" ||
        fail "4: the print script lacks the items: $(tr '\n' ' ' <"$FORMS/WALK.qiv")"
    if [ "$RENAMED" = 1 ]; then
        # The record's first field, the code, now carries the new name.
        first=$(awk '/^\[/ { body = ($0 ~ /^\[DATA FORMAT\]/); next } body && NF { print $1; exit }' "$FORMS/WALK.qiv")
        [ "$first" = ITEMCD ] && pass "4: the name given in the tree reaches the print script (ITEMCD for the code)" ||
            fail "4: the print script keeps the old name: $(tr '\n' ' ' <"$FORMS/WALK.qiv")"
    fi
    form_part made
    restart "after the first save" || return 1
    step_shot reopened
    form_part reopened
    # The headings, literals, are the same; the items stand where they stood.
    convert "$OUT/form-made.png" -crop 690x12+10+208 +repage "$OUT/form-made-headings.png"
    convert "$OUT/form-reopened.png" -crop 690x12+10+208 +repage "$OUT/form-reopened-headings.png"
    diff=$(compare -metric AE "$OUT/form-made-headings.png" "$OUT/form-reopened-headings.png" null: 2>&1 | cut -d' ' -f1)
    [ "${diff%.*}" -le 20 ] && pass "4: the reopened form shows its headings as they were ($diff pixels differ)" ||
        fail "4: the reopened form's headings differ ($diff pixels; form-made.png, form-reopened.png)"
    ink=$(ink_share "$LAST_SHOT" 300 360 470 14)
    [ "${ink%.*}" -ge 8 ] && pass "4: the reopened form's details row shows its items ($ink% ink)" ||
        fail "4: the reopened form's details row is empty ($ink% ink)"
    save_form "the second save" || fail "4: the second save published nothing"
    mkdir -p "$OUT/second-save"
    cp "$FORMS"/WALK.* "$OUT/second-save/"
    restart "after the second save" || return 1
    step_shot reopened-again
    form_part reopened-again
    diff=$(differ reopened reopened-again)
    [ "${diff%.*}" -le 20 ] && pass "4: the form reopened again looks the same ($diff pixels differ)" ||
        fail "4: the form reopened again looks different ($diff pixels; form-reopened.png, form-reopened-again.png)"
    # An unchanged form may save nothing: the bytes stay the same either way.
    save_form "the third save" || echo "note: 4: the unchanged form's save wrote nothing"
    same=1
    for f in WALK.pmd WALK.psf WALK.qiv; do
        cmp -s "$OUT/second-save/$f" "$FORMS/$f" || {
            same=0
            fail "4: a save after the restart changed $f"
        }
    done
    [ "$same" = 1 ] && pass "4: a save after the restart writes the same bytes (WALK.pmd, WALK.psf, WALK.qiv)"
}

# --- 5. 500 records printed into the published form --------------------------------------------------------
# The records: code, Japanese name, quantity, amount (every seventh negative), date.
records() {
    awk 'BEGIN {
        split("りんご みかん ぶどう なし もも いちご すいか メロン バナナ キウイ", n, " ")
        for (i = 1; i <= 500; i++) {
            a = (i * 1234) % 100000
            if (i % 7 == 0) a = -a
            printf "A%05d,%s%d,%d,%d,2026/12/%02d\n", i, n[i % 10 + 1], i, i % 100 + 1, a, i % 28 + 1
        }
    }'
}
# The print script is made in the designer alone: the data definition
# (walk_summary.sh) sets its input, break key, sums and control paragraphs,
# a save publishes it, and the run names nothing the script names.
step5_print() {
    records >"$OUT/records.csv"
    step5_definitions
    save_form "the save of the data definition" || fail "5: the save after the data definition published nothing"
    cmp -s "$FORMS/NWALK.qiv" "$FORMS/WALK.qiv" && pass "5: the published print script is the work script" ||
        fail "5: the published print script differs from the work script"
    mkdir -p "$OUT/pdf"
    date_print_starts
    if ! "$PRINTER" -assetsdir "$FORMS" -f "$OUT/records.csv" -visualdir "$OUT/pdf" WALK >"$OUT/print.out" 2>&1; then
        fail "5: qivprint failed: $(tr '\n' ' ' <"$OUT/print.out")"
        return 1
    fi
    date_print_ended
    PDF=$OUT/pdf/WALK.pdf
    pages=$(pdfinfo "$PDF" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    pass "5: qivprint printed the 500 records ($(tail -n 1 "$OUT/print.out"))"
    pdftotext -layout "$PDF" "$OUT/walk.txt"
    # Every record's code, once, in order.
    # (pdftotext keeps the items' character pitch as blanks)
    grep -o 'A\( \?[0-9]\)\{5\}' "$OUT/walk.txt" | tr -d ' ' >"$OUT/codes.txt"
    records | cut -d, -f1 >"$OUT/codes-expected.txt"
    if cmp -s "$OUT/codes.txt" "$OUT/codes-expected.txt"; then
        pass "5: every record's code is printed once, in order ($pages pages)"
    else
        fail "5: the printed codes differ from the records ($(wc -l <"$OUT/codes.txt") of 500; codes.txt)"
    fi
    # Every Japanese name.
    tr -d ' ' <"$OUT/walk.txt" >"$OUT/walk-packed.txt"
    missing=$(records | cut -d, -f2 | while read -r name; do grep -q "$name" "$OUT/walk-packed.txt" || echo "$name"; done | head -n 3 | tr '\n' ' ')
    [ -z "$missing" ] && pass "5: every Japanese name is printed" || fail "5: names not printed: $missing"
    # The signs: every seventh amount is negative.
    if [ "$SIGNED" = 1 ]; then
        minus=$(grep -c -- '-[0-9]' "$OUT/walk-packed.txt")
        [ "$minus" -ge 71 ] && pass "5: the negative amounts print their sign ($minus)" ||
            fail "5: only $minus negative amounts show their sign (71 expected)"
    else
        skip "5: the amounts' signs: the amount's signed format could not be set in step 2"
    fi
    pdffonts "$PDF" >"$OUT/fonts.txt" 2>&1
    if awk 'NR > 2 && $(NF-4) != "yes" { bad = 1 } END { exit bad }' "$OUT/fonts.txt" && grep -q 'IPA' "$OUT/fonts.txt"; then
        pass "5: the PDF embeds its fonts ($(awk 'NR > 2 { print $1 }' "$OUT/fonts.txt" | tr '\n' ' '))"
    else
        fail "5: the PDF's fonts: $(tr '\n' ' ' <"$OUT/fonts.txt")"
    fi
    step5_totals
    step5_date_printed
    pdftoppm -r 60 -png -f 1 -l 1 "$PDF" "$OUT/page-first"
    pdftoppm -r 60 -png -f "$pages" -l "$pages" "$PDF" "$OUT/page-last"
}

# --- 6. an overlay made in the designer, printed under the data ------------------------------------------
. "$(dirname "$0")/walk_overlay.sh"

# --- 7. a form on a user-defined paper ---------------------------------------------------------------------
. "$(dirname "$0")/walk_userpaper.sh"

# timed STEP...: runs a step and says how long it took.
timed() {
    started=$(tenths_now)
    "$@"
    took=$?
    echo "time: $1 took $((($(tenths_now) - started) / 10)) s"
    return $took
}
# WALK_UPTO=1 stops after the wizard (with WALK_HOLD, for a look by hand).
timed step1_wizard && [ "${WALK_UPTO:-6}" -gt 1 ] && {
    timed step2_view
    timed step3_summary
    timed step3_date_item
    timed step4_save
    [ -s "$FORMS/WALK.pmd" ] && timed step5_print
    timed step6_overlay
    timed step7_user_paper
}
# WALK_HOLD=SECONDS keeps the designer open at the end, for a look by hand.
[ -n "${WALK_HOLD:-}" ] && sleep "$WALK_HOLD"
[ -n "$APP" ] && exit_designer
if sanitizer_faults "$OUT/designer.err"; then
    fail "the sanitizers reported faults (see designer.err)"
fi
echo "walk: $FAILURES failure(s), $SKIPPED step(s) skipped; trace and screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
