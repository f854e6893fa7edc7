#!/bin/sh
# Installs what is missing, builds everything and runs every test: the unit and
# integration tests, then a short run of every fuzz target (built with clang
# and the sanitizers in a build of its own).
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${QIV_BUILD_DIR:-$ROOT/build}
FUZZ_BUILD=${QIV_FUZZ_BUILD_DIR:-$BUILD-fuzz}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$ROOT/scripts/build.sh"

status=0
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)" --timeout 600 || status=1

if command -v clang++ >/dev/null 2>&1; then
    CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQIV_FUZZ=ON -DQIV_BENCH=OFF >/dev/null
    cmake --build "$FUZZ_BUILD" --target fuzz_all -j "$(nproc)"
    ctest --test-dir "$FUZZ_BUILD" -R '^fuzz_smoke\.' --output-on-failure -j "$(nproc)" \
        --timeout 300 || status=1
fi
exit $status
