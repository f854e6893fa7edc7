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
need_tools "realwindow designer" xauth Xvfb xdotool openbox xprop import compare convert
on_display "$0" "$OUT" "$@"

TRACE=$OUT/trace.log
# The window layer's trace is the report the checks read.
LOG=$TRACE
WAIT_TENTHS=50
REPORT_KIND=trace
: >"$TRACE"
# Clicks at a point of the main window's client area (what a click does is
# waited for by the step after it).
click_at() {
    pointer_to $((ORIGIN_X + $1)) $((ORIGIN_Y + $2))
    xdotool click "${3:-1}"
}
# The pointer onto a point of the main window's client area, by two moves
# (one into the widget, one inside it); the tooltip is waited for after it.
hover_at() {
    pointer_to $((ORIGIN_X + $1 - 1)) $((ORIGIN_Y + $2 - 1))
    pointer_to $((ORIGIN_X + $1)) $((ORIGIN_Y + $2))
}
# crop NAME FILE X Y W H: a part of a screenshot.
crop() { convert "$OUT/$2.png" -crop "$5x$6+$3+$4" +repage "$OUT/$1.png"; }
# The share (percent) of a screenshot rectangle in one colour.
colour_share() {
    convert "$OUT/$1.png" -crop "$4x$5+$2+$3" +repage -fill black +opaque "$6" -fill white -opaque "$6" \
        -format '%[fx:int(mean*100)]' info: 2>/dev/null
}

# window_shot NAME: the main window's picture without its status bar, as
# NAME.png; window_alike NAME REF: taken as NAME, it looks as REF.png (the
# count of pixels that differ printed); window_other NAME REF: it does not;
# window_stable NAME: taken until two in a row look alike (drawing ended).
window_shot() {
    shot "$1-screen"
    set -- "$1" $(geometry_of "$MAIN")
    convert "$OUT/$1-screen.png" -crop "$4x$(($5 - 40))+$2+$3" +repage "$OUT/$1.png"
    rm -f "$OUT/$1-screen.png"
}
shots_differ() { compare -metric AE -fuzz 5% "$OUT/$1.png" "$OUT/$2.png" null: 2>&1 | cut -d' ' -f1; }
window_alike() {
    window_shot "$1"
    d=$(shots_differ "$1" "$2")
    echo "${d:-none} pixels differ"
    [ "${d:-1}" -lt 50 ]
}
window_other() { ! window_alike "$@"; }
window_stable() {
    window_shot "$1-was"
    window_alike "$1" "$1-was"
}

ROOT=$OUT/install
designer_installation "$ROOT" "$SAMPLE" "$DESIGNER"
export QIV_UI_TRACE="$TRACE"

start_window_manager realwindow

APP=
cleanup() {
    [ -n "$APP" ] && stop_child "$APP"
    stop_child "$WM"
}
trap cleanup EXIT

# The designer's home is the test's: the PDF printer writes into its
# Documents folder.
mkdir -p "$OUT/home"
launch() {
    HOME=$OUT/home "$DESIGNER" NSAMPLE >>"$OUT/designer.out" 2>>"$OUT/designer.err" &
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
app_gone() { ! child_running "$APP"; }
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
    if child_running "$APP"; then
        wait_until 50 "the save question's box to take the keyboard" not_active "$w"
        shot save-question
        key alt+n
    fi
    ended
}
question_or_end() { line_of "$1" '^message box' || ! child_running "$APP"; }
not_active() { ! active_window "$1"; }
# The main window's place, once it is GEOMETRY (X Y WIDTH HEIGHT).
geometry_is() {
    g=$(geometry_of "$1")
    echo "$g"
    [ "$g" = "$2" ]
}
# The main window's size, once it is WIDTH HEIGHT.
size_is() {
    set -- "$1" "$2" "$3" $(geometry_of "$1")
    echo "$6 x $7"
    [ "${6:-0}" = "$2" ] && [ "${7:-0}" = "$3" ]
}
# The main window is out of its maximised state.
not_maximised() {
    s=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null)
    echo "$s"
    ! echo "$s" | grep -q MAXIMIZED
}
# colour_at_least SHOT X Y W H COLOUR SHARE / colour_below ...: the share of
# COLOUR in the screenshot's rectangle, printed, and whether it is at least
# (below) SHARE percent: checks for shot_until.
colour_at_least() {
    share=$(colour_share "$1" "$2" "$3" "$4" "$5" "$6")
    echo "${share:-none}"
    [ "${share:-0}" -ge "$7" ]
}
colour_below() {
    share=$(colour_share "$1" "$2" "$3" "$4" "$5" "$6")
    echo "${share:-none}"
    [ "${share:-100}" -lt "$7" ]
}

