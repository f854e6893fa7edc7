#!/bin/sh
# The installed tree at work, as a user on a fresh machine meets it: the
# build installed into a folder of its own (DESTDIR), then, from there, with
# a fresh home, no registry and nothing else of the caller's environment:
#   1. the three samples printed with qivprint from the user's own forms
#      folder, which the first start makes and seeds;
#   2. the print control's example of the README (qivctrl-run);
#   3. the designer on a new name (offscreen, answered by the driver
#      library): the wizard makes a card form with the catalogue's sales
#      items, the form is saved and published, the designer ends with 0;
#      qivconvert started by hand checks the saved work files;
#   4. the saved form printed with qivprint;
#   5. an installation without an item catalogue: the new form says so
#      (message 464) and the designer ends with 8.
# The installed tree is the same afterwards: every file a run writes is the
# user's.
#
#   installed_run.sh BUILD DRIVER OUT
set -u
BUILD=$1
DRIVER=$2
OUT=$3

rm -rf "$OUT"
mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
DEST=$OUT/dest
USR=$DEST/usr
FAILED=0

fail() {
    echo "FAIL: $*"
    FAILED=1
}
pass() { echo "PASS: $*"; }

if ! DESTDIR=$DEST cmake --install "$BUILD" --prefix /usr >"$OUT/install.log" 2>&1; then
    cat "$OUT/install.log"
    echo "FAIL: the build does not install"
    exit 1
fi
for program in qivdesign qivprint qivctrl-run qivconvert; do
    [ -x "$USR/bin/$program" ] || fail "$program is not installed in bin/"
done
for file in config.qiv Rvlnwiz.ini forms/LIST.pmd forms/NSAMPLE.qiv qivconvert libqivdatadef.so libqivviewer.so \
    ../applications/qivdesign.desktop ../icons/hicolor/32x32/apps/qivdesign.png; do
    [ -e "$USR/share/qiv/$file" ] || fail "share/qiv/$file is not installed"
done
# Every file and link of the tree with its contents, to compare at the end.
manifest() { (cd "$DEST" && find . -type f -exec md5sum {} + && find . -type l -printf '%p -> %l\n') | sort; }
manifest >"$OUT/before.txt"

# A run with nothing of the caller's but the sanitizers' settings.
HOME_DIR=$OUT/home
mkdir -p "$HOME_DIR" "$OUT/runtime" "$OUT/pdf"
chmod 700 "$OUT/runtime"
run() {
    env -i PATH=/usr/bin:/bin HOME="$HOME_DIR" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$OUT/runtime" \
        QIV_MESSAGE_MODE=log QIV_MESSAGE_LOG="$OUT/messages.log" LSAN_OPTIONS="${LSAN_OPTIONS:-}" \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$@"
}
FORMS=$HOME_DIR/.local/share/qiv/forms
SAMPLES=$USR/share/qiv/forms

# 1. The samples, their print scripts found in the user's forms folder.
for sample in "LIST list_sjis.csv sjis" "SUMMARY summary_utf8.csv utf8" "OVERLAY slips_utf8.csv utf8"; do
    set -- $sample
    if (cd "$OUT" && run "$USR/bin/qivprint" -f "$SAMPLES/$2" -indatacode "$3" -n PDF -visualdir "$OUT/pdf" "$1" \
        2>"$OUT/qivprint-$1.err") && grep -q "pages\? to $OUT/pdf/$1.pdf\$" "$OUT/qivprint-$1.err"; then
        pass "1: qivprint printed $1"
    else
        fail "1: qivprint did not print $1: $(cat "$OUT/qivprint-$1.err")"
    fi
done
[ -f "$FORMS/LIST.qiv" ] && [ -f "$FORMS/../Rvlnwiz.ini" ] && pass "1: the first start seeded the user's folder" ||
    fail "1: no forms or catalogue in $FORMS/.."

# 2. The print control's example.
printf 'set ScriptFile LIST\nset AssetsDir %s\nset DataFile %s\nset MessageMode 1\nopen\ncall View\nshow page.png\n' \
    "$FORMS" "$FORMS/list_sjis.csv" | (cd "$OUT" && run "$USR/bin/qivctrl-run") >"$OUT/ctrl.out" 2>&1
