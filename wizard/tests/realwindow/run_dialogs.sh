#!/bin/sh
# The wizard's keyboard and paper on a real X display: Xvfb at 96 dpi with
# openbox, Qt on xcb, real keys and clicks through xdotool. The driver runs
# one dialog at a time and reports what it shows; the window layer's screen
# trace tells where the keyboard is. Screenshots land in the output folder.
#
#   run_dialogs.sh <driver program> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DRIVER=$1
OUT=$2

. "$(dirname "$0")/../../../platform/tests/realwindow/xdriver.sh"
need_tools wizard-dialogs xauth Xvfb xdotool openbox xprop
on_display "$0" "$OUT" "$@"

LOG=$OUT/events.log
TRACE=$OUT/trace.log
WAIT_TENTHS=150
: >"$LOG"
: >"$TRACE"

click() {
    xdotool mousemove --sync "$1" "$2"
    xdotool click 1
}
# The number of trace lines so far, and a wait for a trace line after it.
tmark() { wc -l <"$TRACE"; }
twait() {
    n=0
    while ! tail -n +$(($1 + 1)) "$TRACE" | grep -q -- "$2"; do
        n=$((n + 1))
        [ "$n" -gt "${3:-150}" ] && return 1
        sleep 0.1
    done
    return 0
}
# focus_after MARK ID WHAT: the keyboard reaches the control ID.
focus_after() {
    if twait "$1" "^focus class=Edit id=$2 "; then
        pass "$3"
    else
        fail "$3 (the focus: $(tail -n +$(($1 + 1)) "$TRACE" | grep '^focus' | tail -n 1))"
    fi
}
# run_driver MODE: starts the driver and waits until its window is there.
run_driver() {
    : >"$LOG"
    start_app "driver-$1.err" env QIV_UI_TRACE="$TRACE" QIV_PRINTERS="$OUT/printers.txt" "$DRIVER" "$1"
    if ! wait_for 0 '^ready' 150; then
        fail "the $1 driver showed nothing"
        return 1
    fi
    win=$(xdotool search --sync --onlyvisible --pid "$APP" 2>/dev/null | tail -n 1)
    [ -n "$win" ] && xdotool windowactivate --sync "$win" 2>/dev/null
    return 0
}
# The driver's last line of a kind once it ended.
result_of() {
    wait_for 0 "^$1 " 150 && line_of 0 "^$1 "
}

start_window_manager wizard-dialogs
printf '[Dialog Printer]\ndefault = yes\npapers = A4, Slip=2100x1400\n' >"$OUT/printers.txt"

# --- the item dialog: Tab, Alt+I and a click each take the keyboard to the length ---------------
# The assignment page through the card form's pages by Next's mnemonic, a
# row of the list, its property dialog by the button.
NAME=2007
LENGTH=2008
printf '[GROUP]\nForms=1\n[Forms]\nCode=Numeric,6\nTitle=Text,20\n' >"$OUT/catalogue.ini"
if QIV_WIZARD_CATALOGUE="$OUT/catalogue.ini" run_driver item; then
    for page in 438 439 451 515 441; do
        m=$(mark)
        key alt+n
        wait_for "$m" "^page $page\$" 150 && wait_for "$m" '^ready' 100 || fail "page $page did not come"
    done
    ROW=$(line_of 0 '^row Code ')
    BUTTON=$(line_of 0 '^ctl property ')
    m=$(mark)
    click "$(field "$ROW" 3)" "$(field "$ROW" 4)"
    click "$(field "$BUTTON" 3)" "$(field "$BUTTON" 4)"
    if wait_for "$m" '^dialog' 150; then
        NAME_AT=$(line_of "$m" '^ctl name ')
        LENGTH_AT=$(line_of "$m" '^ctl length ')
        m=$(tmark)
        focus_after 0 "$NAME" "the item dialog opens with the keyboard in the name"
        key ctrl+a a b c
        m=$(tmark)
        key Tab
        focus_after "$m" "$LENGTH" "Tab moves the keyboard from the name to the length"
        key ctrl+a 7
        m=$(tmark)
        click "$(field "$NAME_AT" 3)" "$(field "$NAME_AT" 4)"
        focus_after "$m" "$NAME" "a click into the name takes the keyboard back"
        m=$(tmark)
        key alt+i
        focus_after "$m" "$LENGTH" "Alt+I takes the keyboard to the length"
        key End BackSpace 1
        m=$(tmark)
        click "$(field "$NAME_AT" 3)" "$(field "$NAME_AT" 4)"
        focus_after "$m" "$NAME" "the name again"
        m=$(tmark)
        click "$(field "$LENGTH_AT" 3)" "$(field "$LENGTH_AT" 4)"
        focus_after "$m" "$LENGTH" "a click into the length takes the keyboard there"
        key End 2
        shot item-typed
        key Return
        wait_for 0 '^row abc ' 1 || true
        key Escape
        RESULT=$(result_of "item name=abc")
        if [ "$RESULT" = "item name=abc length=12" ]; then
            pass "what was typed went where the keyboard was ($RESULT)"
        else
            fail "the item dialog's answers: $(grep '^item ' "$LOG" | tr '\n' ' ')"
        fi
    else
        fail "the item dialog did not open"
    fi