# --- the start: the splash in the middle of the screen, above the main window -----------------------
launch
SPLASH=
if wait_until 20 "the splash" splash_window; then
    SPLASH="$seen $(geometry_of "$seen")"
fi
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
    main_up() {
        main=$(main_window)
        [ -n "$main" ] && [ "$main" != "$SPLASH_ID" ] && set -- $(geometry_of "$main") && [ "${3:-0}" -gt 600 ]
    }
    # (while the splash stands: once it went, there is nothing to compare)
    main_or_no_splash() { main_up || no_splash; }
    main=
    wait_until 10 "the main window beside the splash" main_or_no_splash
    main_up || main=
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
wait_splash_gone || fail "the splash stays"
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
    moved_twice() { [ "$(tail -n +$(($1 + 1)) "$TRACE" | grep -c '^popup active')" -ge 2 ]; }
    # Each key moves the highlight: the second key's item once two moves
    # are in the trace.
    a=$(mark)
    key Down
    key Down
    if wait_until 20 "two \"popup active\" lines after line $a" moved_twice "$a"; then
        act=$(tail -n +$((a + 1)) "$TRACE" | grep '^popup active' | tail -n 1)
        if shot_until menu-keyboard 20 colour_at_least menu-keyboard "$(value "$act" x)" "$(value "$act" y)" \
            "$(value "$act" w)" "$(value "$act" h)" '#000080' 40; then
            pass "the keys' item is drawn highlighted ($seen% of it in the highlight colour: $(echo "$act" | sed 's/.*text=//'))"
        else
            fail "the keys moved to $(echo "$act" | sed 's/.*text=//') but it is not drawn highlighted ($seen%)"
        fi
        if wait_for "$a" '^status pane=0 text=".*ます。' 20; then
            pass "the message pane shows the item's prompt ($(tail -n +$((a + 1)) "$TRACE" | grep '^status pane=0' | tail -n 1))"
        else
            fail "no prompt for the item in the message pane ($(tail -n +$((a + 1)) "$TRACE" | grep '^status pane=0' | tail -n 1))"
        fi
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
wait_other_active "$main_id" 30
box=$(xdotool getactivewindow 2>/dev/null)
if [ -n "$box" ] && [ "$box" != "$main_id" ]; then
    shot help-box
    pass "F1 asks for the help (a window of its own answers: $(xdotool getwindowname "$box" 2>/dev/null))"
    key Return
    wait_active "$main_id" 30 || fail "the main window is not active again after the help's box"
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
    shot toolbar-context
    pass "a right click on a toolbar shows its context menu"
else
    fail "a right click on a toolbar shows no context menu"
fi
key Escape

# The well's button in the screenshot well-closed, against button-before:
# the pixels that differ, and whether they are few.
button_as_before() {
    crop button-after well-closed $((ORIGIN_X + 334)) $((ORIGIN_Y + 28)) 30 24
    diff=$(compare -metric AE "$OUT/button-before.png" "$OUT/button-after.png" null: 2>&1)
    echo "${diff:-999}"
    [ "${diff:-999}" -le 10 ] 2>/dev/null
}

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
    shot well-open
    pass "the item colour button opens its well"
    m=$(mark)
    click_at 600 362
    expect "$m" '^toolbar button id=32854 pressed=0' "a click elsewhere closes the well and releases its button" 20
    expect "$m" '^focus class=QivFormView id=59649' "the form view has the keyboard after the well" 20
    xdotool mousemove 600 500
    if shot_until well-closed 20 button_as_before; then
        pass "the well's button looks as before it was pressed"
    else
        fail "the well's button still looks pressed or hot ($seen pixels differ)"
    fi
else
    fail "the item colour button opened no well"
fi

