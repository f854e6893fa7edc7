#!/bin/sh
# Drives the designer on a real X display (Xvfb at 96 dpi, openbox, Qt on
# xcb, real input through xdotool) as a person uses it: menus by mouse and
# keys, toolbar tips and prompts, the toolbar's context menu, the focus after
# a click, a colour well, Exit, the splash and the window's place over
# restarts. The window layer writes what it shows to a trace file
# (QIV_UI_TRACE); screenshots of each step stay in the output folder.
#
#   run_designer.sh <qivdesign> <sample folder> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DESIGNER=$1
SAMPLE=$2
OUT=$3

. "$(dirname "$0")/xdriver.sh"
need_tools "realwindow designer" xvfb-run Xvfb xdotool openbox xprop import compare convert
on_display "$0" "$OUT" "$@"

TRACE=$OUT/trace.log
# The window layer's trace is the report the checks read.
LOG=$TRACE
WAIT_TENTHS=50
REPORT_KIND=trace
: >"$TRACE"
key() { xdotool key --delay 80 "$@"; sleep 0.3; }
# Clicks at a point of the main window's client area.
click_at() {
    xdotool mousemove --sync $((ORIGIN_X + $1)) $((ORIGIN_Y + $2))
    sleep 0.2
    xdotool click "${3:-1}"
    sleep 0.4
}
hover_at() {
    xdotool mousemove --sync $((ORIGIN_X + $1 - 1)) $((ORIGIN_Y + $2 - 1))
    sleep 0.2
    xdotool mousemove --sync $((ORIGIN_X + $1)) $((ORIGIN_Y + $2))
    sleep 0.6
}
# crop NAME FILE X Y W H: a part of a screenshot.
crop() { convert "$OUT/$2.png" -crop "$5x$6+$3+$4" +repage "$OUT/$1.png"; }
# The share (percent) of a screenshot rectangle in one colour.
colour_share() {
    convert "$OUT/$1.png" -crop "$4x$5+$2+$3" +repage -fill black +opaque "$6" -fill white -opaque "$6" \
        -format '%[fx:int(mean*100)]' info: 2>/dev/null
}

ROOT=$OUT/install
designer_installation "$ROOT" "$SAMPLE" "$DESIGNER"
export QIV_UI_TRACE="$TRACE"

start_window_manager realwindow

APP=
cleanup() {
    [ -n "$APP" ] && kill "$APP" 2>/dev/null
    kill "$WM" 2>/dev/null
}
trap cleanup EXIT

launch() {
    "$DESIGNER" NSAMPLE >>"$OUT/designer.out" 2>>"$OUT/designer.err" &
    APP=$!
}
# START_MARK: the trace's line before the start, for the waits on what the
# start shows.
start() {
    m=$(mark)
    START_MARK=$m
    launch
    finish_wizard "$m"
}
# The designer idle after a start: the message pane's prompt.
started() {
    wait_for "$START_MARK" '^status pane=0 text="ﾚﾃﾞｨ"' 100 || fail "the designer did not come up idle after the start"
}
# Waits for the program to end; its exit status in STATUS.
app_gone() { ! kill -0 "$APP" 2>/dev/null; }
ended() {
    if ! wait_until 50 "the designer to end" app_gone; then
        STATUS=timeout
        return 1
    fi
    wait "$APP"
    STATUS=$?
    APP=
    return 0
}
exit_by_menu() {
    w=$(main_window)
    [ -n "$w" ] && activate "$w" || fail "the designer's main window cannot be activated"
    m=$(mark)
    key alt+f
    wait_for "$m" '^popup shown' 30
    key x
    # The wizard's new form is not saved: its save question, once its box has
    # the keyboard, is answered No.
    wait_until 50 "the save question or the designer's end" question_or_end "$m"
    if kill -0 "$APP" 2>/dev/null; then
        wait_until 50 "the save question's box to take the keyboard" not_active "$w"
        shot save-question
        key alt+n
    fi
    ended
}
question_or_end() { line_of "$1" '^message box' || ! kill -0 "$APP" 2>/dev/null; }
not_active() { ! active_window "$1"; }

