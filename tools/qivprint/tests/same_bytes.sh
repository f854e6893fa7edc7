#!/bin/sh
# The same input on the same number of workers gives the same PDF, byte for
# byte, however the workers' times fall: run twice on three workers (the
# job's eleven parts go to whichever worker is free) and twice on one. With
# SOURCE_DATE_EPOCH set the creation date is that time.
#
#   same_bytes.sh QIVPRINT SAMPLES
set -u
. "$(dirname "$0")/common.sh"
fail() {
    echo "same_bytes: $*" >&2
    cat "$WORK/err" >&2 2>/dev/null
    exit 1
}
# 2023-11-14 22:13:20 UTC.
EPOCH=1700000000
qivprint() {
    (clean_env TMPDIR="$WORK/tmp" QIV_PRINT_WORKERS=$1 SOURCE_DATE_EPOCH=$EPOCH TZ=Asia/Tokyo \
        "$QIVPRINT" -assetsdir "$SAMPLES" -indatacode sjis -n PDF -visualdir "$WORK/out" \
        -f "$WORK/long.csv" LIST 2> "$WORK/err")
}
# 1,600 pages (fifty chunks): the sample's 25 lines, doubled again and again.
long_data 11
head -n 32000 "$WORK/long.csv" > "$WORK/longer.csv"
mv "$WORK/longer.csv" "$WORK/long.csv"

for workers in 3 1; do
    for run in 1 2; do
        qivprint $workers || fail "the run $run on $workers workers failed"
        grep -q "^qivprint: 1600 pages to $WORK/out/LIST.pdf\$" "$WORK/err" || fail "no 1600 pages on $workers workers"
        mv "$WORK/out/LIST.pdf" "$WORK/$workers-$run.pdf"
    done
    cmp "$WORK/$workers-1.pdf" "$WORK/$workers-2.pdf" ||
        fail "two runs on $workers workers gave $(wc -c < "$WORK/$workers-1.pdf") and $(wc -c < "$WORK/$workers-2.pdf") bytes"
    grep -aq "/CreationDate (D:20231114221320+00'00')" "$WORK/$workers-1.pdf" ||
        fail "the creation date on $workers workers is not SOURCE_DATE_EPOCH's: $(grep -ao '/CreationDate ([^)]*)' "$WORK/$workers-1.pdf")"
done
exit 0
