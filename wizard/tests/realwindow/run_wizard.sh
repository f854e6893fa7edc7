#!/bin/sh
# Drives the form wizard on a real X display: Xvfb at 96 dpi with openbox,
# Qt on xcb, real keys and clicks through xdotool. The driver program reports
# each page and the places of its buttons; this script moves through the
# wizard with Next, Back and Finish by keys and by clicks, checks each page
# that comes, and leaves a screenshot of every step in the output folder.
#
#   run_wizard.sh <driver program> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DRIVER=$1
OUT=$2

. "$(dirname "$0")/../../../platform/tests/realwindow/xdriver.sh"
need_tools wizard xauth Xvfb xdotool openbox xprop
on_display "$0" "$OUT" "$@"

LOG=$OUT/events.log
STEP=0
: >"$LOG"

# Screenshots numbered in the order of the steps.
shot() {
    STEP=$((STEP + 1))
    if command -v import >/dev/null 2>&1; then
        import -window root "$OUT/$(printf '%02d' "$STEP")-$1.png" 2>/dev/null || true
    fi
}
key() { xdotool key --delay 60 "$@"; }
# A click once the pointer is there; what it does is waited for after it.
click() {
    pointer_to "$1" "$2"
    xdotool click 1
}
# at MARK KIND NAME: the screen point the driver last reported for a row or node.
at() {
    l=$(tail -n +$(($1 + 1)) "$LOG" | grep -- "^$2 $3 " | tail -n 1)
    echo "$(field "$l" 3) $(field "$l" 4)"
}
# drag FROM_X FROM_Y TO_X TO_Y [SHOT]: the left button pressed, moved in
# steps, released (the pauses only space the moves, as a hand does; what the
# drop did is waited for in the driver's report).
drag() {
    pointer_to "$1" "$2"
    xdotool mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --sync $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8))
        sleep 0.05
    done
    [ -n "${5:-}" ] && shot "$5"
    xdotool mouseup 1
}
# tree_after MARK TEXT WHAT: the driver reports the tree as TEXT.
tree_after() {
    if wait_for "$1" "^tree $2\$" 40 && wait_for "$1" '^placed' 20; then
        pass "$3"
    else
        fail "$3 (the tree: $(tail -n +$(($1 + 1)) "$LOG" | grep '^tree' | tail -n 1))"
    fi
}

# click_ctl MARK NAME: clicks the centre the driver reported last for a
# control of the page, once it is shown and enabled.
click_ctl() {
    if ! wait_for "$1" "^ctl $2 " 60; then
        fail "no control $2 reported"
        return
    fi
    l=$(tail -n +$(($1 + 1)) "$LOG" | grep -- "^ctl $2 " | tail -n 1)
    click "$(field "$l" 3)" "$(field "$l" 4)"
}
# page_after MARK ID WHAT: the page ID is shown next, with its controls
# reported after it (its "ready"); PAGE_MARK is then the line of the page.
page_after() {
    if wait_for "$1" "^page $2\$" 60; then
        PAGE_MARK=$(($1 + $(tail -n +$(($1 + 1)) "$LOG" | grep -n -m1 -- "^page $2\$" | cut -d: -f1) - 1))
        if wait_for "$PAGE_MARK" '^ready' 30; then
            pass "$3"
            shot "page$2"
            return
        fi
    fi
    fail "$3 (page $2 did not come; $(tail -n +$(($1 + 1)) "$LOG" | grep '^page' | tr '\n' ' '))"
}
# The window layer's screen trace (popups, focus), beside the driver's report.
TRACE=$OUT/trace.log
trace_wait() {
    report=$LOG
    LOG=$TRACE
    wait_for "$@"
    found=$?
    LOG=$report
    return $found
}
trace_mark() { wc -l <"$TRACE"; }

start_window_manager wizard

