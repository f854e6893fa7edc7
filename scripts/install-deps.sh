#!/bin/sh
# Installs, from Debian's packages only, whatever the build and the tests need
# and is not yet on the machine. Safe to run any number of times.
set -eu

PACKAGES="cmake ninja-build ccache g++ clang libclang-rt-14-dev pkg-config
qt6-base-dev libgl-dev googletest libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
fonts-ipafont fonts-ipaexfont fonts-ocr-b fontconfig
libzint-dev libzxing-dev unixodbc-dev odbcinst libsqliteodbc sqlite3
libcups2-dev libacl1-dev apache2-bin poppler-utils
xvfb xauth xdotool openbox x11-utils imagemagick weston qt6-wayland dbus-daemon
qt6-image-formats-plugins libtesseract-dev libleptonica-dev tesseract-ocr-jpn tesseract-ocr-eng qt6-translations-l10n
dpkg-dev debootstrap lintian"

# The print system's scheduler, clients and IPP tool, for the tests' private
# scheduler; without the packages they recommend (browsing and discovery
# daemons, printer drivers), which the tests do not use.
PRINT_PACKAGES="cups-daemon cups-client cups-ipp-utils"

absent() {
    out=""
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            out="$out $p"
        fi
    done
    echo "$out"
}

# shellcheck disable=SC2086
missing=$(absent $PACKAGES)
# shellcheck disable=SC2086
missing_print=$(absent $PRINT_PACKAGES)

if [ -z "$missing" ] && [ -z "$missing_print" ]; then
    echo "install-deps: every package is present"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

echo "install-deps: installing$missing$missing_print"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
if [ -n "$missing" ]; then
    # shellcheck disable=SC2086
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
fi
if [ -n "$missing_print" ]; then
    # shellcheck disable=SC2086
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing_print
fi
