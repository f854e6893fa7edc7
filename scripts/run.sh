#!/bin/sh
# Installs what is missing, builds everything and runs the main job on the
# bundled samples: they are printed to PDF files under out/.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${QIV_BUILD_DIR:-$ROOT/build}
"$ROOT/scripts/build.sh"
"$BUILD/bin/qivstatus"
QIV_BUILD_DIR="$BUILD" "$ROOT/scripts/print-samples.sh" "$ROOT/out"