printf '[GROUP]\nForms=1\n[Forms]\nCode=Numeric,6\nTitle=Text,20\nNote=JText,10\n' >"$OUT/catalogue.ini"
: >"$TRACE"
start_app driver.err env QIV_WIZARD_CATALOGUE="$OUT/catalogue.ini" QIV_PRINTERS= QIV_UI_TRACE="$TRACE" "$DRIVER"

m=0
page_after "$m" 437 "the wizard opens on the welcome page"
# The keys go to the sheet once it is the active window.
sheet_of() { xdotool search --onlyvisible --pid "$APP" 2>/dev/null | tail -n 1 | grep .; }
if wait_until 100 "a visible window of the driver" sheet_of; then
    SHEET=$seen
    activate "$SHEET" 100 || fail "the wizard never became the active window"
else
    fail "the wizard shows no window"
fi

# Enter presses Next, the default button.
m=$(mark)
key Return
page_after "$m" 455 "Enter on the welcome page shows the interface page"

# The class interface, then a click on Next.
click_ctl "$m" 2084
m2=$(mark)
click_ctl "$m" next
page_after "$m2" 438 "a click on Next shows the paper page"

m=$(mark)
key Return
page_after "$m" 439 "Enter on the paper page shows the form-type page"

# The summary table by a click on its button, Next by its mnemonic.
click_ctl "$m" 2091
m2=$(mark)
key alt+n
page_after "$m2" 449 "the summary table leads to its first page"

# Back by its mnemonic returns to the form type; the card by a click.
m=$(mark)
key alt+b
page_after "$m" 439 "Back on the summary page returns to the form-type page"
click_ctl "$m" 2000
m2=$(mark)
key Return
page_after "$m2" 451 "the card form leads to the card page"

m=$(mark)
click_ctl "$m2" next
page_after "$m" 515 "Next on the card page shows the item-information choice"
m2=$(mark)
key Return
page_after "$m2" 441 "without a file the item assignment page comes"
tree_after "$m2" '0\[\]' "the assignment starts with an empty group"

# Items dragged from the list onto the group, then onto an item node.
m=$(mark)
set -- $(at "$m2" row Title) $(at "$m2" node g0)
drag "$1" "$2" "$3" "$4" drag-title-over-group
tree_after "$m" '0\[Title\]' "a row dragged onto the group node goes into the group"
shot assigned-title
m2=$(mark)
set -- $(at "$m" row Code) $(at "$m" node Title)
drag "$1" "$2" "$3" "$4" drag-code-over-title
tree_after "$m2" '0\[Title,Code\]' "a row dragged onto an item node follows it"
shot assigned-code

# The tree's context menu on an item removes it.
m=$(mark)
set -- $(at "$m2" node Title)
t=$(trace_mark)
pointer_to "$1" "$2"
xdotool click 3
trace_wait "$t" '^popup shown' 60 || fail "a right click on the tree's item opened no menu"
shot tree-menu
key Down Return
tree_after "$m" '0\[Code\]' "the tree's menu removes the item it was opened on"
shot removed-title

m=$(mark)
key alt+n
page_after "$m" 513 "then the overlay-type page"
m2=$(mark)
key Return
page_after "$m2" 442 "then the finish page"

# The headings box cleared by a click, then Finish by a click.
click_ctl "$m2" 2077
shot headings-cleared
m=$(mark)
click_ctl "$m2" finish
if wait_for "$m" '^result ' 100; then
    RESULT=$(line_of "$m" '^result ')
    if [ "$RESULT" = "result 12325 type 0 classif 1 heading 0 groups 1 items 1" ]; then
        pass "Finish ends the wizard with 12325 and the answers ($RESULT)"
    else
        fail "the answers after Finish: $RESULT"
    fi
else
    fail "Finish did not end the wizard"
fi

if [ "$FAILURES" -gt 0 ]; then
    echo "$FAILURES failure(s); the driver said:"
    cat "$OUT/driver.err"
    exit 1
fi
echo "all passed"
exit 0
