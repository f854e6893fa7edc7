#!/bin/sh
# Drives the window layer's sample program on a real X display: Xvfb at
# 96 dpi with openbox as window manager, Qt on xcb, real input through
# xdotool (XTEST). The sample writes what it sees to its standard output;
# this script moves the mouse, presses keys, reads window properties and
# checks the sample's report. Screenshots of each step are left in the
# output folder for a person to look at.
#
#   run_realwindow.sh <sample program> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

SAMPLE=$1
OUT=$2

. "$(dirname "$0")/xdriver.sh"
need_tools realwindow xauth Xvfb xdotool openbox xprop
on_display "$0" "$OUT" "$@"

LOG=$OUT/events.log
: >"$LOG"

last_tick() { grep '^tick ' "$LOG" | tail -n 1 | awk '{ print $2 }'; }

# keyboard_back WHAT: a key typed after a modal run ended reaches the main
# window, which has the focus again (once it is the active window).
keyboard_back() {
    k=$(mark)
    wait_active "$(dec "$MAIN")" 30 || fail "the main window is not active again after $1"
    key k
    expect "$k" '^main key 75 focus=1' "the main window has the keyboard again after $1" 30
}

# A click once the pointer is there; what it does is waited for by the check
# after it.
click() {
    pointer_to "$1" "$2"
    xdotool click "${3:-1}"
}

# Waits for more timer ticks than NOW (delivered while a nested loop runs).
ticked() {
    last_tick
    [ "$(last_tick)" -ge $(($1 + 3)) ]
}
ticks_advance() { wait_until 40 "three timer ticks after tick $1" ticked "$1"; }
# Waits until the main window's timer ticked three times after MARK: the
# program's loop went round, past the input sent before MARK.
ticks_after() { wait_until 40 "three timer ticks after line $1" ticks_since "$1"; }
ticks_since() {
    n=$(tail -n +$(($1 + 1)) "$LOG" | grep -c '^tick ')
    echo "$n ticks"
    [ "$n" -ge 3 ]
}

dec() { printf '%d' "$1"; }

# The centre of a window on the screen, as "x y".
centre_of() {
    xdotool getwindowgeometry --shell "$1" 2>/dev/null |
        awk -F= '/^X=/{x=$2} /^Y=/{y=$2} /^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END { print x + w / 2, y + h / 2 }'
}

# Whether window $1 stands in the middle of window $2 (within a frame's width).
centred_over() {
    set -- "$(centre_of "$1")" "$(centre_of "$2")"
    echo "$1 $2" | awk '{ dx = $1 - $3; dy = $2 - $4; exit !(dx * dx < 900 && dy * dy < 900) }'
}

start_window_manager realwindow

start_app sample.err "$SAMPLE"

# --- the main window and its menu bar ------------------------------------------------------------
if ! wait_for 0 '^main shown' 100; then
    fail "the main window with its menu bar did not show"
    cat "$OUT/sample.err"
    exit 1
fi
MAIN=$(field "$(line_of 0 '^main shown')" 3 | sed 's/xid=//')
pass "main window $MAIN shows a menu bar"
LOOK=$(line_of 0 '^look ')
if echo "$LOOK" | grep -q 'style=fusion .* fixed=0'; then
    pass "the layer's style and a proportional interface font ($LOOK)"
else
    fail "style or interface font: $LOOK"
fi
BAR1=$(line_of 0 '^menubar item 1')
activate "$(dec "$MAIN")" || fail "the main window cannot be activated"
shot main

# The mouse opens the second drop-down; the update handlers ran before it showed.
m=$(mark)
click "$(field "$BAR1" 4)" "$(field "$BAR1" 5)"
expect "$m" '^initmenupopup index=1' "a click on the bar opens the drop-down after WM_INITMENUPOPUP"
expect "$m" '^popup item 40005 .* enabled=0' "the update handler grayed its item before the drop-down showed"
expect "$m" '^popup item 40006 .* checked=1' "the update handler checked its item before the drop-down showed"
if tail -n +$((m + 1)) "$LOG" | grep -n -e '^update grayed' -e '^popup item' | head -n 1 | grep -q 'update grayed'; then
    pass "the handlers ran before the drop-down opened"
else
    fail "the drop-down opened before the update handlers ran"