fi
end_app_only() { stop_child "$APP"; wait "$APP" 2>/dev/null; }
end_app_only

# --- a user-defined paper without a paper name -----------------------------------------------------
if run_driver paper; then
    key alt+n
    if wait_for 0 '^paper ' 150; then
        PAPER=$(line_of 0 '^paper ')
        shot paper-user-defined
        if [ "$PAPER" = "paper sel=-1 name= width=100.0 length=150.0" ]; then
            pass "the paper page shows the user-defined size ($PAPER)"
        else
            fail "the paper page shows $PAPER"
        fi
        m=$(mark)
        key alt+n
        wait_for "$m" '^page 439' 150 || fail "Next on the paper page did not show the form type"
        key Escape
        RESULT=$(result_of sizes)
        if [ "$RESULT" = "sizes user=2835x4252 form=2700x4100" ]; then
            pass "Next hands on the user-defined size ($RESULT)"
        else
            fail "the sizes after Next: $RESULT"
        fi
    else
        fail "the paper page did not come"
    fi
fi

end_app_only

# --- a user-defined size chosen on the paper page: 任意, the name cleared, Set, the sizes, OK ----------
if run_driver setpaper; then
    m=$(mark)
    key alt+n
    wait_for "$m" '^paper ' 150 || fail "the paper page did not come"
    key alt+s End
    # The first printer form is the name at first; cleared, the name is none.
    m=$(mark)
    key alt+p ctrl+a BackSpace
    key alt+t
    if twait 0 'modal dialog shown title="ﾕｰｻﾞ定義ｻｲｽﾞ"'; then
        key alt+w ctrl+a 1 0 0
        key alt+h ctrl+a 1 5 0
        shot paper-user-size
        key Return
        if wait_for "$m" '^paper sel=-1 name= width=100.0 length=150.0$' 150; then
            pass "the user-defined size set on the page shows in its fields"
        else
            fail "the paper page after the size dialog: $(grep '^paper ' "$LOG" | tail -n 1)"
        fi
        shot paper-user-size-set
        m=$(mark)
        key alt+n
        wait_for "$m" '^page 439' 150 || fail "Next on the paper page did not show the form type"
        key Escape
        RESULT=$(result_of sizes)
        case "$RESULT" in
        "sizes user=2835x4252 "*) pass "Next hands on the size set on the page ($RESULT)" ;;
        *) fail "the sizes after Next: $RESULT" ;;
        esac
    else
        fail "Set did not open the user-defined size dialog"
    fi
fi

if [ "$FAILURES" -gt 0 ]; then
    echo "$FAILURES failure(s); the driver said:"
    cat "$OUT"/driver-*.err
    exit 1
fi
echo "all passed"
exit 0
