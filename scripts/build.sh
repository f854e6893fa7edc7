#!/bin/sh
# Configures and builds the whole project into build/ (or $QIV_BUILD_DIR) with
# GCC, warnings as errors. QIV_JOBS sets the job count (default: every core).
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${QIV_BUILD_DIR:-$ROOT/build}
JOBS=${QIV_JOBS:-$(nproc)}
"$ROOT/scripts/install-deps.sh"
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE:-RelWithDebInfo} \
    -DQIV_WERROR=ON
cmake --build "$BUILD" -j "$JOBS"
