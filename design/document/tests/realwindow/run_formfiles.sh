#!/bin/sh
# A saved form handled as a user handles its files, on a real X display
# (Xvfb at 96 dpi, openbox, Qt on xcb, real input through xdotool): its paper
# changed in the form's properties, saved, closed and opened again (the paper
# kept, no stray file); Save As into the forms folder and into another one;
# Save As into a read-only folder, whose message shows the path with "/".
# Screenshots of each step stay in the output folder.
#
#   run_formfiles.sh <qivdesign> <designer sample folder> <sample forms folder>
#                    <window helpers folder> <output folder>
#
# Exits 77 (skipped) when the X tools are not installed.
set -u

DESIGNER=$1
SAMPLE=$2
FORMS=$3
HELPERS=$4
OUT=$5

. "$HELPERS/xdriver.sh"
need_tools "realwindow form files" xauth Xvfb xdotool openbox xprop import
on_display "$0" "$OUT" "$@"

TRACE=$OUT/trace.log
LOG=$TRACE
WAIT_TENTHS=100
REPORT_KIND=trace
: >"$TRACE"

. "$(dirname "$0")/docinstall.sh"
ROOT=$OUT/install
form_installation "$ROOT" "$FORMS" "$SAMPLE" "$DESIGNER"
F=$ROOT/forms
# A converter that succeeds at once.
printf '#!/bin/sh\nexit 0\n' >"$ROOT/qiv/qivconvert"
chmod +x "$ROOT/qiv/qivconvert"
APP=
WM=
cleanup() {
    [ -n "$APP" ] && stop_child "$APP"
    [ -n "$WM" ] && stop_child "$WM"
    chattr -i "$ROOT/readonly" 2>/dev/null
    chmod u+w "$ROOT/readonly" 2>/dev/null
}
# The cleanup runs on a stop too: an immutable folder left behind would
# keep the build tree from being removed.
trap cleanup EXIT
trap 'exit 143' HUP INT TERM
mkdir -p "$ROOT/other" "$ROOT/readonly"
chmod a-w "$ROOT/readonly"
# The super-user writes into any folder that has no write bits: the folder
# is made immutable for it.
[ "$(id -u)" = 0 ] && chattr +i "$ROOT/readonly" 2>/dev/null

start_window_manager "realwindow form files"

# Starts the designer on NLIST and waits for its main window.
start_designer() {
    m=$(mark)
    "$DESIGNER" NLIST >>"$OUT/designer.out" 2>>"$OUT/designer.err" &
    APP=$!
    if ! wait_for "$m" '^status pane=0 text="ﾚﾃﾞｨ"' 300; then
        fail "the designer did not come up"
        return 1
    fi
    wait_splash_gone || fail "the splash stays"
    MAIN=$(main_window)
    activate "$MAIN" || fail "the main window cannot be activated"
    return 0
}

# Opens the File menu and, once it has the keyboard, presses the item's
# letter: a letter sent before the menu is shown is lost.
file_menu() {
    fm=$(mark)
    key alt+f
    wait_for "$fm" '^popup shown' 100 || return 1
    key "$1"
}

# Ends the designer through File > Exit and waits for the process.
end_designer() {
    activate "$MAIN" || fail "the main window cannot be activated"
    file_menu x
    if ! wait_app_end 300; then
        fail "the designer did not end"
        stop_child "$APP"
    fi
    wait "$APP" 2>/dev/null
    APP=
}

# Waits for a file to be newer than the mark file.
wait_newer() { wait_file_newer "$1" "$OUT/mark" 300; }

# Opens the form's properties (File > ﾌﾟﾛﾊﾟﾃｨ) and waits for the sheet.
open_properties() {
    m=$(mark)
    # Two items of the menu share the letter I: it picks the first (and
    # shows it active), Return chooses it.
    if ! file_menu i; then
        fail "the File menu did not open"
        return 1
    fi
    if ! wait_for "$m" '^popup active .*text="ﾌﾟﾛﾊﾟﾃｨ' 100; then
        fail "the menu's properties item did not become active"
        return 1
    fi
    key Return
    if ! wait_for "$m" '^modal dialog shown' 100 || ! wait_other_active "$MAIN" 100; then
        fail "the form's properties did not open"
        return 1
    fi
    return 0
}

# Opens a file dialog through keys on the main window and waits until the
# dialog of that title is shown (Qt's own dialog: its name box has the focus).
file_dialog() {
    title=$1
    shift
    activate "$MAIN" || fail "the main window cannot be activated"
    key "$@"
    if ! wait_window "^$title\$" 150; then
        fail "the dialog $title did not open"
        return 1
    fi
    DIALOG=$WINDOW
    return 0
}

# A message box (a window named after the program) has the keyboard.
box_active() { wait_active '^qivdesign$' 50; }
# After a failed save the save dialog stands again, or the main window has
# the keyboard.
dialog_or_main() { active_window "$DIALOG" || active_window "$MAIN"; }

# saved MARK FILE...: the files were written after the mark file, and the
# designer came to rest after MARK (the save's command returned).
saved() {
    _sv_mark=$1
    shift
    for _sv_file in "$@"; do
        wait_newer "$_sv_file" || return 1
    done
    settle "$_sv_mark" 100
}

# 1. The paper: 連帳 (continuous forms) in place of the sample's cut sheets.
grep -q '^PAPERKIND C' "$F/NLIST.qiv" && pass "the sample form prints on cut sheets" ||
    fail "the sample's print script has no PAPERKIND C"