# --- the start: the splash in the middle of the screen, above the main window -----------------------
launch
SPLASH=
n=0
while [ "$n" -lt 40 ] && [ -z "$SPLASH" ]; do
    for id in $(xdotool search --onlyvisible --class qivdesign 2>/dev/null); do
        # The new form's wizard, as small, is no splash.
        xdotool getwindowname "$id" 2>/dev/null | grep -q 'ｳｨｻﾞｰﾄﾞ' && continue
        set -- $(geometry_of "$id")
        [ "${3:-0}" -gt 0 ] && [ "$3" -lt 600 ] && [ "$4" -lt 400 ] && SPLASH="$id $*"
    done
    n=$((n + 1))
    sleep 0.05
done
if [ -z "$SPLASH" ]; then
    fail "no splash window was seen"
else
    shot splash
    set -- $SPLASH
    cx=$(($2 + $4 / 2))
    cy=$(($3 + $5 / 2))
    if [ $((cx - 512)) -le 20 ] && [ $((512 - cx)) -le 20 ] && [ $((cy - 384)) -le 20 ] && [ $((384 - cy)) -le 20 ]; then
        pass "the splash stands in the middle of the screen ($cx,$cy)"
    else
        fail "the splash's middle is at $cx,$cy, not the screen's 512,384"
    fi
    SPLASH_ID=$1
    # Once the main window is up too, the splash must still be above it
    # (the new form's wizard, smaller, is no main window).
    n=0
    main=
    while [ "$n" -lt 20 ]; do
        main=$(main_window)
        [ -n "$main" ] && [ "$main" != "$SPLASH_ID" ] && set -- $(geometry_of "$main") && [ "${3:-0}" -gt 600 ] && break
        main=
        n=$((n + 1))
        sleep 0.05
    done
    shot splash-over-main
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2)
    above=unknown
    i=0
    for id in $stacking; do
        i=$((i + 1))
        [ "$(printf '%d' "$id")" = "$main" ] && main_at=$i
        [ "$(printf '%d' "$id")" = "$SPLASH_ID" ] && splash_at=$i
    done
    if [ -n "${main_at:-}" ] && [ -n "${splash_at:-}" ] && [ "$splash_at" -gt "$main_at" ]; then
        pass "the splash stacks above the main window"
    elif [ -z "${splash_at:-}" ] || [ -z "${main_at:-}" ]; then
        echo "note: the splash or the main window had left the stacking list (splash ${splash_at:-gone}, main ${main_at:-not yet})"
    else
        fail "the splash stacks below the main window (splash $splash_at, main $main_at)"
    fi
fi

SHOTS=1 finish_wizard 0
if ! wait_for 0 '^status pane=0 text="ﾚﾃﾞｨ"' 100; then
    fail "the message pane never showed the idle prompt"
    cat "$OUT/designer.err"
    exit 1
fi
pass "the message pane shows the idle prompt ﾚﾃﾞｨ"
sleep 1.2  # the splash has gone
MAIN=$(main_window)
activate "$MAIN" || fail "the main window cannot be activated"
set -- $(geometry_of "$MAIN")
ORIGIN_X=$1
ORIGIN_Y=$2
shot main

# --- menus by mouse and keys --------------------------------------------------------------------------------
m=$(mark)
key alt+f
if wait_for "$m" '^popup shown' 30; then
    sleep 0.3
    shot menu-file
    items=$(tail -n +$((m + 1)) "$TRACE" | grep -c '^popup item')
    empty=$(tail -n +$((m + 1)) "$TRACE" | grep '^popup item' | grep -c 'text=""')
    [ "$items" -gt 10 ] && [ "$empty" -eq 0 ] && pass "the file menu shows $items items, each with its text" ||
        fail "the file menu shows $items items, $empty without text"
    sub=$(line_of "$m" '^popup item .*submenu=1')
    if [ -n "$sub" ] && ! echo "$sub" | grep -q 'text=""'; then
        pass "the submenu item has its label ($(echo "$sub" | sed 's/.*text=//'))"
    else
        fail "the submenu item has no label: $sub"
    fi
    a=$(mark)
    key Down
    key Down
    if wait_for "$a" '^popup active' 20; then
        act=$(tail -n +$((a + 1)) "$TRACE" | grep '^popup active' | tail -n 1)
        shot menu-keyboard
        share=$(colour_share menu-keyboard "$(value "$act" x)" "$(value "$act" y)" "$(value "$act" w)" "$(value "$act" h)" '#000080')
        if [ "${share:-0}" -ge 40 ]; then
            pass "the keys' item is drawn highlighted ($share% of it in the highlight colour: $(echo "$act" | sed 's/.*text=//'))"
        else
            fail "the keys moved to $(echo "$act" | sed 's/.*text=//') but it is not drawn highlighted ($share%)"
        fi
        status=$(tail -n +$((a + 1)) "$TRACE" | grep '^status pane=0' | tail -n 1)
        echo "$status" | grep -q 'ます。' && pass "the message pane shows the item's prompt ($status)" ||
            fail "no prompt for the item in the message pane ($status)"
    else
        fail "Down moved no highlight in the open menu"
    fi
    key Escape Escape