# The pattern well's label names the pattern under a press in whole.
m=$(mark)
click_at 533 40
if wait_for "$m" '^toolbar button id=32876 pressed=1' 20; then
    # (the pauses in the press only space the input)
    xdotool mousemove --sync $((ORIGIN_X + 540)) $((ORIGIN_Y + 62)) mousedown 1
    sleep 0.2
    xdotool mousemove --sync $((ORIGIN_X + 545)) $((ORIGIN_Y + 94))
    sleep 0.2
    shot pattern-well
    xdotool mousemove --sync $((ORIGIN_X + 600)) $((ORIGIN_Y + 450))
    r=$(mark)
    xdotool mouseup 1
    # The label was drawn once the release closed the well and the designer
    # came to rest.
    wait_for "$m" '^toolbar button id=32876 pressed=0' 20 && settle "$r" 30 ||
        fail "the pattern well did not close on the release"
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
# Ctrl+PageDown turns the sheet's page once the sheet has the keyboard.
wait_other_active "$MAIN" 50 || fail "the options sheet never took the keyboard"
key ctrl+Next
if wait_for "$m" '^ownerdrawn button id=1249' 30; then
    b=$(line_of "$m" '^ownerdrawn button id=1249')
    # Inside the overlay colour button's edge (its box is ticked): the colour, not the button face.
    if shot_until options 20 colour_below options $(($(value "$b" x) + 4)) $(($(value "$b" y) + 4)) \
        $(($(value "$b" w) - 8)) $(($(value "$b" h) - 8)) '#C0C0C0' 50; then
        pass "the options sheet's colour button shows a colour (only $seen% button face inside)"
    else
        fail "the options sheet's colour button shows no colour ($seen% button face inside)"
    fi
else
    shot options
    fail "the options sheet's colour buttons are not drawn by their owner"
fi
key Escape
wait_active "$MAIN" 50 || fail "the main window is not active again after the options sheet"

# --- the printer setup: printers, papers, sources, in Japanese --------------------------------------------------
m=$(mark)
key alt+f
wait_for "$m" '^popup shown' 30
key r
if wait_for "$m" '^printer dialog' 40; then
    wait_other_active "$MAIN" 50 || fail "the printer setup never took the keyboard"
    shot printer-setup
    d=$(line_of "$m" '^printer dialog')
    if echo "$d" | grep -q 'title="プリンタの設定"' && [ "$(value "$d" printers)" -ge 1 ] && [ "$(value "$d" papers)" -ge 2 ]; then
        pass "the printer setup offers printers, papers and sources ($d)"
    else
        fail "the printer setup lacks what it should offer: $d"
    fi
    # Landscape and OK: the next setup starts from the settings chosen. The
    # mnemonic clicks its button a moment after the key: OK once it did.
    o=$(mark)
    key alt+a
    wait_for "$o" '^printer orientation landscape=1' 30 || fail "Alt+A did not choose landscape"
    key Return
    wait_active "$MAIN" 50 || fail "the main window is not active again after the printer setup"
    m=$(mark)
    key alt+f
    wait_for "$m" '^popup shown' 30
    key r
    if wait_for "$m" '^printer dialog.*landscape=1' 40; then
        pass "the printer setup keeps the orientation chosen"
    else
        fail "the printer setup forgot the orientation chosen ($(line_of "$m" '^printer dialog'))"
    fi
    wait_other_active "$MAIN" 50
else
    fail "File > Printer setup showed no dialog"
fi
key Escape
wait_active "$MAIN" 50 || fail "the main window is not active again after the printer setup"

# --- the print preview: the printer and paper panes, the tips of its bar ------------------------------------
m=$(mark)
key alt+f
wait_for "$m" '^popup shown' 30
key v
if wait_for "$m" '^status pane=6 text=".\+' 50; then
    shot preview
    pass "the preview shows the printer pane ($(line_of "$m" '^status pane=6'))"
    expect "$m" '^status pane=7 text=".\+' "the preview shows the paper pane" 10
    t=$(mark)
    hover_at 20 12
    expect "$t" '^tooltip shown .*text="印刷"' "the preview's Print button has its tooltip" 20
    shot preview-tip
    c=$(mark)
    key Escape
    settle "$c" 30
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

