#!/bin/sh
# Installs what is missing, builds everything and runs every test.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${QIV_BUILD_DIR:-$ROOT/build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
"$ROOT/scripts/build.sh"
cd "$BUILD"
ctest --output-on-failure -j "$(nproc)" --timeout 600