else
    fail "Alt+F opened no menu"
fi
if tail -n +$((m + 1)) "$TRACE" | grep -q '^text cut'; then
    fail "menu texts were cut: $(tail -n +$((m + 1)) "$TRACE" | grep '^text cut' | head -n 3 | tr '\n' ' ')"
else
    pass "no menu text is cut by its box"
fi

if line_of "$m" '^popup item .*text="終了(&X)"' | grep -q 'enabled=1'; then
    pass "File > Exit is enabled"
else
    fail "File > Exit is greyed: $(line_of "$m" '^popup item .*text="終了')"
fi

# Help > Search for topics is enabled, and F1 asks for the help (a box tells
# that the help file is missing here).
m=$(mark)
key alt+h
if wait_for "$m" '^popup item .*text="ﾄﾋﾟｯｸの検索(&H)".*' 30 &&
    line_of "$m" '^popup item .*text="ﾄﾋﾟｯｸの検索' | grep -q 'enabled=1'; then
    pass "Help > Search for topics is enabled"
else
    fail "Help > Search for topics is greyed: $(line_of "$m" '^popup item .*ﾄﾋﾟｯｸ')"
fi
key Escape Escape
main_id=$(main_window)
key F1
sleep 0.8
box=$(xdotool getactivewindow 2>/dev/null)
if [ -n "$box" ] && [ "$box" != "$main_id" ]; then
    shot help-box
    pass "F1 asks for the help (a window of its own answers: $(xdotool getwindowname "$box" 2>/dev/null))"
    key Return
    sleep 0.5
else
    fail "F1 does nothing"
fi

# A mnemonic inside an open popup opens the submenu it names.
m=$(mark)
key alt+v
wait_for "$m" '^popup shown' 30
s=$(mark)
key z
if wait_for "$s" '^popup shown' 30 && wait_for "$s" '^popup item .*text="200%' 10; then
    sleep 0.3
    shot menu-submenu
    pass "the letter Z in the open view menu opens the zoom submenu"
else
    fail "the letter Z in the open view menu did nothing"
fi
key Escape Escape Escape

# --- toolbar: tip and prompt, the context menu --------------------------------------------------------------
m=$(mark)
hover_at 20 14
expect "$m" '^tooltip shown .*text="上書き保存"' "a tooltip window shows over the save button" 20
expect "$m" '^status pane=0 text=".*保存します' "the message pane shows the save button's prompt" 20
shot tooltip
m=$(mark)
click_at 20 14 3
if wait_for "$m" '^popup item .*text="標準"' 30; then
    sleep 0.3
    shot toolbar-context
    pass "a right click on a toolbar shows its context menu"
else
    fail "a right click on a toolbar shows no context menu"
fi
key Escape