start_designer || exit 1
shot opened
open_properties && {
    shot properties-before
    key alt+f
    shot properties-continuous
    key Return
    wait_for "$m" '^modal dialog ended' 100 || fail "Enter did not end the form's properties"
    wait_active "$MAIN" 100 || fail "the main window is not active again after the properties"
}
# (file times are kept to the nanosecond: a file written after the mark is
# newer than it)
touch "$OUT/mark"
m=$(mark)
key ctrl+s
if saved "$m" "$F/LIST.pmd"; then
    pass "Ctrl+S saved and published the form"
else
    fail "the save published nothing"
fi
shot saved
end_designer
grep -q '^PAPERKIND F' "$F/NLIST.qiv" && pass "the work print script has the new paper" ||
    fail "the work print script kept the old paper"
grep -q '^PAPERKIND F' "$F/LIST.qiv" && pass "the published print script has the new paper" ||
    fail "the published print script kept the old paper"
[ -e "$F/NLIST" ] && fail "a file NLIST without an extension appeared" || pass "no file without an extension"
strays=$(ls "$F" | grep -E '\.(bak|new|publish|tmp)$')
[ -z "$strays" ] && pass "no backup, staged copy or journal is left" || fail "left in the forms folder: $strays"

# 2. Opened again: the properties show the paper kept.
start_designer || exit 1
open_properties && {
    shot reopened-properties
    key Escape
    wait_for "$m" '^modal dialog ended' 100 || fail "Escape did not end the form's properties"
}

# 3. Save As into the forms folder, with the name it offers.
touch "$OUT/mark"
file_dialog 名前を付けて保存 alt+f a
shot saveas-offered
key Return
# Qt asks whether to replace the existing file (a box over the dialog): Yes.
wait_other_active "$DIALOG" 100 || fail "no question whether to replace the file"
shot saveas-replace
m=$(mark)
key alt+y
if saved "$m" "$F/LIST.pmd"; then
    pass "Save As with the offered name saved and published the form"
else
    fail "Save As with the offered name published nothing"
fi

# 4. Save As into another folder.
touch "$OUT/mark"
file_dialog 名前を付けて保存 alt+f a
key ctrl+a
xdotool type --delay 30 "$ROOT/other/NCOPY.pmd"
shot saveas-other
m=$(mark)
key Return
# The new form name is announced before it is published.
if wait_for "$m" '^message box number=7031' 100; then
    pass "the save names the form it publishes ($(line_of "$m" '^message box number=7031' | sed 's/.*text=//'))"
    box_active || fail "the message naming the new form never took the keyboard"
    shot saveas-other-name
    key Return
else
    fail "no message named the new form"
fi
if saved "$m" "$ROOT/other/COPY.pmd"; then
    pass "Save As into another folder saved and published the form there"
else
    fail "Save As into another folder published nothing"
fi
for ext in pmd psf qiv; do
    [ -f "$ROOT/other/NCOPY.$ext" ] && [ -f "$ROOT/other/COPY.$ext" ] || fail "other/NCOPY.$ext or COPY.$ext is missing"
done

# 5. Save As into a read-only folder: the message shows the path with "/".
file_dialog 名前を付けて保存 alt+f a
key ctrl+a
xdotool type --delay 30 "$ROOT/readonly/NRO.pmd"
m=$(mark)
key Return
if wait_for "$m" '^message box' 100; then
    line=$(line_of "$m" '^message box')
    box_active || fail "the read-only folder's message never took the keyboard"
    shot readonly-message
    case "$line" in
    *"$ROOT/readonly/NRO.pmd"*) pass "the read-only folder's message shows the path with /" ;;
    *) fail "the read-only folder's message: $line" ;;
    esac
    key Return
else
    fail "no message for the read-only folder"
fi
# The save dialog stands again: Escape ends it.
wait_gone '^qivdesign$' 50
wait_until 50 "the save dialog or the main window active" dialog_or_main
active_window "$DIALOG" >/dev/null && key Escape
end_designer

# 6. The form saved in the other folder opens from there (File > Open, which
# starts in the forms folder), and again from the recent-file list.
start_designer || exit 1
file_dialog ファイルを開く ctrl+o
shot open-offered
key ctrl+a
xdotool type --delay 30 "$ROOT/other/NCOPY.pmd"
m=$(mark)
key Return
# The form is open once its view has the keyboard and the designer is idle.
wait_for "$m" '^focus class=QivFormView' 100 && settle "$m" 100 || fail "the form in the other folder did not open"
m=$(mark)
key alt+f
# A long path shows as its file name, a short one whole.
if wait_for "$m" "^popup item .*text=\"&1 \($ROOT/other/\)\{0,1\}NCOPY.pmd\"" 50; then
    pass "the form saved in another folder opens again and heads the recent files ($(line_of "$m" 'text="&1 ' | sed 's/.*text=//'))"
else
    fail "the form saved in another folder did not open (no recent-file entry)"
fi
shot other-reopened
key Escape Escape
# Every form closed, then the first recent file chosen from the menu.
c=$(mark)
file_menu l || fail "the File menu did not open"
settle "$c" 100
m=$(mark)
file_menu 1 || fail "the File menu did not open"
if wait_for "$m" '^focus class=QivFormView' 100 && settle "$m" 100; then
    pass "the recent file opens from the menu"
else
    fail "the recent file did not open from the menu"
fi
shot recent-opened
grep -q 'が見つかりません' "$TRACE" && fail "a file was not found" || pass "no file was missing"
end_designer

if sanitizer_faults "$OUT/designer.err"; then
    fail "the sanitizers reported faults (see designer.err)"
fi
echo "realwindow form files: $FAILURES failure(s); trace and screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
