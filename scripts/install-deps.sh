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
qt6-image-formats-plugins libtesseract-dev tesseract-ocr-jpn tesseract-ocr-eng qt6-translations-l10n"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    echo "install-deps: every package is present"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
else
    SUDO="sudo"
fi

echo "install-deps: installing$missing"
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
