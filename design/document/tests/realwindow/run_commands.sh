#!/bin/sh
# The form document's commands in the designer on a real X display (Xvfb at
# 96 dpi, openbox, Qt on xcb, real input through xdotool): the data-definition
# editor of the installation folder opens from the Tools menu and closes; the
# View menu's block item of a form without blocks says so and is greyed; the
# status bar shows the unit and length panes; File > Open of an overlay file
# opens it in an overlay document, with no message. Screenshots of each step
# stay in the output folder.
#
#   run_commands.sh <qivdesign> <designer sample folder> <sample forms folder>
#                   <window helpers folder> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DESIGNER=$1
SAMPLE=$2
FORMS=$3
HELPERS=$4
OUT=$5

. "$HELPERS/xdriver.sh"
need_tools "realwindow commands" xauth Xvfb xdotool openbox xprop import
on_display "$0" "$OUT" "$@"

TRACE=$OUT/trace.log
LOG=$TRACE
WAIT_TENTHS=50
REPORT_KIND=trace
: >"$TRACE"

# An installation of its own: NLIST is the work copy of the list form LIST;
# the overlay file lies in a folder of its own; the converter and the two
# outside libraries lie in the installation folder.
. "$(dirname "$0")/docinstall.sh"
BUILD=$(dirname "$DESIGNER")
ROOT=$OUT/install
form_installation "$ROOT" "$FORMS" "$SAMPLE" "$DESIGNER"
mkdir -p "$ROOT/overlays"
cp "$FORMS/OVERLAY.ovd" "$ROOT/overlays/PLAIN.ovd"
cp "$BUILD/qivconvert" "$BUILD/libqivdatadef.so" "$BUILD/libqivviewer.so" "$ROOT/qiv/"

start_window_manager "realwindow commands"
APP=
cleanup() {
    [ -n "$APP" ] && stop_child "$APP"
    stop_child "$WM"
}
trap cleanup EXIT

# A message box is a window of its own named after the program.
message_box() { xdotool search --onlyvisible --name '^qivdesign$' 2>/dev/null | head -n 1; }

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
shot opened
expect 0 '^status pane=5 text="桁数:"' "the length pane shows its label"

# View menu: the block item of a form without blocks.
m=$(mark)
key alt+v
if wait_for "$m" '^popup shown' 30; then
    pass "the View menu opens"
else
    fail "the View menu did not open"
fi
shot view-menu
line=$(line_of "$m" 'text="ﾌﾞﾛｯｸ(&K)"')
if [ -n "$line" ]; then
    # Into the block submenu by its mnemonic.
    m=$(mark)
    key k
    wait_for "$m" '^popup shown' 30 && wait_for "$m" 'text="ブロックはありません"' 10
    shot block-menu
    block=$(line_of "$m" 'text="ブロックはありません"')
    if [ -n "$block" ] && [ "$(value "$block" enabled)" = 0 ]; then
        pass "a form without blocks shows one greyed block item"
    else
        fail "the block item of a form without blocks ($block)"
    fi
else
    fail "the View menu holds no block submenu"
fi
key Escape Escape Escape

# Tools > Data definition: the editor of the installation folder opens on
# the saved work script, and Cancel closes it.
m=$(mark)
key alt+t
wait_for "$m" '^popup shown' 30
shot tools-menu
key t
if wait_for "$m" '^modal dialog shown' 100 && wait_other_active "$MAIN" 100; then
    pass "the data-definition editor opens ($(line_of "$m" '^modal dialog shown'))"
else
    fail "the data-definition editor did not open"
fi
shot datadef
[ -n "$(message_box)" ] && fail "a message box came with the editor"
m=$(mark)
key Escape
# The editor has closed once its dialog ended and the designer came to rest.
wait_for "$m" '^modal dialog ended' 100 && settle "$m" 100 || fail "Escape did not close the editor"
shot datadef-closed
if child_running "$APP" && [ -z "$(message_box)" ]; then
    pass "the editor closes and the designer goes on"
else
    fail "the designer did not come back from the editor"
fi
# The keyboard is back on the form view that had it before the editor.
focus=$(tail -n +$((m + 1)) "$TRACE" | grep '^focus ' | tail -n 1)
if echo "$focus" | grep -q '^focus class=QivFormView id=59649'; then
    pass "the form view has the keyboard again after the editor closed"
else
    fail "the keyboard went to '$focus' after the editor closed, not to the form view"
fi
[ -f "$ROOT/forms/LIST.pmd" ] && cmp -s "$ROOT/forms/LIST.pmd" "$FORMS/LIST.pmd" &&
    pass "the save before the editor published nothing" || fail "the save before the editor published the form"

# File > Open of the overlay file by its accelerator, straight after the
# editor closed: the keyboard is back in the designer. An overlay document,
# no message.
key ctrl+o
# The open dialog takes the focus; under the sanitizers on a loaded machine
# that may take several seconds.
if wait_window '^ファイルを開く$' 150; then
    pass "Ctrl+O straight after the editor closed opens the open dialog"
else
    fail "Ctrl+O after the editor closed did nothing (the designer has no keyboard)"
fi
shot open-dialog
xdotool type --delay 20 "$ROOT/overlays/PLAIN.ovd"
m=$(mark)
key Return
# The overlay is open once the main window has the keyboard again and the
# designer came to rest (a message box would have stood in the way).
wait_active "$MAIN" 150 && settle "$m" 150 || fail "the designer did not come back from the open dialog"
shot overlay-opened
if [ -n "$(message_box)" ]; then
    fail "File > Open of an overlay file showed a message"
    key Return
else
    pass "File > Open of an overlay file shows no message"
fi
m=$(mark)
key alt+f
wait_for "$m" '^popup shown' 30
shot file-menu
if line_of "$m" '^popup item' | grep -q . && tail -n +$((m + 1)) "$TRACE" | grep '^popup item' | grep -q 'PLAIN.ovd'; then
    pass "the overlay file is the newest recent file"
else
    fail "the overlay file did not open (no recent entry)"
fi
key Escape Escape

# The designer ends by Alt+F4; the form it opened with asks whether to save
# (answered No, once its box has the keyboard), the overlay document asks
# nothing.
question_or_end() { message_box | grep . || ! child_running "$APP"; }
key alt+F4
wait_until 50 "the save question or the designer's end" question_or_end
if [ -n "$(message_box)" ]; then
    wait_active '^qivdesign$' 50
    shot close-question
    key n
fi
if ! wait_app_end 100; then
    shot not-ended
    fail "the designer did not end"
else
    wait "$APP"
    APP=
    pass "the designer ends"
fi
if sanitizer_faults "$OUT/designer.err"; then
    fail "the sanitizers reported faults (see designer.err)"
fi
echo "realwindow commands: $FAILURES failure(s); trace and screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
