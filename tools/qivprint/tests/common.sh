# The setup the qivprint script tests share, sourced by each with the
# test's own arguments:
#
#   . "$(dirname "$0")/common.sh"     # in TEST.sh QIVPRINT SAMPLES
#
# It sets QIVPRINT and SAMPLES, makes the work folder $WORK (removed when
# the test ends) with a home, a temporary folder and an output folder in it,
# and gives the test a clean environment to run the program in.
QIVPRINT=$1
SAMPLES=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$WORK/home" "$WORK/tmp" "$WORK/out"
chmod 700 "$WORK"  # the runtime folder below must be the user's alone

# clean_env [NAME=VALUE...] PROGRAM ARGS...: PROGRAM with nothing of the
# caller's environment but a PATH, the work folder's home and runtime
# folder, offscreen Qt, the sanitizers' settings and the NAME=VALUE given.
# The shell becomes the program, so that a run in the background is the
# program's own process; in a subshell, "(clean_env ...)", the test goes
# on after it.
clean_env() {
    exec env -i PATH=/usr/bin:/bin HOME="$WORK/home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$WORK" \
        LSAN_OPTIONS="${LSAN_OPTIONS:-}" ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$@"
}

# long_data N: $WORK/long.csv, the list sample's lines doubled N times.
long_data() {
    cp "$SAMPLES/list_sjis.csv" "$WORK/long.csv"
    i=0
    while [ $i -lt "$1" ]; do
        cat "$WORK/long.csv" "$WORK/long.csv" > "$WORK/longer.csv"
        mv "$WORK/longer.csv" "$WORK/long.csv"
        i=$((i + 1))
    done
}
