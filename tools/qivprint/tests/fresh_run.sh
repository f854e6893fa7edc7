#!/bin/sh
# qivprint on a fresh machine: a new HOME, no registry, started in a folder
# of its own. It prints the samples through the default installation beside
# the program, says what it wrote and shows the engine's messages (numbered)
# on standard error; an option the engine does not take gets the usage and
# exit code 1.
#
#   fresh_run.sh QIVPRINT SAMPLES
set -u
. "$(dirname "$0")/common.sh"
mkdir -p "$WORK/start"
cd "$WORK/start" || exit 1
run() { (clean_env "$QIVPRINT" "$@" 2> "$WORK/err"); }
fail() {
    echo "fresh_run: $*" >&2
    cat "$WORK/err" >&2
    exit 1
}

for sample in "LIST list_sjis.csv sjis" "SUMMARY summary_utf8.csv utf8" "OVERLAY slips_utf8.csv utf8"; do
    set -- $sample
    run -assetsdir "$SAMPLES" -f "$SAMPLES/$2" -indatacode "$3" -n PDF -visualdir "$WORK/out" "$1" ||
        fail "$1 was not printed"
    [ -s "$WORK/out/$1.pdf" ] || fail "no $1.pdf"
    grep -q "^qivprint: [0-9]* pages\? to $WORK/out/$1.pdf\$" "$WORK/err" || fail "no line naming $1.pdf"
done

# The end line names the file the print stream wrote, whatever the title
# held: folder separators and ".." stay inside the output folder.
for title in "../../victim:______victim" 'sub\x:sub_x'; do
    given=${title%%:*} written=${title#*:}
    run -assetsdir "$SAMPLES" -f "$SAMPLES/list_sjis.csv" -n PDF -visualdir "$WORK/out" -title "$given" LIST ||
        fail "the title $given was not printed"
    [ -s "$WORK/out/$written.pdf" ] || fail "no $written.pdf for the title $given"
    grep -q "^qivprint: [0-9]* pages\? to $WORK/out/$written.pdf\$" "$WORK/err" ||
        fail "the end line does not name $written.pdf for the title $given"
done

# An empty title is no title: the file is named by the script.
rm -f "$WORK/out/LIST.pdf"
run -assetsdir "$SAMPLES" -f "$SAMPLES/list_sjis.csv" -n PDF -visualdir "$WORK/out" -title "" LIST ||
    fail "the empty title was not printed"
[ -s "$WORK/out/LIST.pdf" ] || fail "no LIST.pdf for the empty title: $(ls "$WORK/out")"
grep -q "^qivprint: [0-9]* pages\? to $WORK/out/LIST.pdf\$" "$WORK/err" || fail "no line naming LIST.pdf"

# A script that is not there: the engine's message with its number and the
# path it tried, on standard error; exit code 1.
run -assetsdir "$SAMPLES" -n PDF -visualdir "$WORK/out" NOSUCH && fail "NOSUCH printed"
grep -q "^qivprint: message 13: .*$SAMPLES/NOSUCH.qiv" "$WORK/err" || fail "no message 13 naming the script"

# A script that cannot be read as one: the parse message naming its line.
mkdir -p "$WORK/assets"
cp "$SAMPLES"/* "$WORK/assets/"
{ cat "$SAMPLES/LIST.qiv"; printf '# %2200s\n' ''; } > "$WORK/assets/LONG.qiv"
lines=$(wc -l < "$WORK/assets/LONG.qiv")
run -assetsdir "$WORK/assets" -f "$SAMPLES/list_sjis.csv" -n PDF -visualdir "$WORK/out" LONG && fail "LONG printed"
grep -q "^qivprint: message 34: .*:$lines)\$" "$WORK/err" || fail "no message 34 naming line $lines"

# An option the engine does not take.
run -zzz 1 -assetsdir "$SAMPLES" LIST
[ $? -eq 1 ] || fail "an unknown option did not end with 1"
grep -q "^usage: qivprint" "$WORK/err" || fail "no usage for an unknown option"
exit 0
