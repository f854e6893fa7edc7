#!/bin/sh
# Starts the designer of a build as an installed one starts: the build is
# installed under a folder of its own (kept with QIV_DESIGNER_ROOT, else a new
# one under $TMPDIR), whose home data folder takes the place of the user's,
# with no installation registered. The forms folder is ROOT/forms, made from
# the installation's samples; a new form name other than NSAMPLE gets the
# sample's print script SAMPLE.qiv (a new form needs one, else message 7004).
#   [QIV_DESIGNER_ROOT=folder] design/sample/run-designer.sh [build folder] [form name]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
form=${2:-NSAMPLE}
if [ -n "${QIV_DESIGNER_ROOT:-}" ]; then
    root=$QIV_DESIGNER_ROOT
    mkdir -p "$root"
else
    root=$(mktemp -d "${TMPDIR:-/tmp}/qivdesign.XXXXXX")
fi
root=$(cd "$root" && pwd)
cmake --install "$build" --prefix "$root/usr" >"$root/install.log" || {
    echo "the build does not install (see $root/install.log): ninja -C $build" >&2
    exit 1
}
[ -d "$root/forms" ] || cp -r "$root/usr/share/qiv/forms" "$root/forms"
mkdir -p "$root/data/qiv"
[ -e "$root/data/qiv/forms" ] || ln -s "$root/forms" "$root/data/qiv/forms"
case $form in
    -* | */*) ;;
    *) [ -e "$root/forms/$form.qiv" ] || cp "$root/forms/SAMPLE.qiv" "$root/forms/$form.qiv" ;;
esac
export XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config"
export QIV_MACHINE_REGISTRY="$root/machine.reg" QIV_USER_REGISTRY="$root/config/user.reg"
status=0
"$root/usr/bin/qivdesign" "$form" || status=$?
echo "qivdesign ended with exit code $status (settings kept in $root)"
exit $status
