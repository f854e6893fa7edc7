#!/bin/sh
# Installs what is missing, builds everything and runs every test, in two
# build trees:
#   build/       GCC, warnings as errors: the unit and integration tests;
#   build-asan/  Clang, warnings as errors, AddressSanitizer and
#                UndefinedBehaviorSanitizer: the same tests again, then a short
#                run of every fuzz target.
# QIV_JOBS sets the job count (default: every core). Each phase says how long
# it took, so that a slow run shows where its time went.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${QIV_BUILD_DIR:-$ROOT/build}
ASAN_BUILD=${QIV_ASAN_BUILD_DIR:-$BUILD-asan}
JOBS=${QIV_JOBS:-$(nproc)}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

STARTED=$(date +%s)
PHASE_STARTED=$STARTED
phase_done() {
    now=$(date +%s)
    echo "time: $1 took $((now - PHASE_STARTED)) s ($((now - STARTED)) s in all)"
    PHASE_STARTED=$now
}

"$ROOT/scripts/build.sh"
phase_done "the GCC build"

status=0
# The GCC tree's tests run while the sanitizer tree builds: the build runs at
# a lower priority, so that the tests (the real-window ones among them) keep
# the processor they ask for and the build takes what they leave, above all
# during the long walk at their end.
ctest --test-dir "$BUILD" --output-on-failure -j "$JOBS" --timeout 600 \
    > "$BUILD/tests.log" 2>&1 &
gcc_tests=$!

CC=clang CXX=clang++ cmake -S "$ROOT" -B "$ASAN_BUILD" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQIV_WERROR=ON -DQIV_SANITIZE=ON -DQIV_FUZZ=ON \
    -DQIV_BENCH=OFF >/dev/null
build_status=0
nice -n 10 cmake --build "$ASAN_BUILD" --target all fuzz_all -j "$JOBS" || build_status=1
phase_done "the sanitizer build (beside the GCC tree's tests)"
wait "$gcc_tests" || status=1
cat "$BUILD/tests.log"
phase_done "the rest of the GCC tree's tests"
[ "$build_status" -eq 0 ] || exit 1

# Under the sanitizers the real-window tests run two at a time (each counts
# as three parallel slots), in a ctest of their own beside the one of every
# other test.
ctest --test-dir "$ASAN_BUILD" --output-on-failure -j 6 --timeout 600 -L realwindow \
    > "$ASAN_BUILD/realwindow-tests.log" 2>&1 &
windows=$!
ctest --test-dir "$ASAN_BUILD" --output-on-failure -j "$JOBS" --timeout 600 -LE realwindow || status=1
wait "$windows" || status=1
cat "$ASAN_BUILD/realwindow-tests.log"
phase_done "the sanitizer tree's tests"
exit $status
