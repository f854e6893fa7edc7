#!/bin/sh
# The form view on a real X display (Xvfb at 96 dpi, openbox, Qt on xcb, real
# input through xdotool) with the sample's new form: the Ctrl+wheel zoom over
# the view after a zoom was typed into the standard bar's zoom box (the
# keyboard focus stays in the box), typed zooms the box refuses, and a text
# box drawn with the graphics bar's text-box tool and typed in place.
# Each check waits for what it looks for; screenshots stay in the output
# folder.
#
#   run_view.sh <qivdesign> <sample folder> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DESIGNER=$1
SAMPLE=$2
OUT=$3

. "$(dirname "$0")/../../../../platform/tests/realwindow/xdriver.sh"
need_tools "realwindow view" xauth Xvfb xdotool openbox xprop import compare convert
on_display "$0" "$OUT" "$@"

. "$(dirname "$0")/../viewdriver.sh"
start_designer "realwindow view"

# The top ruler shows the zoom: its picture at a zoom is the same whatever
# set it. ruler NAME takes it; same NAME REF waits until it equals REF.
ruler() { import -window root -crop "690x17+$((OX + 310))+$((OY + 86))" +repage "$OUT/$1.png" 2>/dev/null; }
ruler_is() {
    ruler "$1"
    differs "$1" "$2" || return 0
    echo "$1.png differs from $2.png"
    return 1
}
same() { wait_until 30 "the ruler $1 to equal $2" ruler_is "$1" "$2"; }
# settled NAME: the ruler's picture once it has left its picture before the
# last typed zoom (before.png) and two shots in a row agree.
ruler_left() {
    ruler "$1"
    differs "$1" before && return 0
    echo "$1.png as before.png"
    return 1
}
ruler_steady() {
    cp "$OUT/$1.png" "$OUT/$1-a.png"
    ruler "$1"
    differs "$1" "$1-a" || return 0
    echo "$1.png still changes"
    return 1
}
settled() {
    wait_until 30 "the ruler $1 to leave before.png" ruler_left "$1" || return 1
    wait_until 30 "the ruler $1 to hold still" ruler_steady "$1" || return 1
    rm -f "$OUT/$1-a.png"
}
# typed TEXT: the zoom box's text replaced by TEXT, then Enter. The click
# goes one pixel beside the last one: a synchronous move to where the
# pointer stands would wait for a motion that never comes.
TYPED=0
typed() {
    ruler before
    TYPED=$((1 - TYPED))
    # The box has the keyboard once the designer took the click.
    click_on $((280 + TYPED)) 15
    key End shift+Home
    xdotool type --delay 60 "$1"
    key Return
}
# wheel BUTTON: one notch with Ctrl held over the form (4 up, 5 down).
wheel() {
    at 600 380
    xdotool keydown ctrl click "$1" keyup ctrl
}

# Zooms typed into the box, each ruler taken as the reference for its zoom.
for z in 115 145 130; do
    typed "$z"
    settled "zoom$z" || fail "the ruler did not settle at $z %"
done
# The focus stays in the box; a notch down over the form steps from 130 %
# to 115 %, one up to 145 %, as with the focus in the form.
m=$(mark)
wheel 5
if same wheel-down zoom115; then
    pass "Ctrl+wheel down over the form after typing 130 in the zoom box gives 115 %"
else
    fail "Ctrl+wheel down after typing 130 did not give 115 % (wheel-down.png, zoom115.png)"
fi
line_of "$m" '^focus' | grep -q . && fail "the wheel moved the keyboard focus: $(line_of "$m" '^focus')"
snap wheel-down-window
typed 130
same back130 zoom130 || fail "typing 130 again did not give the 130 % ruler"
wheel 4
if same wheel-up zoom145; then
    pass "Ctrl+wheel up over the form after typing 130 in the zoom box gives 145 %"
else
    fail "Ctrl+wheel up after typing 130 did not give 145 % (wheel-up.png, zoom145.png)"
fi

# Refused zooms: message 3001, the zoom stays.
for bad in abc 29 501 100x; do
    m=$(mark)
    typed "$bad"
    if wait_for "$m" '^message box number=3001' 50; then
        pass "the zoom box refuses \"$bad\" with message 3001"
    else
        fail "the zoom box took \"$bad\" without message 3001"
    fi
    wait_active '^qivdesign$' 50 || fail "the box of message 3001 never took the keyboard"
    snap "refused-$bad"
    key Return
    same "after-$bad" zoom145 || fail "the zoom changed after \"$bad\" was refused"
done
snap refused-answered
part zoom-box-refused refused-answered 245 2 80 26

# The graphics bar's text-box tool: a rectangle drawn in the form opens the
# editor; the text typed there becomes a text box with no message.
typed 100
settled zoom100 || true
click_on 569 695
m=$(mark)
drag 420 200 640 300
if wait_for "$m" '^focus class=Edit id=240 parent=QivFormView' 50; then
    pass "the text-box tool's drag opens the editor"
    xdotool type --delay 60 "Total box"
    snap textbox-typing
    m2=$(mark)
    key Return
    wait_for "$m2" '^focus class=QivFormView' 50 && settle "$m2" 50 || fail "Enter did not end the text box's editor"
    shot_until_ink() {
        snap textbox-made
        ink=$(convert "$OUT/textbox-made.png" -crop 70x14+426+199 +repage -colorspace gray -threshold 60% \
            -negate -format '%[fx:int(mean*1000)/10]' info: 2>/dev/null)
        echo "${ink:-none}"
        [ "${ink%.*}" -ge 4 ] 2>/dev/null
    }
    wait_until 30 "the text box's text in textbox-made.png" shot_until_ink
    box=$(tail -n +$((m + 1)) "$LOG" | grep '^message box' | head -n 1)
    if [ -z "$box" ]; then
        pass "the text box is made without a message"
    else
        fail "the text box was refused: $box"
        key Return
    fi
    ink=$(convert "$OUT/textbox-made.png" -crop 70x14+426+199 +repage -colorspace gray -threshold 60% \
        -negate -format '%[fx:int(mean*1000)/10]' info: 2>/dev/null)
    [ "${ink%.*}" -ge 4 ] && pass "the text box's text shows where it was drawn ($ink% ink)" ||
        fail "nothing shows where the text box was drawn ($ink% ink)"
else
    fail "the text-box tool's drag opened no editor"
fi

rm -f "$OUT/before.png"
stop_child "$APP"
APP=
sanitizer_faults "$OUT/designer.err" && fail "sanitizer reports in designer.err"
echo "$FAILURES failures"
[ "$FAILURES" -eq 0 ]
