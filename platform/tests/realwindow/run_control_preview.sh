#!/bin/sh
# The print control's preview on a real X display (Xvfb at 96 dpi, openbox,
# Qt on xcb, real input through xdotool) while its front end (qivctrl-run)
# gets no line: the window has a frame it is moved by, its toolbar's page and
# zoom buttons answer clicks, the keys and the wheel page, zoom and scroll,
# and when the input ends the program goes on until the window is closed.
# Every check waits for the preview's state in the screen trace
# (QIV_UI_TRACE: "preview page=... zoom=... scroll=..."); screenshots stay in
# the output folder.
#
#   run_control_preview.sh <qivctrl-run> <sample files folder> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

RUN=$1
FILES=$2
OUT=$3

. "$(dirname "$0")/xdriver.sh"
need_tools "realwindow control preview" xauth Xvfb xdotool openbox xprop xwininfo import
on_display "$0" "$OUT" "$@"

TRACE=$OUT/trace.log
LOG=$TRACE
WAIT_TENTHS=150
REPORT_KIND=trace
: >"$TRACE"

export QIV_UI_TRACE="$TRACE" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
export XDG_CONFIG_HOME="$OUT/config" QIV_USER_REGISTRY="$OUT/config/user.reg"
export QIV_MESSAGE_MODE=log QIV_MESSAGE_LOG="$OUT/messages.log"

start_window_manager "realwindow control preview"

mkfifo "$OUT/lines"
"$RUN" <"$OUT/lines" >"$OUT/run.out" 2>"$OUT/run.err" &
APP=$!
exec 3>"$OUT/lines"
cleanup() {
    exec 3>&- 2>/dev/null
    stop_child "$APP"
    stop_child "$WM"
}
trap cleanup EXIT
send() { printf '%s\n' "$1" >&3; }

# The preview's last state in the trace, and a wait for the next one that
# matches: state_after MARK PATTERN WHAT.
last_state() { grep '^preview ' "$TRACE" | tail -n 1; }
state_after() {
    expect "$1" "^preview .*$2" "$3"
}
click_at() {
    pointer_to "$1" "$2"
    xdotool click 1
}
button() { grep "^ownerdrawn button id=$1 " "$TRACE" | tail -n 1; }
click_button() {
    b=$(button "$1")
    click_at $(($(value "$b" x) + $(value "$b" w) / 2)) $(($(value "$b" y) + $(value "$b" h) / 2))
}

m=$(mark)
send "set ScriptFile LIST"
send "set AssetsDir $FILES"
send "set DataFile $FILES/list_sjis.csv"
send "set MessageMode 1"
send "set PreviewRate 100"
send "open 700 560"
send "call View"
if ! wait_for "$m" '^preview page=1 ' 300; then
    fail "the control shows no preview"
    cat "$OUT/run.err"
    exit 1
fi
pass "the preview shows its first page ($(last_state))"
# From here on no line arrives: whatever the window does, it does alone.

wait_until 100 "a visible window named qivctrl" visible_window '^qivctrl$' || { fail "no window named qivctrl"; exit 1; }
WID=$seen
xdotool windowactivate --sync "$WID" 2>/dev/null
EXTENTS=$(xprop -id "$WID" _NET_FRAME_EXTENTS 2>/dev/null)
TOP=$(echo "$EXTENTS" | sed -n 's/.*= *[0-9]*, *[0-9]*, *\([0-9]*\),.*/\1/p')
if [ "${TOP:-0}" -gt 0 ]; then
    pass "the window has a frame with a title bar ($EXTENTS)"
else
    fail "the window has no frame ($EXTENTS)"
fi
shot framed

# The toolbar's buttons by mouse: next page, zoom in, first page.
m=$(mark)
click_button 7
state_after "$m" 'page=2 ' "the next-page button shows page 2"
m=$(mark)
click_button 3
state_after "$m" 'zoom=150 ' "the zoom-in button zooms to 150 %"
shot clicked
m=$(mark)
click_button 5
state_after "$m" 'page=1 ' "the first-page button shows page 1"

# The keys, with the focus on the page view (a click on it).
V=$(button 7)
click_at $(($(value "$V" x) + 40)) $(($(value "$V" y) + 200))
m=$(mark)
key Next
state_after "$m" 'page=2 ' "Page Down shows the next page"
m=$(mark)
key Prior
state_after "$m" 'page=1 ' "Page Up shows the page before"
m=$(mark)
key End
state_after "$m" 'page=2 ' "End shows the last page"
m=$(mark)
key Home
state_after "$m" 'page=1 ' "Home shows the first page"
m=$(mark)
key minus
state_after "$m" 'zoom=100 ' "minus zooms out a step"
m=$(mark)
key plus
state_after "$m" 'zoom=150 ' "plus zooms in a step"
m=$(mark)
key Down
state_after "$m" 'scroll=[0-9]*,[1-9]' "Down scrolls the page"
shot keys
# The wheel scrolls, and zooms with Ctrl.
before=$(last_state | sed 's/.*scroll=[0-9]*,//')
m=$(mark)
xdotool click 5
if wait_for "$m" '^preview .*scroll=' 100 &&
    [ "$(last_state | sed 's/.*scroll=[0-9]*,//')" -gt "$before" ]; then
    pass "the wheel scrolls the page down ($(last_state))"
else
    fail "the wheel does not scroll the page ($(last_state))"
fi
m=$(mark)
xdotool keydown ctrl click 5 keyup ctrl
state_after "$m" 'zoom=100 ' "Ctrl with the wheel zooms out"
shot wheel

# Dragging the title bar moves the window (the pauses between the moves
# only space the input: the window manager takes a drag from moves apart). Where its client area lies on
# the screen, from the X server (a reparented window's own position is
# relative to its frame).
client_at() {
    xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}'
}
set -- $(client_at "$WID")
X0=$1 Y0=$2
TX=$((X0 + 150)) TY=$((Y0 - TOP / 2))
xdotool mousemove --sync "$TX" "$TY" mousedown 1 sleep 0.2 mousemove --sync $((TX + 20)) $((TY + 10)) sleep 0.2 \
    mousemove --sync $((TX + 80)) $((TY + 40)) sleep 0.2 mousemove --sync $((TX + 100)) $((TY + 60)) sleep 0.2 mouseup 1
moved_away() {
    set -- $(client_at "$WID")
    echo "$1,$2"
    [ "$1" != "$X0" ] || [ "$2" != "$Y0" ]
}
moved=
wait_until 100 "the window to leave $X0,$Y0" moved_away && moved=$seen
if [ -n "$moved" ]; then
    pass "the title bar moves the window from $X0,$Y0 to $moved"
else
    fail "the window did not move by its title bar"
fi

shot moved

# The input ends with the window open: the window goes on answering.
m=$(mark)
exec 3>&-
key End
state_after "$m" 'page=2 ' "after the end of the input the window still answers"
if child_running "$APP"; then
    pass "the front end runs on while its window is open"
else
    fail "the front end ended with its window open"
fi
# Closing the window ends it.
xdotool windowactivate --sync "$WID" key --clearmodifiers alt+F4 2>/dev/null
if ! wait_app_end 150; then
    fail "the front end did not end when its window was closed"
else
    wait "$APP"
    rc=$?
    if [ "$rc" -eq 0 ]; then
        pass "the front end ended when its window was closed"
    else
        fail "the front end ended with $rc when its window was closed"
    fi
fi
if sanitizer_faults "$OUT/run.err"; then
    fail "the sanitizers reported faults (see run.err)"
fi
echo "realwindow control preview: $FAILURES failure(s); trace and screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
