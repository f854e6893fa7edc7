#!/bin/sh
# Starts the designer on the bundled sample form with an installation of its
# own: a machine registry with "InstallPath" and "InterFaceMode", and a
# "config.qiv" whose RESOURCEDIR is the sample's form folder. Nothing outside
# the folder it makes (under $TMPDIR) is touched; the user's own registry and
# profile are kept there too.
#   design/sample/run-designer.sh [build folder] [form name]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
form=${2:-SAMPLE}
designer=$build/bin/qivdesign
if [ ! -x "$designer" ]; then
    echo "qivdesign is not built: ninja -C $build qivdesign" >&2
    exit 1
fi
root=$(mktemp -d "${TMPDIR:-/tmp}/qivdesign.XXXXXX")
mkdir -p "$root/install" "$root/config"
printf 'RESOURCEDIR %s/forms/\n' "$here" > "$root/install/config.qiv"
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
"$designer" "$form" || status=$?
echo "qivdesign ended with exit code $status (settings kept in $root)"
exit $status