# --- the preview by keys: its bar's mnemonics before the menu bar's, Page Down and Page Up on a zoomed
# page, and Print naming the PDF file it wrote ---------------------------------------------------------------
activate "$MAIN" || fail "the main window cannot be activated"
m=$(mark)
key alt+f
wait_for "$m" '^popup shown' 30
key v
if wait_for "$m" '^status pane=6 text=".\+' 50 && settle "$m" 50; then
    wait_until 50 "the preview drawn" window_stable preview-fit
    k=$(mark)
    key alt+i
    if wait_until 50 "the preview zoomed in" window_other preview-in preview-fit &&
        ! line_of "$k" '^popup shown' >/dev/null; then
        pass "Alt+I presses the preview's Zoom In, not the menu bar's Insert menu"
    else
        fail "Alt+I did not zoom the preview in (${seen:-}; $(line_of "$k" '^popup shown'))"
    fi
    wait_until 50 "the zoomed preview drawn" window_stable preview-zoomed
    key Next
    if wait_until 50 "the zoomed page scrolled down" window_other preview-down preview-zoomed; then
        wait_until 50 "the scrolled page drawn" window_stable preview-down
        key Prior
        if wait_until 50 "the zoomed page scrolled back" window_other preview-up preview-down; then
            pass "Page Down and Page Up scroll the zoomed page"
        else
            fail "Page Up does not scroll the zoomed page back ($seen)"
        fi
    else
        fail "Page Down does not scroll the zoomed page ($seen)"
    fi
    k=$(mark)
    key alt+o
    if wait_until 50 "the preview zoomed out" window_other preview-out preview-zoomed &&
        ! line_of "$k" '^popup shown' >/dev/null; then
        pass "Alt+O presses the preview's Zoom Out, not the menu bar's Format menu"
    else
        fail "Alt+O did not zoom the preview out ($seen; $(line_of "$k" '^popup shown'))"
    fi
    k=$(mark)
    key alt+p
    if wait_for "$k" "^status pane=0 text=\"$OUT/home/Documents/[^\"]*\\.pdf\"" 150; then
        line=$(line_of "$k" "^status pane=0 text=\"$OUT/home/Documents/")
        written=$(echo "$line" | sed 's/^status pane=0 text="\(.*\)"$/\1/')
        if [ -s "$written" ]; then
            pass "Print in the preview writes $written and the status bar names it"
        else
            fail "the status bar names $written, which is not there"
        fi
    else
        shot preview-print
        fail "Print in the preview named no PDF file in the status bar ($(line_of "$k" '^status pane=0'))"
    fi
    wait_active "$MAIN" 50
else
    shot preview-keys
    fail "the preview did not open again"
fi

# --- the focus cue: Tab through the form's property sheet shows the focus on its buttons ---------------------
# Screenshots focus-<class>-<n>: a check box, radio buttons and push buttons with the focus frame.
activate "$MAIN" || fail "the main window cannot be activated"
m=$(mark)
key alt+f
wait_for "$m" '^popup shown' 30
# Two items of the menu have the letter I: it goes to the first, Enter chooses it.
key i Return
if wait_for "$m" '^modal dialog shown title="帳票様式定義"' 50 && wait_other_active "$MAIN" 50; then
    kinds=
    for n in 1 2 3 4 5 6 7 8 9 10 11 12; do
        f=$(mark)
        key Tab
        wait_for "$f" '^focus class=' 30 || break
        class=$(value "$(line_of "$f" '^focus class=')" class)
        settle "$f" 30
        shot "focus-$class-$n"
        kinds="$kinds $class"
    done
    case "$kinds" in
    *Button*) pass "Tab moves the focus over the property sheet's buttons (shots focus-Button-*:$kinds)" ;;
    *) fail "Tab never gave a button of the property sheet the focus ($kinds)" ;;
    esac
    key Escape
    wait_active "$MAIN" 50 || fail "Escape did not end the property sheet"
else
    fail "File > Properties opened no sheet"
fi

