# shellcheck shell=sh
# The walk's step 2 (sourced by run_walk.sh): a text box drawn with the
# graphics bar's text-box tool and typed in place, then undone; a zoom typed
# into the standard bar's zoom box, and Ctrl+wheel over the form with the
# keyboard focus still in the box, which steps the zoom as the form's own
# wheel does. The view is left at 100 % with nothing selected.

# The graphics bar's text-box tool, the zoom box and the top ruler, screen
# points of the maximised designer.
WALK_TEXTBOX_TOOL="569 733"
WALK_ZOOM_BOX="280 53"
WALK_RULER="310 124 690 17"
# walk_ruler NAME: the top ruler's picture now, as ruler-NAME.png.
walk_ruler() {
    shot ruler-shot
    set -- "$1" $WALK_RULER
    convert "$OUT/ruler-shot.png" -crop "${4}x$5+$2+$3" +repage "$OUT/ruler-$1.png"
    rm -f "$OUT/ruler-shot.png"
}
# walk_ruler_is NAME REF [TRIES]: waits until the ruler looks as
# ruler-REF.png (80 tries of a tenth of a second unless TRIES).
walk_ruler_is() {
    n=0
    while [ "$n" -lt "${3:-80}" ]; do
        walk_ruler "$1"
        [ "$(compare -metric AE "$OUT/ruler-$1.png" "$OUT/ruler-$2.png" null: 2>&1 | cut -d' ' -f1)" = 0 ] && return 0
        n=$((n + 1))
        sleep 0.1
    done
    return 1
}
# walk_zoom_typed PERCENT: the zoom box's text replaced, then Enter; once the
# ruler has changed and stopped changing it is taken as ruler-PERCENT.png.
WALK_ZOOM_CLICKS=0
walk_zoom_typed() {
    walk_ruler "$1-was"
    # One pixel beside the last click: a synchronous move to where the
    # pointer stands would wait for a motion that never comes.
    WALK_ZOOM_CLICKS=$((1 - WALK_ZOOM_CLICKS))
    set -- "$1" $WALK_ZOOM_BOX
    click_in $(($2 + WALK_ZOOM_CLICKS)) "$3"
    set -- "$1"
    key End shift+Home
    xdotool type --delay 60 "$1"
    key Return
    n=0
    while walk_ruler_is "$1" "$1-was" 1 && [ "$n" -lt 80 ]; do n=$((n + 1)); done
    cp "$OUT/ruler-$1.png" "$OUT/ruler-$1-was.png"
    n=0
    while ! walk_ruler_is "$1" "$1-was" 1 && [ "$n" -lt 80 ]; do
        cp "$OUT/ruler-$1.png" "$OUT/ruler-$1-was.png"
        n=$((n + 1))
    done
    rm -f "$OUT/ruler-$1-was.png"
}

step2_textbox_zoom() {
    # The text box: the tool, a rectangle in the empty lower part of the page,
    # the editor, a text and Enter; no message box; Ctrl+Z takes it away.
    m=$(mark)
    click_in $WALK_TEXTBOX_TOOL
    drag_in 640 590 860 650
    if wait_for "$m" '^focus class=Edit id=240 parent=QivFormView' 30; then
        xdotool type --delay 80 "Checked by"
        key Return
        sleep 0.4
        step_shot textbox
        box=$(tail -n +$((m + 1)) "$LOG" | grep '^message box' | head -n 1)
        ink=$(ink_share "$LAST_SHOT" 644 590 90 14)
        if [ -n "$box" ]; then
            fail "2: the text-box tool's text was refused: $box"
            key Return
            BOX_MARK=$(mark)
        elif [ "${ink%.*}" -ge 4 ]; then
            pass "2: the text-box tool makes a text box where it was drawn ($ink% ink)"
        else
            fail "2: no text box where it was drawn ($ink% ink)"
        fi
        key ctrl+z
    else
        fail "2: the text-box tool's drag opened no editor"
        click_in 700 640
    fi
    # The zoom: 115, 145 and 130 % typed; then one notch down and one up over
    # the form while the box keeps the focus.
    for z in 115 145 130; do walk_zoom_typed "$z"; done
    pointer_to 702 642
    xdotool keydown ctrl click 5 keyup ctrl
    if walk_ruler_is wheel-down 115; then
        pass "2: Ctrl+wheel down over the form after typing 130 in the zoom box gives 115 %"
    else
        fail "2: Ctrl+wheel down after typing 130 in the zoom box did not give 115 % (ruler-wheel-down.png)"
    fi
    step_shot wheel-zoom
    walk_zoom_typed 130
    pointer_to 701 641
    xdotool keydown ctrl click 4 keyup ctrl
    if walk_ruler_is wheel-up 145; then
        pass "2: Ctrl+wheel up over the form after typing 130 in the zoom box gives 145 %"
    else
        fail "2: Ctrl+wheel up after typing 130 in the zoom box did not give 145 % (ruler-wheel-up.png)"
    fi
    walk_zoom_typed 100
    click_in 700 640
}
