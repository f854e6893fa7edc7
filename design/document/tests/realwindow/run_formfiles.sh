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
need_tools "realwindow form files" xvfb-run Xvfb xdotool openbox xprop import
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
mkdir -p "$ROOT/other" "$ROOT/readonly"
chmod a-w "$ROOT/readonly"
# The super-user writes into any folder that has no write bits: the folder
# is made immutable for it.
[ "$(id -u)" = 0 ] && chattr +i "$ROOT/readonly" 2>/dev/null

start_window_manager "realwindow form files"
APP=
cleanup() {
    [ -n "$APP" ] && kill "$APP" 2>/dev/null
    kill "$WM" 2>/dev/null
    chattr -i "$ROOT/readonly" 2>/dev/null
    chmod u+w "$ROOT/readonly" 2>/dev/null
}
trap cleanup EXIT

# Starts the designer on NLIST and waits for its main window.
start_designer() {
    m=$(mark)
    "$DESIGNER" NLIST >>"$OUT/designer.out" 2>>"$OUT/designer.err" &
    APP=$!
    if ! wait_for "$m" '^status pane=0 text="ﾚﾃﾞｨ"' 300; then
        fail "the designer did not come up"
        return 1
    fi
    sleep 1.5 # the splash has gone
    MAIN=$(main_window)
    xdotool windowactivate --sync "$MAIN" 2>/dev/null
    return 0
}

# Ends the designer through File > Exit and waits for the process.
end_designer() {
    xdotool windowactivate --sync "$MAIN" 2>/dev/null
    key alt+f x
    n=0
    while kill -0 "$APP" 2>/dev/null && [ "$n" -lt 300 ]; do
        n=$((n + 1))
        sleep 0.1
    done
    if kill -0 "$APP" 2>/dev/null; then
        fail "the designer did not end"
        kill "$APP"
    fi
    wait "$APP" 2>/dev/null
    APP=
}

# Waits for a file to be newer than the mark file.
wait_newer() {
    n=0
    while ! [ "$1" -nt "$OUT/mark" ] && [ "$n" -lt 300 ]; do
        n=$((n + 1))
        sleep 0.1
    done
    [ "$1" -nt "$OUT/mark" ]
}

# Opens the form's properties (File > ﾌﾟﾛﾊﾟﾃｨ) and waits for the sheet.
open_properties() {
    m=$(mark)
    # Two items of the menu share the letter I: it picks the first, Return
    # chooses it.
    key alt+f i Return
    if ! wait_for "$m" '^modal dialog shown' 100; then
        fail "the form's properties did not open"
        return 1
    fi
    sleep 0.8
    return 0
}

# Opens a file dialog through keys on the main window and waits until the
# dialog of that title is shown (Qt's own dialog: its name box has the focus).
file_dialog() {
    title=$1
    shift
    xdotool windowactivate --sync "$MAIN" 2>/dev/null
    sleep 0.3
    key "$@"
    n=0
    until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
        n=$((n + 1))
        if [ "$n" -gt 150 ]; then
            fail "the dialog $title did not open"
            return 1
        fi
        sleep 0.1
    done
    sleep 0.8
    return 0
}

# 1. The paper: 連帳 (continuous forms) in place of the sample's cut sheets.
grep -q '^PAPERKIND C' "$F/NLIST.qiv" && pass "the sample form prints on cut sheets" ||
    fail "the sample's print script has no PAPERKIND C"
start_designer || exit 1
shot opened
open_properties && {
    shot properties-before
    key alt+f
    sleep 0.3
    shot properties-continuous
    key Return
    sleep 0.5
}
touch "$OUT/mark"
sleep 1.1
key ctrl+s
if wait_newer "$F/LIST.pmd"; then
    pass "Ctrl+S saved and published the form"
else
    fail "the save published nothing"
fi
sleep 1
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
    sleep 0.5
}

# 3. Save As into the forms folder, with the name it offers.
touch "$OUT/mark"
sleep 1.1
m=$(mark)
file_dialog 名前を付けて保存 alt+f a
shot saveas-offered
key Return
sleep 0.8
# Qt asks whether to replace the existing file: Yes.
shot saveas-replace
key alt+y
if wait_newer "$F/LIST.pmd"; then
    pass "Save As with the offered name saved and published the form"
else
    fail "Save As with the offered name published nothing"
fi
sleep 1

# 4. Save As into another folder.
touch "$OUT/mark"
sleep 1.1
file_dialog 名前を付けて保存 alt+f a
key ctrl+a
xdotool type --delay 30 "$ROOT/other/NCOPY.pmd"
sleep 0.3
shot saveas-other
m=$(mark)
key Return
# The new form name is announced before it is published.
if wait_for "$m" '^message box number=7031' 100; then
    pass "the save names the form it publishes ($(line_of "$m" '^message box number=7031' | sed 's/.*text=//'))"
    sleep 0.5
    shot saveas-other-name
    key Return
else
    fail "no message named the new form"
fi
if wait_newer "$ROOT/other/COPY.pmd"; then
    pass "Save As into another folder saved and published the form there"
else
    fail "Save As into another folder published nothing"
fi
for ext in pmd psf qiv; do
    [ -f "$ROOT/other/NCOPY.$ext" ] && [ -f "$ROOT/other/COPY.$ext" ] || fail "other/NCOPY.$ext or COPY.$ext is missing"
done
sleep 1

# 5. Save As into a read-only folder: the message shows the path with "/".
file_dialog 名前を付けて保存 alt+f a
key ctrl+a
xdotool type --delay 30 "$ROOT/readonly/NRO.pmd"
sleep 0.3
m=$(mark)
key Return
if wait_for "$m" '^message box' 100; then
    line=$(line_of "$m" '^message box')
    sleep 0.5
    shot readonly-message
    case "$line" in
    *"$ROOT/readonly/NRO.pmd"*) pass "the read-only folder's message shows the path with /" ;;
    *) fail "the read-only folder's message: $line" ;;
    esac
    key Return
else
    fail "no message for the read-only folder"
fi
sleep 0.5
key Escape
sleep 0.5
end_designer

# 6. The form saved in the other folder opens from there (File > Open, which
# starts in the forms folder), and again from the recent-file list.
start_designer || exit 1
file_dialog ファイルを開く ctrl+o
shot open-offered
key ctrl+a
xdotool type --delay 30 "$ROOT/other/NCOPY.pmd"
key Return
sleep 1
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
sleep 0.3
# Every form closed, then the first recent file chosen from the menu.
key alt+f l
sleep 0.8
m=$(mark)
key alt+f 1
if wait_for "$m" '^focus class=QivFormView' 100; then
    pass "the recent file opens from the menu"
else
    fail "the recent file did not open from the menu"
fi
sleep 0.5
shot recent-opened
grep -q 'が見つかりません' "$TRACE" && fail "a file was not found" || pass "no file was missing"
end_designer

if sanitizer_faults "$OUT/designer.err"; then
    fail "the sanitizers reported faults (see designer.err)"
fi
echo "realwindow form files: $FAILURES failure(s); trace and screenshots in $OUT"
[ "$FAILURES" -eq 0 ]
