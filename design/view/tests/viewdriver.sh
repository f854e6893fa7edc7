# What the form view's real-window scripts share: the designer started on
# the sample's new form (NSAMPLE) in an installation of its own, through the
# form wizard's defaults, its main window found and activated, and the
# pointer, screenshot and comparison helpers over that window. Sourced after
# platform/tests/realwindow/xdriver.sh with DESIGNER, SAMPLE and OUT set.

# start_designer NAME [FORMS FORM]: the designer running with its main window
# filling the screen at OX, OY (WIDTH x HEIGHT); APP is its process, WM the
# window manager's. With FORMS and FORM it opens that folder's stored form
# FORM through its work copy NFORM, without the wizard; else the wizard is
# answered by the function WIZARD names (finish_wizard: its defaults).
start_designer() {
    LOG=$OUT/trace.log
    REPORT_KIND=trace
    : >"$LOG"

    # An installation of its own. Opening a stored definition comes with the
    # open-and-save work: the form is the sample's new form, NSAMPLE.
    designer_installation "$OUT/install" "$SAMPLE" "$DESIGNER"
    export QIV_UI_TRACE="$LOG"
    form=NSAMPLE
    if [ -n "${3:-}" ]; then
        form=N$3
        for ext in pmd psf qiv; do
            cp "$2/$3.$ext" "$OUT/install/forms/$3.$ext"
            cp "$2/$3.$ext" "$OUT/install/forms/$form.$ext"
        done
    fi

    start_window_manager "$1"
    APP=
    cleanup() {
        [ -n "$APP" ] && stop_child "$APP"
        stop_child "$WM"
    }
    trap cleanup EXIT

    m=$(mark)
    "$DESIGNER" "$form" >"$OUT/designer.out" 2>"$OUT/designer.err" &
    APP=$!
    # A new form opens the form wizard first.
    [ -z "${3:-}" ] && "${WIZARD:-finish_wizard}" "$m"

    if ! wait_until 100 "the designer's main window filling the screen" big_main_window ||
        ! wait_for "$m" '^status pane=0 text="ﾚﾃﾞｨ"' 150; then
        echo "the designer's window did not show ($WAIT_NOTE)"
        exit 1
    fi
    # The splash goes with the first key, given to the main window once it is
    # the active one; the designer fills the screen, where the places below
    # lie.
    import -window root "$OUT/boot.png" 2>/dev/null
    MAIN=$(main_window)
    activate "$MAIN" 100 || { echo "the designer's window never took the keyboard ($WAIT_NOTE)"; exit 1; }
    e=$(mark)
    xdotool key --delay 60 Escape
    settle "$e" 100 || { echo "the designer did not take the first key ($WAIT_NOTE)"; exit 1; }
    wait_splash_gone || { echo "the splash stays ($WAIT_NOTE)"; exit 1; }
    child_running "$APP" || { echo "the designer ended at the start"; exit 1; }
    MAIN=$(main_window)
    activate "$MAIN" 100 || { echo "the designer's window lost the keyboard ($WAIT_NOTE)"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$MAIN")"
    OX=$X
    OY=$Y
}

# The main window, once it fills (most of) the screen.
big_main_window() {
    id=$(main_window)
    [ -n "$id" ] || return 1
    area=$(xdotool getwindowgeometry --shell "$id" | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w*h}')
    echo "$id ($area pixels)"
    [ "$area" -gt 300000 ]
}

at() { pointer_to $((OX + $1)) $((OY + $2)); }
# click_on X Y [BUTTON]: a click at a point of the main window, and the wait
# until the designer took it (its "idle").
click_on() { click_idle $((OX + $1)) $((OY + $2)) "${3:-1}"; }
# drag X0 Y0 X1 Y1 [ctrl] [hold]: a drag by real input, the press, moves in
# eight steps, the release after 'hold' seconds (0.1), Ctrl held with 'ctrl'.
# The pauses inside the drag only space the moves, as a hand does. A drag the
# view tracks in a loop of its own ends with no "idle": what it did is
# waited for in the screenshots after it (snap_changed).
drag() {
    at "$1" "$2"
    [ "${5:-}" = ctrl ] && xdotool keydown ctrl
    xdotool mousedown 1
    sleep 0.2
    i=1
    while [ "$i" -le 8 ]; do
        xdotool mousemove --sync $((OX + $1 + ($3 - $1) * i / 8)) $((OY + $2 + ($4 - $2) * i / 8))
        sleep 0.05
        i=$((i + 1))
    done
    sleep "${6:-0.1}"
    xdotool mouseup 1
    [ "${5:-}" = ctrl ] && xdotool keyup ctrl
}
# Screenshots of the main window and parts of them; whether two pictures differ.
snap() { import -window root -crop "${WIDTH}x$HEIGHT+$OX+$OY" +repage "$OUT/$1.png" 2>/dev/null; }
part() { convert "$OUT/$2.png" -crop "$5x$6+$3+$4" +repage "$OUT/$1.png"; }
differs() { [ "$(compare -metric AE "$OUT/$1.png" "$OUT/$2.png" null: 2>&1 | cut -d' ' -f1)" != 0 ]; }
# part_changed BEFORE AFTER NAME X Y W H: the screenshot AFTER taken anew and
# its part NAME compared with BEFORE's: whether it differs (for wait_until:
# a loaded machine draws late).
part_changed() {
    snap "$2"
    part "$1-$3" "$1" "$4" "$5" "$6" "$7"
    part "$2-$3" "$2" "$4" "$5" "$6" "$7"
    differs "$1-$3" "$2-$3" && return 0
    echo "the part $3 of $2.png as in $1.png"
    return 1
}
# snap_changed BEFORE AFTER NAME X Y W H: the screenshot AFTER, taken until
# its part NAME differs from BEFORE's or the deadline passes.
snap_changed() { wait_until 30 "the part $3 of $2.png to differ from $1.png" part_changed "$@"; }