fi
shot menu-mouse
key Escape
wait_for "$m" '^popup closed' 20

# Alt and the mnemonic open the first drop-down; a box opened from it keeps the timers going.
m=$(mark)
key alt+f
expect "$m" '^initmenupopup index=0' "Alt+F opens the first drop-down"
wait_for "$m" '^popup item 40003' 20
shot menu-mnemonic
key m
if wait_for "$m" '^command message' 30; then
    pass "the mnemonic of an item chooses it"
    # The box is up once it took the keyboard from the main window.
    wait_other_active "$(dec "$MAIN")" 50 || fail "the message box never took the keyboard"
    shot messagebox
    BOX=$(xdotool getactivewindow 2>/dev/null)
    if [ -n "$BOX" ] && [ "$BOX" != "$(dec "$MAIN")" ] && centred_over "$BOX" "$(dec "$MAIN")"; then
        pass "the box stands in the middle of the window it belongs to"
    else
        fail "the box is not in the middle of its window (box $(centre_of "$BOX"), window $(centre_of "$(dec "$MAIN")"))"
    fi
    start=$(field "$(line_of "$m" '^command message')" 3 | sed 's/ticks=//')
    if ticks_advance "$start"; then pass "timers are delivered while a message box is open"; else fail "no timer while a message box is open"; fi
    key Return
    expect "$m" '^message ended 1' "the box ends with Enter"
    keyboard_back "the box"
else
    fail "the mnemonic of an item chooses it"
fi

# Alt alone and the arrow keys.
m=$(mark)
key alt
key Down
expect "$m" '^initmenupopup index=0' "Alt, then Down, opens the first drop-down" 30
key Right
expect "$m" '^initmenupopup index=1' "Right moves to the next drop-down" 30
shot menu-keyboard
key Escape Escape Escape
wait_for "$m" '^popup closed' 20

# A context menu (a nested Qt loop) keeps the timers going too.
CLIENT=$(line_of 0 '^main shown')
cx=$(($(field "$CLIENT" 5) + $(field "$CLIENT" 7) / 2))
cy=$(($(field "$CLIENT" 6) + $(field "$CLIENT" 8) / 2))
m=$(mark)
click "$cx" "$cy" 3
if wait_for "$m" '^popup item 40007' 30; then
    start=$(field "$(line_of "$m" '^contextmenu ticks')" 2 | sed 's/ticks=//')
    if ticks_advance "$start"; then pass "timers are delivered while a popup menu is open"; else fail "no timer while a popup menu is open"; fi
    item=$(line_of "$m" '^popup item 40007')
    click "$(field "$item" 4)" "$(field "$item" 5)"
    expect "$m" '^command context' "a click chooses the context menu's item"
else
    fail "the right button opens the context menu"
fi
# The same for an item its owner draws.
m=$(mark)
click "$cx" "$cy" 3
if wait_for "$m" '^popup item 40008' 30; then
    item=$(line_of "$m" '^popup item 40008')
    click "$(field "$item" 4)" "$(field "$item" 5)"
    expect "$m" '^command context drawn' "a click chooses the context menu's item that its owner draws"
else
    fail "the context menu lacks the item its owner draws"
fi

# --- a modal dialog ---------------------------------------------------------------------------------------
m=$(mark)
key alt+f
wait_for "$m" '^popup item 40001' 20
key d
if ! wait_for "$m" '^dialog shown' 50; then
    fail "the dialog did not show"
