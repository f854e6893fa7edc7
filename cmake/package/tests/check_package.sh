#!/bin/sh
# The Debian package as a packager checks it: cpack makes it from the build
# tree, with a debug package beside it; lintian finds no error and no
# warning in either (but the national encoding of the Shift-JIS sample
# data) and no hardening tag of any level; it installs under 40 MB; no file
# of it holds the folder of the checkout it was built in; extracted, every program of it answers --version and --help with the
# extracted libraries and has its manual page.
#
#   check_package.sh BUILD SOURCE OUT
set -u
BUILD=$1
SOURCE=$2
OUT=$3
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/common.sh"

fresh_out
if ! cpack -G DEB -B "$OUT" --config "$BUILD/CPackConfig.cmake" >"$OUT/cpack.log" 2>&1; then
    cat "$OUT/cpack.log"
    echo "FAIL: cpack makes no package"
    exit 1
fi
set -- "$OUT"/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: cpack made $# packages: $*"; exit 1; }
DEB=$1
NAME=$(dpkg-deb -f "$DEB" Package)
VERSION=$(dpkg-deb -f "$DEB" Version)
echo "package: $NAME $VERSION, $(dpkg-deb -f "$DEB" Installed-Size) KiB installed"

# The debug information goes apart, into a debug package of its own.
set -- "$OUT/$NAME-dbgsym_${VERSION}_"*.ddeb
DDEB=$1
if [ ! -f "$DDEB" ]; then
    echo "FAIL: no debug package beside $DEB"
    exit 1
fi
dpkg-deb -c "$DDEB" >"$OUT/dbgsym.txt"
grep -q '/usr/lib/debug/.build-id/.*\.debug$' "$OUT/dbgsym.txt" || fail "the debug package holds no debug information"

size=$(dpkg-deb -f "$DEB" Installed-Size)
[ "$size" -lt 40960 ] || fail "the package installs $size KiB, not under 40 MB"

lintian --display-info --tag-display-limit 0 "$DEB" "$DDEB" >"$OUT/lintian.log" 2>&1
# Allowed: the sample data in Shift-JIS, which the forms are made for.
grep -E '^[EW]: ' "$OUT/lintian.log" |
    grep -vE "^W: $NAME: national-encoding \[?usr/share/qiv/forms/[^ ]*\]?$" >"$OUT/lintian-faults.log"
grep -E '^[A-Z]: [^ ]+: hardening-' "$OUT/lintian.log" >>"$OUT/lintian-faults.log"
if [ -s "$OUT/lintian-faults.log" ]; then
    cat "$OUT/lintian-faults.log"
    fail "lintian finds faults in the package"
fi

ROOT=$OUT/root
dpkg-deb -x "$DEB" "$ROOT" || fail "the package does not extract"
held=$(grep -rlF "$SOURCE" "$ROOT" | head -5)
[ -z "$held" ] || fail "files hold the checkout's folder $SOURCE: $held"
"$HERE/check_programs.sh" "$ROOT/usr/bin" "$NAME" "$VERSION" "$ROOT/usr/share/man/man1" || FAILED=1

finish "the package"
