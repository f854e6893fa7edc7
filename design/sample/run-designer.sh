#!/bin/sh
# Starts the designer on a new form beside the bundled sample with an
# installation of its own: a machine registry with "InstallPath" and
# "InterFaceMode", a "config.qiv" whose RESOURCEDIR is a copy of the sample's
# form folder (with NSAMPLE.qiv, the print script of a new form named SAMPLE),
# and the program beside the sample's item catalogue; another new form name
# gets the same print script. Nothing outside the
# folder it makes (under $TMPDIR) is touched; the user's own registry and
# profile are kept there too.
#   [QIV_DESIGNER_ROOT=folder] design/sample/run-designer.sh [build folder] [form name]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
form=${2:-NSAMPLE}
designer=$build/bin/qivdesign
if [ ! -x "$designer" ]; then
    echo "qivdesign is not built: ninja -C $build qivdesign" >&2
    exit 1
fi
# QIV_DESIGNER_ROOT names a folder to keep (a second start on a saved form
# finds it there); without it each start has a new one.
if [ -n "${QIV_DESIGNER_ROOT:-}" ]; then
    root=$QIV_DESIGNER_ROOT
    mkdir -p "$root"
else
    root=$(mktemp -d "${TMPDIR:-/tmp}/qivdesign.XXXXXX")
fi
if [ ! -d "$root/forms" ]; then
    mkdir -p "$root/forms"
    cp "$here"/forms/* "$root/forms/"
    cp "$here/forms/SAMPLE.qiv" "$root/forms/NSAMPLE.qiv"
fi
mkdir -p "$root/install" "$root/config"
# A new form needs its print script before the designer opens it (without
# one the start ends with message 7004): any other new name gets the
# sample's.
case $form in
    -* | */*) ;;
    *) [ -e "$root/forms/$form.qiv" ] || cp "$here/forms/SAMPLE.qiv" "$root/forms/$form.qiv" ;;
esac
printf 'RESOURCEDIR %s/forms/\n' "$root" > "$root/install/config.qiv"
# The program reads the item catalogue from its own folder; its libraries
# stay beside the build's program.
cp "$designer" "$root/install/qivdesign"
# A save runs the converter from the program's folder.
if [ -x "$build/bin/qivconvert" ]; then
    cp "$build/bin/qivconvert" "$root/install/qivconvert"
else
    echo "qivconvert is not built: saves will fail (ninja -C $build qivconvert)" >&2
fi
cp "$here/Rvlnwiz.ini" "$root/install/"
# Data definition and preview: the converter and the two outside libraries
# are taken from the installation folder only.
for f in qivconvert libqivdatadef.so libqivviewer.so; do
    [ -e "$build/bin/$f" ] && cp "$build/bin/$f" "$root/install/"
done
export LD_LIBRARY_PATH="$build/bin${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
cat > "$root/machine.reg" <<REG
QIVREG 1
[Software\\Tarvex\\QIV2000]
"InstallPath"=sz:"$root/install/"
[Software\\Tarvex\\QIV2000\\qivdesign]
"InterFaceMode"=dword:00000000
REG
export QIV_MACHINE_REGISTRY="$root/machine.reg"
export QIV_USER_REGISTRY="$root/config/user.reg"
export XDG_CONFIG_HOME="$root/config"
status=0
"$root/install/qivdesign" "$form" || status=$?
echo "qivdesign ended with exit code $status (settings kept in $root)"
exit $status
