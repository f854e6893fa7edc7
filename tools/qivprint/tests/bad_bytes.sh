#!/bin/sh
# Bad bytes in the input data, printed through qivprint: a malformed
# character is one "?" of its field and leaves the delimiter after it to the
# next field, a NUL byte is dropped, and the old end-of-file mark 0x1A ends
# the data only as the last byte of the file. Every run prints the figures of
# all of its data, which the PDF's text shows.
#
#   bad_bytes.sh QIVPRINT SAMPLES
set -u
. "$(dirname "$0")/common.sh"
failed=0

# print FORM CODE DATA: prints DATA (printf bytes) with the sample FORM, from
# a file (from standard input when INPUT is "stdin"); the PDF's text goes to
# $WORK/text, the messages to $WORK/err.
print() {
    printf "$3" > "$WORK/data"
    rm -f "$WORK/out/$1.pdf" "$WORK/text"
    (clean_env "$QIVPRINT" -assetsdir "$SAMPLES" -f "${INPUT:-$WORK/data}" -indatacode "$2" -n PDF \
        -visualdir "$WORK/out" "$1" < "$WORK/data" 2> "$WORK/err")
    rc=$?
    [ -s "$WORK/out/$1.pdf" ] && pdftotext -layout "$WORK/out/$1.pdf" "$WORK/text"
    return $rc
}
fail() {
    printf 'bad_bytes: %s\n' "$*" >&2
    cat "$WORK/err" >&2
    [ -f "$WORK/text" ] && cat "$WORK/text" >&2
    failed=1
}
# has PATTERN: the PDF's text has a line matching the extended PATTERN.
has() { grep -Eq "$1" "$WORK/text" 2>/dev/null; }

# One SUMMARY record whose branch ends in a malformed UTF-8 character: the
# branch is "BR?", the other fields keep their places and the totals are the
# amount's.
for lead in '\303' '\346' '\346\227'; do
    if ! print SUMMARY utf8 "BR$lead,DEPT,STAFF,100\n"; then
        fail "lead bytes $lead: not printed"
    elif ! has '^BR\?$' || ! has 'DEPT +STAFF +100$' || ! has '総合計 +100$' || ! has '支店計 +100$'; then
        fail "lead bytes $lead: the fields or totals are wrong"
    fi
done

# A Shift-JIS lead byte before the delimiter, in a LIST record.
if ! print LIST sjis 'A1\201,NAME,4,481,\n'; then
    fail "Shift-JIS lead byte: not printed"
elif ! has '^A1\? +NAME +4 +481$'; then
    fail "Shift-JIS lead byte: the fields are wrong"
fi

# UCS-2: a surrogate unit is one "?" of its field; a lone byte at the end of
# the file is one too, so the amount it ends is refused.
u16() { printf '%s' "$1" | sed 's/./&\\000/g; s/~\\000/\\n\\000/g'; }
if ! print SUMMARY ucs2le "$(u16 'A,B,C,100~A')\000\330$(u16 ',B,C,10~')"; then
    fail "UCS-2 surrogate: not printed"
elif ! has '^A\?$' || ! has '総合計 +110$'; then
    fail "UCS-2 surrogate: the fields or totals are wrong"
fi
if print SUMMARY ucs2le "$(u16 'A,B,C,100~A,B,C,1')5"; then
    fail "UCS-2 lone byte: printed"
elif ! grep -q "^qivprint: message 82: .*<AMOUNT: 2行目>" "$WORK/err"; then
    fail "UCS-2 lone byte: no message 82 naming AMOUNT on line 2"
fi

# A malformed character in the amount: the record is refused with message 82
# naming the field and the record's line, exit code 1, and no PDF.
if print SUMMARY utf8 'A,B,C,100\nA,B,C,1\303\n'; then
    fail "a malformed number was printed"
elif ! grep -q "^qivprint: message 82: .*<AMOUNT: 2行目>" "$WORK/err" || [ -e "$WORK/out/SUMMARY.pdf" ]; then
    fail "a malformed number: no message 82 naming AMOUNT on line 2, or a PDF is left"
fi

# A NUL byte is dropped: the amount is "100", the branch "AHIDDEN".
if ! print SUMMARY utf8 'A,B,C,1\00000\n'; then
    fail "NUL in the amount: not printed"
elif ! has '総合計 +100$'; then
    fail "NUL in the amount: the total is not 100"
fi
for INPUT in "" stdin; do
    if ! print SUMMARY utf8 'A\000HIDDEN,B,C,100\n'; then
        fail "NUL in the branch${INPUT:+ from $INPUT}: not printed"
    elif ! has '^AHIDDEN$' || ! has '総合計 +100$'; then
        fail "NUL in the branch${INPUT:+ from $INPUT}: the rest of the record is lost"
    fi
done
INPUT=

# 0x1A after the first line of the sample's data is data: the three pages and
# the grand total of the whole sample. As the last byte of the file it ends
# the data, as old files end.
whole=$(sed 's/\\/\\\\/g; s/%/%%/g' "$SAMPLES/summary_utf8.csv" | awk '{printf "%s\\n", $0}')
first=${whole%%\\n*}
rest=${whole#*\\n}
print SUMMARY utf8 "$whole" || fail "the sample's data was not printed"
total=$(grep -E '総合計' "$WORK/text" | tail -n 1 | sed 's/.*総合計 *//')
grep -q "^qivprint: 3 pages to " "$WORK/err" || fail "the sample's data is not 3 pages"
for data in "$first\\n\\032$rest" "$whole\\032"; do
    if ! print SUMMARY utf8 "$data"; then
        fail "0x1A: not printed"
    elif ! grep -q "^qivprint: 3 pages to " "$WORK/err" || ! has "総合計 +$total\$"; then
        fail "0x1A: the data is cut"
    fi
done
# A last 0x1A is no record, from standard input either.
for INPUT in "" stdin; do
    if ! print SUMMARY utf8 'A,B,C,100\n\032'; then
        fail "0x1A at the end${INPUT:+ of $INPUT}: not printed"
    elif [ "$(grep -c '部門計' "$WORK/text")" -ne 1 ]; then
        fail "0x1A at the end${INPUT:+ of $INPUT}: read as a record"
    fi
done
INPUT=

exit $failed
