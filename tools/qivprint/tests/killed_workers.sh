#!/bin/sh
# A print run on several workers that is killed leaves nothing behind: its
# workers end with it, no file is written into the output folder, and the
# next run clears the private folder the killed one left in the temporary
# folder. Killed at three moments: as the first worker starts, as the second
# starts, and with both drawing. A worker killed alone fails the run with
# a message naming its end.
#
#   killed_workers.sh QIVPRINT SAMPLES
set -u
. "$(dirname "$0")/common.sh"
mkdir -p "$WORK/good"
fail() {
    echo "killed_workers: $*" >&2
    cat "$WORK/err" >&2 2>/dev/null
    exit 1
}
# The run is the program's own process (clean_env execs it).
qivprint() {
    clean_env TMPDIR="$WORK/tmp" QIV_PRINT_WORKERS=2 QIV_TRACE_FILE="$WORK/trace.log" \
        "$QIVPRINT" -assetsdir "$SAMPLES" -indatacode sjis -n PDF "$@"
}
# Waits up to 120 s for a shell condition; false when it never held.
wait_for() {
    i=0
    while ! eval "$1"; do
        i=$((i + 1))
        [ $i -gt 1200 ] && return 1
        sleep 0.1
    done
}
# Lots of pages (about 20,000): the sample's lines, doubled again and again.
long_data 14

# The files of worker $1's part in the private folder of the run.
parts() { ls -A "$WORK"/tmp/qiv-$run-*/ 2>/dev/null | grep -c "part-$1"; }
for moment in 0 1 both; do
    qivprint -f "$WORK/long.csv" -visualdir "$WORK/out" LIST 2> "$WORK/err" &
    run=$!
    case $moment in
        0) wait_for '[ "$(parts 0)" -gt 0 ]' || fail "the first worker never began its part" ;;
        1) wait_for '[ "$(parts 1)" -gt 0 ]' || fail "the second worker never began its part" ;;
        both) wait_for '[ "$(parts 1)" -gt 0 ]' || fail "the second worker never began its part"
              # Both workers have drawn for a while: their parts have grown.
              wait_for '[ -n "$(find "$WORK"/tmp/qiv-$run-*/ -name "*part-1*" -size +20k 2>/dev/null)" ]' ||
                  fail "the second worker's part never grew" ;;
    esac
    workers=$(cat /proc/$run/task/$run/children 2>/dev/null)
    [ -n "$workers" ] || fail "no workers at moment $moment"
    kill -9 $run
    wait $run 2>/dev/null
    for w in $workers; do
        wait_for "! kill -0 $w 2>/dev/null" || fail "worker $w outlived its run"
    done
    [ -z "$(ls -A "$WORK/out")" ] || fail "the killed run left $(ls -A "$WORK/out") in the output folder"
done

# A worker killed while the run goes on fails the run, and the message
# (and the trace log) names how it ended rather than blaming the driver.
qivprint -f "$WORK/long.csv" -visualdir "$WORK/out" LIST 2> "$WORK/err" &
run=$!
wait_for '[ "$(parts 1)" -gt 0 ]' || fail "the second worker never began its part"
worker=$(cat /proc/$run/task/$run/children 2>/dev/null | awk '{print $NF}')
[ -n "$worker" ] || fail "no worker to kill"
kill -9 "$worker"
wait $run
[ $? -eq 1 ] || fail "a run whose worker was killed did not end with 1"
end="page worker [12] of 2 was killed by signal 9 (Killed)"
grep -q "^qivprint: message 175: .*($end)\$" "$WORK/err" || fail "no message 175 naming the worker's end"
grep -q "message 393" "$WORK/err" && fail "the driver was blamed for a killed worker"
grep -q "$end" "$WORK/trace.log" || fail "the trace log does not name the worker's end"
[ -z "$(ls -A "$WORK/out")" ] || fail "the run with a killed worker left $(ls -A "$WORK/out")"

# A whole run on the workers names the file the join wrote.
head -n 2000 "$WORK/long.csv" > "$WORK/hundred.csv"
(qivprint -f "$WORK/hundred.csv" -visualdir "$WORK/out" LIST 2> "$WORK/err") || fail "the run on workers failed"
grep -q "^qivprint: 100 pages to $WORK/out/LIST.pdf\$" "$WORK/err" || fail "no end line naming the joined LIST.pdf"
rm -f "$WORK/out/LIST.pdf"

# One good run: it prints, and clears what the killed ones left.
(qivprint -f "$SAMPLES/list_sjis.csv" -visualdir "$WORK/good" LIST 2> "$WORK/err") || fail "the good run failed"
[ -s "$WORK/good/LIST.pdf" ] || fail "the good run wrote no LIST.pdf"
[ -z "$(ls -A "$WORK/tmp")" ] || fail "left in the temporary folder: $(ls -A "$WORK/tmp")"
exit 0