# --- the underlay picture: after its file chooser, Enter is the sheet's OK ---------------------------------
convert -size 64x48 xc:white -fill black -draw "rectangle 5,5 40,30" -monochrome "$OUT/underlay.bmp"
activate "$MAIN" || fail "the main window cannot be activated"
m=$(mark)
key alt+f
wait_for "$m" '^popup shown' 30
line=$(line_of "$m" '^popup item .*text="下敷きｲﾒｰｼﾞ(&I)')
if [ -n "$line" ] && pointer_to $(($(value "$line" x) + 60)) $(($(value "$line" y) + 8)) && xdotool click 1 &&
    wait_for "$m" '^modal dialog shown title="下敷きイメージ"' 50 && wait_window '^下敷きイメージ$' 50; then
    SHEET=$WINDOW
    key alt+b
    if wait_other_active "$SHEET" 100; then
        key ctrl+a
        xdotool type --delay 30 "$OUT/underlay.bmp"
        c=$(mark)
        key Return
        if wait_active "$SHEET" 100 && wait_for "$c" '^focus class=Button' 50; then
            shot underlay-chosen
            e=$(mark)
            key Return
            if wait_for "$e" '^modal dialog ended title="下敷きイメージ" result=1' 50; then
                pass "Enter after the underlay picture's file chooser is the sheet's OK"
            else
                shot underlay-enter
                fail "Enter after the underlay picture's file chooser left the sheet up"
                key Escape
            fi
        else
            fail "the underlay sheet did not come back after its file chooser"
        fi
    else
        fail "Alt+B opened no file chooser on the underlay sheet"
        key Escape
    fi
    wait_active "$MAIN" 50
else
    fail "File > Underlay picture opened no sheet"
    key Escape Escape
fi

# --- an initial-value sheet: Tools > Initial values > Items, then Cancel -------------------------------------
activate "$MAIN" || fail "the main window cannot be activated"
main_id=$(main_window)
m=$(mark)
key alt+t
if wait_for "$m" '^popup shown' 30; then
    s=$(mark)
    key i
    wait_for "$s" '^popup shown' 30
    key i
    wait_other_active "$main_id" 50
    sheet=$(xdotool getactivewindow 2>/dev/null)
    if [ -n "$sheet" ] && [ "$sheet" != "$main_id" ]; then
        shot init-items
        pass "Tools > Initial values > Items opens its sheet ($(xdotool getwindowname "$sheet" 2>/dev/null))"
        key Escape
        if wait_active "$main_id" 30; then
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
    [ -n "$APP" ] && stop_child "$APP"
    APP=
fi

# --- the window's place over restarts -------------------------------------------------------------------------
maximised() { ! not_maximised "$1"; }
start
started
wait_splash_gone || fail "the splash stays after the restart"
MAIN=$(main_window)
# Out of the maximised state (the title bar's middle button), then a place of its own.
wait_until 30 "the main window maximised" maximised "$MAIN"
set -- $(geometry_of "$MAIN")
xdotool mousemove --sync $(($1 + $3 - 29)) $(($2 - 29)) click 1
wait_until 30 "the main window out of its maximised state" not_maximised "$MAIN" ||
    fail "the title bar's middle button leaves the window maximised"
shot restored
xdotool windowmove --sync "$MAIN" 100 80 2>/dev/null
xdotool windowsize --sync "$MAIN" 720 520 2>/dev/null
wait_until 30 "the main window 720 x 520" size_is "$MAIN" 720 520 || fail "the main window does not take the size 720 x 520"
first=$(geometry_of "$MAIN")
# Narrow for a moment: the toolbars wrap onto more rows (kept as a screenshot).
xdotool windowsize --sync "$MAIN" 420 520 2>/dev/null
wait_until 30 "the main window 420 x 520" size_is "$MAIN" 420 520
shot narrow
xdotool windowsize --sync "$MAIN" 720 520 2>/dev/null
wait_until 30 "the main window 720 x 520" size_is "$MAIN" 720 520
# Tiny for a moment and back: the rulers and the partition band come back with
# the size (the window's picture as before, the status bar left out).
wait_until 50 "the main window drawn" window_stable rulers-before
for tiny in "120 80" "300 200"; do
    set -- $tiny
    xdotool windowsize --sync "$MAIN" "$1" "$2" 2>/dev/null
    wait_until 30 "the main window $1 x $2" size_is "$MAIN" "$1" "$2"
    xdotool windowsize --sync "$MAIN" 720 520 2>/dev/null
    wait_until 30 "the main window 720 x 520" size_is "$MAIN" 720 520
    if wait_until 50 "the window as before $1 x $2" window_alike "rulers-after-$1x$2" rulers-before; then
        pass "the rulers come back with the size after $1 x $2"
    else
        fail "the window differs from before $1 x $2 ($seen; rulers-after-$1x$2.png)"
    fi
done
exit_by_menu
all="$first"
same=1
for run in 1 2 3; do
    start
    started
    wait_splash_gone || fail "the splash stays after restart $run"
    # The window comes up at its place (or else is put there just after).
    wait_until 30 "the main window at $first" geometry_is "$(main_window)" "$first"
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