else
    DLG_LINE=$(line_of "$m" '^dialog shown')
    DLG=$(field "$DLG_LINE" 3 | sed 's/xid=//')
    OWNER=$(field "$DLG_LINE" 4 | sed 's/owner=//')
    # The window manager has placed and stacked the dialog once it is active.
    wait_active "$(dec "$DLG")" 50 || fail "the dialog never took the keyboard"
    shot dialog
    transient=$(xprop -id "$DLG" WM_TRANSIENT_FOR 2>/dev/null | awk '{ print $NF }')
    if [ -n "$transient" ] && [ "$(dec "$transient")" = "$(dec "$MAIN")" ] && [ "$(dec "$OWNER")" = "$(dec "$MAIN")" ]; then
        pass "the dialog is transient for its owner"
    else
        fail "the dialog is transient for '$transient', not the main window $MAIN"
    fi
    if xprop -id "$DLG" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_DIALOG'; then
        pass "the dialog has the dialog window type"
    else
        fail "the dialog lacks _NET_WM_WINDOW_TYPE_DIALOG"
    fi
    # What the dialog asks of the window manager: no minimise or maximise
    # function or button (the Motif hints' functions and decorations).
    hints=$(xprop -id "$DLG" _MOTIF_WM_HINTS 2>/dev/null | sed 's/.*= //' | tr -d ' ')
    functions=$(echo "$hints" | cut -d, -f2)
    decorations=$(echo "$hints" | cut -d, -f3)
    if [ -n "$functions" ] && [ $((functions & 0x19)) -eq 0 ] && [ $((decorations & 0x61)) -eq 0 ]; then
        pass "the dialog asks for no minimise or maximise ($hints)"
    else
        fail "the dialog's window manager hints allow minimise or maximise ($hints)"
    fi
    actions=$(xprop -id "$DLG" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
    echo "note: the window manager allows the dialog: ${actions#*= }"
    stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | cut -d'#' -f2)
    main_at=0
    dlg_at=0
    i=0
    for id in $stacking; do
        i=$((i + 1))
        [ "$(dec "$id")" = "$(dec "$MAIN")" ] && main_at=$i
        [ "$(dec "$id")" = "$(dec "$DLG")" ] && dlg_at=$i
    done
    if [ "$dlg_at" -gt "$main_at" ] && [ "$main_at" -gt 0 ]; then
        pass "the dialog stacks above its owner"
    else
        fail "stacking order: main at $main_at, dialog at $dlg_at"
    fi

    # A click on the disabled owner does nothing, and the dialog keeps the
    # keyboard: looked at once the program's loop went round after the click
    # (the timer ticked), and again after the next click, in the dialog.
    owner_click=$(mark)
    click "$(($(field "$CLIENT" 5) + 4))" "$(($(field "$CLIENT" 6) + 4))"
    ticks_after "$owner_click" || fail "the program's timer stopped after a click on the disabled owner"
    active=$(xdotool getactivewindow 2>/dev/null)
    if [ -n "$active" ] && [ "$active" = "$(dec "$DLG")" ]; then
        pass "the dialog stays the active window"
    else
        fail "the active window is $active after a click on the owner, not the dialog"
    fi
    shot dialog-after-owner-click

    # The edit the up-down control sits on keeps most of its width.
    EDIT=$(line_of "$m" '^ctl edit')
    if [ -n "$EDIT" ] && [ "$(field "$EDIT" 5)" -ge 60 ]; then
        pass "the up-down control's buddy edit is $(field "$EDIT" 5) pixels wide"
    else
        fail "the up-down control's buddy edit shrank to '$(field "$EDIT" 5)' pixels"
    fi

    # The list box: a click selects, the arrow keys move the selection.
    LIST=$(line_of "$m" '^ctl list')
    click "$(($(field "$LIST" 3) + 30))" "$(($(field "$LIST" 4) + 8))"
    expect "$m" '^list sel=0' "a click selects the list box's first item"
    # The click on the owner came before the one on the list.
    if tail -n +$((owner_click + 1)) "$LOG" | grep -q '^main click'; then
        fail "a click on the disabled owner reached it"
    else
        pass "a click on the disabled owner does nothing"
    fi
    c=$(mark)
    key Down
    expect "$c" '^list sel=1' "Down moves the list box's selection"

    # The combo box: a click opens the drop-down, Down and Enter choose without ending the dialog.
    COMBO=$(line_of "$m" '^ctl combo')
    c=$(mark)
    click "$(($(field "$COMBO" 3) + $(field "$COMBO" 5) / 2))" "$(($(field "$COMBO" 4) + 8))"
    expect "$c" '^combo dropdown' "a click opens the combo box's list"
    shot combo-open
    key Down
    key Return
    expect "$c" '^combo sel=1' "Down and Enter in the open list choose the next item"
    # Enter is taken once the list closed and the program's loop went round.
    wait_for "$c" '^combo closeup' 30
    ticks_after "$(mark)" || fail "the program's timer stopped after Enter in the open list"
    if tail -n +$((c + 1)) "$LOG" | grep -q -e '^dialog ok' -e '^dialog ended'; then
        fail "Enter in the open list ended the dialog"
    else
        pass "Enter in the open list leaves the dialog open"
    fi
    shot combo-chosen

    # OK by the mouse ends the dialog with the values chosen.
    if tail -n +$((m + 1)) "$LOG" | grep -q '^dialog ended'; then
        echo "note: the dialog had ended already; OK is not checked"
    else
        OK=$(line_of "$m" '^ctl ok')
        click "$(($(field "$OK" 3) + $(field "$OK" 5) / 2))" "$(($(field "$OK" 4) + $(field "$OK" 6) / 2))"
        expect "$m" '^dialog ok list=1 combo=1' "OK reports the list's and the combo's choices"
        if ! wait_for "$m" '^dialog ended' 30; then
            fail "the dialog did not end"
            key Escape
        fi
    fi
    keyboard_back "the dialog"
