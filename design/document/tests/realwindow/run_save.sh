#!/bin/sh
# Saves a form in the designer on a real X display (Xvfb at 96 dpi, openbox,
# Qt on xcb, real input through xdotool) with a slow stand-in converter:
# while it runs the main window takes no clicks and refuses its close box;
# afterwards the work files are published and the designer ends normally.
# Screenshots of each step stay in the output folder.
#
#   run_save.sh <qivdesign> <designer sample folder> <sample forms folder>
#               <window helpers folder> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DESIGNER=$1
SAMPLE=$2
FORMS=$3
HELPERS=$4
OUT=$5

. "$HELPERS/xdriver.sh"
need_tools "realwindow save" xauth Xvfb xdotool openbox xprop import
on_display "$0" "$OUT" "$@"

TRACE=$OUT/trace.log
LOG=$TRACE
WAIT_TENTHS=50
REPORT_KIND=trace
: >"$TRACE"

# An installation of its own, as the designer's own real-window run makes it.
. "$(dirname "$0")/docinstall.sh"
ROOT=$OUT/install
form_installation "$ROOT" "$FORMS" "$SAMPLE" "$DESIGNER"
# The stand-in converter beside the designer: it notes its arguments, takes
# five seconds and succeeds.
cat >"$ROOT/qiv/qivconvert" <<CONV
#!/bin/sh
echo "\$@" >"$OUT/converter.args"
sleep 5
echo done >>"$OUT/converter.args"
exit 0
CONV
chmod +x "$ROOT/qiv/qivconvert"

start_window_manager "realwindow save"
APP=
cleanup() {
    [ -n "$APP" ] && stop_child "$APP"
    stop_child "$WM"
}
trap cleanup EXIT

geometry_of() {
    xdotool getwindowgeometry --shell "$1" 2>/dev/null | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/{ printf "%s ", $2 }'
}

"$DESIGNER" NLIST >>"$OUT/designer.out" 2>>"$OUT/designer.err" &
APP=$!
if ! wait_for 0 '^status pane=0 text="ﾚﾃﾞｨ"' 100; then
    fail "the designer did not come up"
    cat "$OUT/designer.err"
    exit 1
fi
wait_splash_gone || fail "the splash stays"
MAIN=$(main_window)
activate "$MAIN" || fail "the main window cannot be activated"
set -- $(geometry_of "$MAIN")
X=$1 Y=$2 W=$3
shot opened
pass "the work copy NLIST is open"

# File > Save by its key; the converter starts (within 30 s on a loaded
# machine under the sanitizers) and takes five seconds.
# (file times are kept to the nanosecond: a file written after the mark is
# newer than it)
touch "$OUT/before-save"
s=$(mark)
key ctrl+s
converter_started() { [ -f "$OUT/converter.args" ]; }
if wait_until 300 "the converter's note $OUT/converter.args" converter_started; then
    pass "the save starts the converter ($(head -n 1 "$OUT/converter.args"))"
else
    fail "the save started no converter"
fi
shot converting
# A click on the File menu and on the form, then the close box: nothing may
# answer while the converter runs. What they did is looked at once the
# converter ended and the designer came to rest: the clicks, kept back while
# it ran, would have come in by then.
m=$(mark)
xdotool mousemove --sync $((X + 15)) $((Y + 10)) click 1
xdotool mousemove --sync $((X + W / 2)) $((Y + 300)) click 1
shot converting-clicked
# The close box at the right end of the title bar above the client area.
xdotool mousemove --sync $((X + W - 11)) $((Y - 10)) click 1
key alt+F4
shot converting-close

# The converter ends: the save publishes NLIST's files as LIST.
converter_done() { grep done "$OUT/converter.args" 2>/dev/null; }
wait_until 100 "the converter's end in $OUT/converter.args" converter_done || fail "the converter did not end"
wait_file_newer "$ROOT/forms/LIST.pmd" "$OUT/before-save" 100
wait_file_newer "$ROOT/forms/LIST.psf" "$OUT/before-save" 100
settle "$s" 100 || fail "the designer did not come to rest after the save"
if tail -n +$((m + 1)) "$TRACE" | grep -q '^popup shown'; then
    fail "a menu opened while the converter ran"
else
    pass "clicks do nothing while the converter runs"
fi
if child_running "$APP" && [ -n "$(main_window)" ]; then
    pass "the close box and Alt+F4 do nothing while the converter runs"
else
    fail "the designer closed while the converter ran"
    APP=
fi
shot saved
if cmp -s "$ROOT/forms/NLIST.pmd" "$ROOT/forms/LIST.pmd" && cmp -s "$ROOT/forms/NLIST.psf" "$ROOT/forms/LIST.psf" &&
    [ "$ROOT/forms/LIST.pmd" -nt "$OUT/before-save" ]; then
    pass "the saved work files are published under the form's name"
else
    fail "the work files were not published"
fi
ls "$ROOT/forms/"*.bak >/dev/null 2>&1 && fail "backups were left behind" || pass "no backup is left"

# The designer takes input again, and the same close request ends it now
# with exit code 0 (saved).
activate "$MAIN" || fail "the main window cannot be activated"
m=$(mark)
key alt+f
if wait_for "$m" '^popup shown' 30; then
    pass "the menus answer again after the save"
else
    fail "the menus stay dead after the save"
fi
key Escape Escape
key alt+F4
if ! wait_app_end 150; then
    fail "the designer did not end"
else
    wait "$APP"
    STATUS=$?
    APP=
    [ "$STATUS" = 0 ] && pass "the designer ends with exit code 0" || fail "the designer ended with $STATUS"
fi
if sanitizer_faults "$OUT/designer.err"; then
    fail "the sanitizers reported faults (see designer.err)"
fi
echo "realwindow save: $FAILURES failure(s); trace and screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