if grep -q '^View = 0' "$OUT/ctrl.out" && [ -s "$OUT/page.png" ]; then
    pass "2: the print control showed the list's page"
else
    fail "2: the print control's example: $(cat "$OUT/ctrl.out")"
fi

# 3. The designer on a new name; the seeded folder holds its print script.
: >"$OUT/messages.log"
status=0
(cd "$OUT" && run timeout 120 env LD_PRELOAD="$DRIVER" "$USR/bin/qivdesign" NSAMPLE) >"$OUT/designer.out" 2>&1 ||
    status=$?
if [ "$status" -eq 0 ] && [ -s "$FORMS/SAMPLE.pmd" ] && [ -s "$FORMS/SAMPLE.psf" ] && grep -q '^SDATE' "$FORMS/SAMPLE.qiv"
then
    pass "3: the designer made, saved and published the form"
else
    fail "3: the designer ended with $status: $(tr '\n' ' ' <"$OUT/designer.out")"
fi
if grep -q '\[[0-9]' "$OUT/messages.log"; then fail "3: messages: $(cat "$OUT/messages.log")"; fi

# The converter started by hand checks the saved work files (-e).
mkdir -p "$OUT/convert" && cp "$FORMS"/NSAMPLE.* "$OUT/convert/"
if (cd "$OUT" && run "$USR/bin/qivconvert" -e -f "$OUT/convert/NSAMPLE.qiv" "$OUT/convert/NSAMPLE.pmd") \
    >"$OUT/convert.out" 2>&1; then
    pass "3: qivconvert checked the saved form"
else
    fail "3: qivconvert by hand: $(cat "$OUT/convert.out")"
fi

# 4. The saved form printed: its input and output added to the script.
sed 's/^\[ENVIRONMENT\]$/[ENVIRONMENT]\nFIELDTYPE CSV\nDELIMITER ,\nOUTPRINT 1/' "$FORMS/SAMPLE.qiv" >"$OUT/SAMPLE.qiv" &&
    cp "$OUT/SAMPLE.qiv" "$FORMS/SAMPLE.qiv"
# The items in the order of the data format (each went first into the body).
printf '2026-12-01,1200,3,Apples,A001\n2026-12-02,900,5,Pears,B002\n' >"$OUT/sales.csv"
if (cd "$OUT" && run "$USR/bin/qivprint" -f "$OUT/sales.csv" -indatacode utf8 -n PDF -visualdir "$OUT/pdf" SAMPLE \
    2>"$OUT/qivprint-SAMPLE.err") && grep -q "pages\? to $OUT/pdf/SAMPLE.pdf\$" "$OUT/qivprint-SAMPLE.err"; then
    pass "4: qivprint printed the saved form"
    if command -v pdftotext >/dev/null; then
        pdftotext "$OUT/pdf/SAMPLE.pdf" - | grep -q B002 && pass "4: the page holds the data" ||
            fail "4: the data is not on the page"
    fi
else
    fail "4: the saved form was not printed: $(cat "$OUT/qivprint-SAMPLE.err")"
fi

# 5. No catalogue anywhere: a tree of links to the installed files but the
# catalogue, and a home of its own.
BARE=$OUT/bare
cp -al "$DEST" "$BARE"
rm "$BARE/usr/share/qiv/Rvlnwiz.ini"
HOME_DIR=$OUT/home-bare
mkdir -p "$HOME_DIR"
: >"$OUT/messages.log"
status=0
(cd "$OUT" && run timeout 60 "$BARE/usr/bin/qivdesign" NSAMPLE) >"$OUT/bare.out" 2>&1 || status=$?
if [ "$status" -eq 8 ] && grep -q '\[464\]' "$OUT/messages.log"; then
    pass "5: without a catalogue the new form says so and ends with 8"
else
    fail "5: without a catalogue: exit $status, messages: $(cat "$OUT/messages.log")"
fi
rm -rf "$BARE"

manifest >"$OUT/after.txt"
if cmp -s "$OUT/before.txt" "$OUT/after.txt"; then
    pass "the installed tree is as it was installed"
else
    fail "the runs changed the installed tree: $(diff "$OUT/before.txt" "$OUT/after.txt" | head -n 5 | tr '\n' ' ')"
fi
[ "$FAILED" -eq 0 ] && rm -rf "$DEST"
exit "$FAILED"