fi

# --- the property sheet -----------------------------------------------------------------------------------
m=$(mark)
key alt+f
wait_for "$m" '^popup item 40002' 20
key p
if wait_for "$m" '^sheet shown' 50; then
    shot sheet
    tail -n +$((m + 1)) "$LOG" | grep '^tab ' >"$OUT/tabs.txt"
    if [ ! -s "$OUT/tabs.txt" ]; then
        fail "the sheet shows no tabs"
    fi
    while read -r _ index width need _; do
        w=${width#width=}
        n=${need#need=}
        if [ "$w" -ge "$n" ]; then
            pass "tab $index is $w pixels wide for a label that needs $n"
        else
            fail "tab $index is $w pixels wide, its label needs $n: the label is cut"
        fi
    done <"$OUT/tabs.txt"
    key Escape
    expect "$m" '^sheet ended 2' "Esc cancels the sheet"
    keyboard_back "the sheet"
else
    fail "the property sheet did not show"
fi

# --- two windows: the mouse moves the activation between them --------------------------------------------
NOTE_A=$(field "$(line_of 0 '^note A shown')" 4 | sed 's/xid=//')
NOTE_B=$(field "$(line_of 0 '^note B shown')" 4 | sed 's/xid=//')
if [ -z "$NOTE_A" ] || [ -z "$NOTE_B" ]; then
    fail "the two note windows did not show"
else
    m=$(mark)
    click $(centre_of "$(dec "$NOTE_A")")
    expect "$m" '^note A activate 1' "a click activates the first note window"
    m=$(mark)
    click $(centre_of "$(dec "$NOTE_B")")
    expect "$m" '^note B activate 1' "a click on the second note window activates it"
    shot two-windows
    order=$(tail -n +$((m + 1)) "$LOG" | grep '^note [AB] \(nc\)\?activate' | tr '\n' ',')
    want='note A ncactivate 0,note A activate 0,note B ncactivate 1,note B activate 1,'
    if [ "$order" = "$want" ]; then
        pass "WM_NCACTIVATE comes before WM_ACTIVATE, FALSE for the window left and TRUE for the one clicked"
    else
        fail "activation messages in the order '$order', not '$want'"
    fi
    # Back to the main window for the rest.
    click "$(($(field "$CLIENT" 5) + 20))" "$(($(field "$CLIENT" 6) + 40))"
    wait_active "$(dec "$MAIN")" 30 || fail "a click on the main window does not activate it"
fi

# --- the end ---------------------------------------------------------------------------------------------------
m=$(mark)
key alt+f
wait_for "$m" '^popup item 40004' 20
key x
expect "$m" '^main destroyed' "the Exit command closes the main window"
wait_app_end 50 || fail "the program did not end after its main window closed"

wait "$APP" 2>/dev/null
status=$?
if [ "$status" -ne 0 ]; then
    fail "the program ended with status $status"
fi
if grep -q -e 'ERROR: AddressSanitizer' -e 'ERROR: LeakSanitizer' -e 'runtime error:' "$OUT/sample.err"; then
    fail "the sanitizers reported faults (see sample.err)"
fi
if [ -s "$OUT/sample.err" ]; then
    echo "--- the sample's messages:"
    cat "$OUT/sample.err"
fi
echo "realwindow: $FAILURES failure(s); report and screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
