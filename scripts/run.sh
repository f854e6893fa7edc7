#!/bin/sh
# Installs what is missing, builds everything and runs the main job on the
# bundled samples.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${QIV_BUILD_DIR:-$ROOT/build}
"$ROOT/scripts/build.sh"
"$BUILD/bin/qivstatus"