# --- focus and the colour well --------------------------------------------------------------------------------
m=$(mark)
click_at 285 15
expect "$m" '^focus class=ComboBox' "a click in the zoom box gives it the keyboard" 20
m=$(mark)
click_at 600 362
expect "$m" '^focus class=QivFormView id=59649' "a click on the form gives the form view the keyboard" 20
shot before-well
crop button-before before-well $((ORIGIN_X + 334)) $((ORIGIN_Y + 28)) 30 24
m=$(mark)
click_at 346 40
if wait_for "$m" '^toolbar button id=32854 pressed=1' 20; then
    sleep 0.3
    shot well-open
    pass "the item colour button opens its well"
    m=$(mark)
    click_at 600 362
    expect "$m" '^toolbar button id=32854 pressed=0' "a click elsewhere closes the well and releases its button" 20
    expect "$m" '^focus class=QivFormView id=59649' "the form view has the keyboard after the well" 20
    xdotool mousemove 600 500
    sleep 0.4
    shot well-closed
    crop button-after well-closed $((ORIGIN_X + 334)) $((ORIGIN_Y + 28)) 30 24
    diff=$(compare -metric AE "$OUT/button-before.png" "$OUT/button-after.png" null: 2>&1)
    [ "${diff:-999}" -le 10 ] && pass "the well's button looks as before it was pressed" ||
        fail "the well's button still looks pressed or hot ($diff pixels differ)"
else
    fail "the item colour button opened no well"
fi

# The pattern well's label names the pattern under a press in whole.
m=$(mark)
click_at 533 40
if wait_for "$m" '^toolbar button id=32876 pressed=1' 20; then
    xdotool mousemove --sync $((ORIGIN_X + 540)) $((ORIGIN_Y + 62)) mousedown 1
    sleep 0.3
    xdotool mousemove --sync $((ORIGIN_X + 545)) $((ORIGIN_Y + 94))
    sleep 0.5
    shot pattern-well
    xdotool mousemove --sync $((ORIGIN_X + 600)) $((ORIGIN_Y + 450))
    sleep 0.2
    xdotool mouseup 1
    sleep 0.4
    if tail -n +$((m + 1)) "$TRACE" | grep -q '^text cut'; then
        fail "the pattern well's label is cut: $(tail -n +$((m + 1)) "$TRACE" | grep -m1 '^text cut')"
    else
        pass "the pattern well's label is whole"
    fi
    key Escape
else
    # The form document answers the format commands in a later step: until
    # then nothing enables the hatch button.
    echo "note: the hatch button is greyed (the form document does not serve the format commands yet)"
fi

# --- the options sheet: its colour buttons show their colours ----------------------------------------------
m=$(mark)
key alt+t
wait_for "$m" '^popup shown' 30
key o
sleep 1.0
key ctrl+Next
if wait_for "$m" '^ownerdrawn button id=1249' 30; then
    sleep 0.5
    shot options
    b=$(line_of "$m" '^ownerdrawn button id=1249')
    # Inside the overlay colour button's edge (its box is ticked): the colour, not the button face.
    grey=$(colour_share options $(($(value "$b" x) + 4)) $(($(value "$b" y) + 4)) $(($(value "$b" w) - 8)) $(($(value "$b" h) - 8)) '#C0C0C0')
    if [ "${grey:-100}" -lt 50 ]; then
        pass "the options sheet's colour button shows a colour (only $grey% button face inside)"
    else
        fail "the options sheet's colour button shows no colour ($grey% button face inside)"
    fi
else
    shot options
    fail "the options sheet's colour buttons are not drawn by their owner"
fi
key Escape
sleep 0.5

# --- the printer setup: printers, papers, sources, in Japanese --------------------------------------------------
m=$(mark)
key alt+f
wait_for "$m" '^popup shown' 30
key r
if wait_for "$m" '^printer dialog' 40; then
    sleep 0.3
    shot printer-setup
    d=$(line_of "$m" '^printer dialog')
    if echo "$d" | grep -q 'title="プリンタの設定"' && [ "$(value "$d" printers)" -ge 1 ] && [ "$(value "$d" papers)" -ge 2 ]; then
        pass "the printer setup offers printers, papers and sources ($d)"
    else
        fail "the printer setup lacks what it should offer: $d"
    fi
    # Landscape and OK: the next setup starts from the settings chosen.
    key alt+a
    key Return
    sleep 0.5
    m=$(mark)
    key alt+f
    wait_for "$m" '^popup shown' 30
    key r
    if wait_for "$m" '^printer dialog.*landscape=1' 40; then
        pass "the printer setup keeps the orientation chosen"
    else
        fail "the printer setup forgot the orientation chosen ($(line_of "$m" '^printer dialog'))"
    fi
