#!/bin/sh
# Runs of qivprint killed with SIGKILL while they wait for their data leave
# their temporaries behind; the next good run clears every one of them and,
# once it ends, nothing of any run is left in the temporary folder.
#
#   kill_leftovers.sh QIVPRINT SAMPLES
set -u
. "$(dirname "$0")/common.sh"
fail() {
    echo "kill_leftovers: $*" >&2
    ls -la "$WORK/tmp" >&2
    exit 1
}
run() { clean_env TMPDIR="$WORK/tmp" "$QIVPRINT" "$@"; }

i=0
while [ $i -lt 20 ]; do
    i=$((i + 1))
    mkfifo "$WORK/data"
    # In a subshell that becomes the run: $! is the run's own process.
    (run -assetsdir "$SAMPLES" -f stdin -n PDF -visualdir "$WORK/out" LIST < "$WORK/data" 2> /dev/null) &
    pid=$!
    exec 3> "$WORK/data"  # the data never ends while the run waits
    # Killed once it has made its registry file of the default installation.
    deadline=$(($(date +%s) + 60))
    until [ -n "$(find "$WORK/tmp" -name '*install-*' -newer "$WORK/data")" ]; do
        [ "$(date +%s)" -lt $deadline ] || fail "run $i made no registry file"
        kill -0 $pid 2> /dev/null || fail "run $i ended by itself"
        sleep 0.05
    done
    kill -9 $pid
    wait $pid 2> /dev/null
    exec 3>&-
    rm -f "$WORK/data"
done
[ -n "$(ls -A "$WORK/tmp")" ] || fail "the killed runs left nothing to clear"

(run -assetsdir "$SAMPLES" -f "$SAMPLES/list_sjis.csv" -n PDF -visualdir "$WORK/out" LIST 2> "$WORK/err") ||
    fail "the good run failed: $(cat "$WORK/err")"
[ -s "$WORK/out/LIST.pdf" ] || fail "the good run wrote no LIST.pdf"
[ -z "$(ls -A "$WORK/tmp")" ] || fail "temporaries left after the good run"
exit 0
