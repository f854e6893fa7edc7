#!/bin/sh
# An install into a prefix and the uninstall of it: the install puts its
# files, its links and its folders there; the uninstall takes away exactly
# those. A folder that was there before (empty, as /usr/local/share/man is
# on a fresh machine) stays, and so does a file someone else put into one of
# the install's folders, with the folders above it.
#
#   check_uninstall.sh BUILD SOURCE OUT
set -u
BUILD=$1
SOURCE=$2
OUT=$3
. "$(dirname "$0")/common.sh"

fresh_out
PREFIX=$OUT/prefix/usr
mkdir -p "$PREFIX/share/man"
unset DESTDIR
if ! cmake --install "$BUILD" --prefix "$PREFIX" >"$OUT/install.log" 2>&1; then
    cat "$OUT/install.log"
    echo "FAIL: the build does not install into $PREFIX"
    exit 1
fi
for file in bin/qivprint share/man/man1/qivprint.1.gz share/qiv/qivconvert share/qiv/libqivviewer.so \
    share/qiv/libqivdatadef.so; do
    [ -e "$PREFIX/$file" ] || fail "$file is not installed"
done

mkdir -p "$PREFIX/share/qiv/forms/mine"
echo mine >"$PREFIX/share/qiv/forms/mine/MY.qiv"
if ! cmake -DRECORDS="$BUILD/installed" -DPREFIX="$PREFIX" -P "$SOURCE/cmake/QivUninstall.cmake" \
    >"$OUT/uninstall.log" 2>&1; then
    cat "$OUT/uninstall.log"
    fail "the uninstall fails"
fi
left=$(cd "$OUT/prefix" && find . | sort | tr '\n' ' ')
expected=". ./usr ./usr/share ./usr/share/man ./usr/share/qiv ./usr/share/qiv/forms ./usr/share/qiv/forms/mine ./usr/share/qiv/forms/mine/MY.qiv "
[ "$left" = "$expected" ] || fail "the uninstall leaves: $left"

# Without the user's file nothing of the install is left: the prefix itself
# was the install's too.
rm -rf "$OUT/prefix"
cmake --install "$BUILD" --prefix "$PREFIX" >"$OUT/install2.log" 2>&1 || fail "the second install fails"
cmake -DRECORDS="$BUILD/installed" -DPREFIX="$PREFIX" -P "$SOURCE/cmake/QivUninstall.cmake" \
    >"$OUT/uninstall2.log" 2>&1 || fail "the second uninstall fails"
[ ! -e "$OUT/prefix" ] || fail "the second uninstall leaves: $(cd "$OUT/prefix" && find . | head -5 | tr '\n' ' ')"

finish "the uninstall takes away what the install put there"