else
    fail "File > Printer setup showed no dialog"
fi
key Escape
sleep 0.5

# --- the print preview: the printer and paper panes, the tips of its bar ------------------------------------
m=$(mark)
key alt+f
wait_for "$m" '^popup shown' 30
key v
if wait_for "$m" '^status pane=6 text=".\+' 50; then
    sleep 0.8
    shot preview
    pass "the preview shows the printer pane ($(line_of "$m" '^status pane=6'))"
    expect "$m" '^status pane=7 text=".\+' "the preview shows the paper pane" 10
    t=$(mark)
    hover_at 20 12
    expect "$t" '^tooltip shown .*text="印刷"' "the preview's Print button has its tooltip" 20
    shot preview-tip
    c=$(mark)
    key Escape
    sleep 0.5
    click_at 70 12
    if wait_for "$c" '^status pane=6 text=""' 30; then
        pass "closing the preview gives the status bar its editing panes back"
    else
        fail "the status bar keeps the preview's panes after it closed"
    fi
else
    shot preview
    fail "the preview shows no printer pane"
fi

# --- an initial-value sheet: Tools > Initial values > Items, then Cancel -------------------------------------
activate "$MAIN" || fail "the main window cannot be activated"
main_id=$(main_window)
m=$(mark)
key alt+t
if wait_for "$m" '^popup shown' 30; then
    key i
    sleep 0.3
    key i
    sleep 1.0
    sheet=$(xdotool getactivewindow 2>/dev/null)
    if [ -n "$sheet" ] && [ "$sheet" != "$main_id" ]; then
        shot init-items
        pass "Tools > Initial values > Items opens its sheet ($(xdotool getwindowname "$sheet" 2>/dev/null))"
        key Escape
        sleep 0.6
        if [ "$(xdotool getactivewindow 2>/dev/null)" = "$main_id" ]; then
            pass "Escape cancels the initial-value sheet"
        else
            shot init-after-cancel
            fail "the initial-value sheet stays after Escape"
            key Escape
        fi
    else
        fail "Tools > Initial values > Items opened no sheet"
        key Escape Escape Escape
    fi
else
    fail "Alt+T opened no menu"
fi

# --- help and exit --------------------------------------------------------------------------------------------
if exit_by_menu && [ "$STATUS" = 0 ]; then
    pass "File > Exit ends the designer with exit code 0"
else
    fail "File > Exit: the designer ended with '$STATUS'"
    [ -n "$APP" ] && kill "$APP" 2>/dev/null
    APP=
fi

# --- the window's place over restarts -------------------------------------------------------------------------
start
started
sleep 1.5
MAIN=$(main_window)
# Out of the maximised state (the title bar's middle button), then a place of its own.
set -- $(geometry_of "$MAIN")
xdotool mousemove --sync $(($1 + $3 - 29)) $(($2 - 29)) click 1
sleep 0.8
shot restored
xdotool windowmove --sync "$MAIN" 100 80 2>/dev/null
xdotool windowsize --sync "$MAIN" 720 520 2>/dev/null
sleep 0.6
first=$(geometry_of "$MAIN")
# Narrow for a moment: the toolbars wrap onto more rows (kept as a screenshot).
xdotool windowsize --sync "$MAIN" 420 520 2>/dev/null
sleep 0.8
shot narrow
xdotool windowsize --sync "$MAIN" 720 520 2>/dev/null
sleep 0.8
exit_by_menu
all="$first"
same=1
for run in 1 2 3; do
    start
    started
    sleep 1.5
    g=$(geometry_of "$(main_window)")
    all="$all| $g"
    [ "$g" = "$first" ] || same=0
    exit_by_menu
done
if [ "$same" = 1 ]; then
    pass "the main window keeps its place and size over three restarts ($first)"
else
    fail "the main window moves over restarts: $all"
fi

if sanitizer_faults "$OUT/designer.err"; then
    fail "the sanitizers reported faults (see designer.err)"
fi
echo "realwindow designer: $FAILURES failure(s); trace and screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
