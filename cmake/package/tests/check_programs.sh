#!/bin/sh
# Every program of the package answers --version and --help as its first
# argument: exit code 0, its name with the package and version (the usage
# for --help) on standard output, and nothing else done. It runs with an
# empty home, no display and nothing else of the caller's environment, and
# the home is still empty afterwards: no first-start copy of the forms, no
# registry written.
#
#   check_programs.sh BINDIR PACKAGE VERSION [MANDIR]
# With MANDIR, each program also has its manual page there (NAME.1.gz).
set -u
BIN=$1
PACKAGE=$2
VERSION=$3
MAN=${4:-}
PROGRAMS="qivdesign qivprint qivctrl-run qivconvert qivwebdir qivstartup qivacl qivdocaccess qivfontcollect"

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
. "$(dirname "$0")/common.sh"

for program in $PROGRAMS; do
    for option in --version --help; do
        home=$WORK/home-$program$option
        mkdir -p "$home"
        env -i PATH=/usr/bin:/bin HOME="$home" LSAN_OPTIONS="${LSAN_OPTIONS:-}" ASAN_OPTIONS="${ASAN_OPTIONS:-}" \
            UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "$BIN/$program" $option >"$WORK/out" 2>"$WORK/err" </dev/null
        rc=$?
        [ "$rc" -eq 0 ] || fail "$program $option ends with $rc: $(head -c 300 "$WORK/err")"
        if [ "$option" = --version ]; then
            [ "$(cat "$WORK/out")" = "$program ($PACKAGE) $VERSION" ] ||
                fail "$program --version says: $(head -c 200 "$WORK/out")"
        else
            grep -q "^usage: $program " "$WORK/out" || fail "$program --help gives no usage: $(head -c 200 "$WORK/out")"
        fi
        [ ! -s "$WORK/err" ] || fail "$program $option writes to the error output: $(head -c 300 "$WORK/err")"
        left=$(find "$home" -mindepth 1 | head -5)
        [ -z "$left" ] || fail "$program $option wrote into the home: $left"
    done
    if [ -n "$MAN" ]; then
        page=$MAN/$program.1.gz
        if [ ! -f "$page" ]; then
            fail "$program has no manual page"
        elif ! gzip -dc "$page" | grep -q "^$program \\\\- "; then
            fail "the manual page of $program does not name it"
        fi
    fi
done

finish "every program answers --version and --help"
