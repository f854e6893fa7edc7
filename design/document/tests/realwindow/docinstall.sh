# shellcheck shell=sh
# The helpers the form document's real-window drivers share (sourced, not
# run, after platform/tests/realwindow/xdriver.sh).

# form_installation ROOT FORMS SAMPLE PROGRAM: an installation of the designer
# of its own under ROOT, as the designer's own real-window run makes it: NLIST
# is the work copy of the bundled list form LIST (from FORMS), which the start
# opens; the program runs from the installation folder beside the sample's
# item catalogue, its libraries stay beside the build's program. The
# installed program is left in DESIGNER, the trace goes to $TRACE.
form_installation() {
    mkdir -p "$1/qiv" "$1/config" "$1/forms"
    for ext in pmd psf qiv; do
        cp "$2/LIST.$ext" "$1/forms/LIST.$ext"
        cp "$2/LIST.$ext" "$1/forms/NLIST.$ext"
    done
    printf 'RESOURCEDIR %s/forms/\n' "$1" >"$1/qiv/config.qiv"
    export LD_LIBRARY_PATH="$(dirname "$4")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
    cp "$4" "$1/qiv/qivdesign"
    cp "$3/Rvlnwiz.ini" "$1/qiv/"
    DESIGNER=$1/qiv/qivdesign
    cat >"$1/machine.reg" <<REG
QIVREG 1
[Software\\Tarvex\\QIV2000]
"InstallPath"=sz:"$1/qiv/"
[Software\\Tarvex\\QIV2000\\qivdesign]
"InterFaceMode"=dword:00000000
REG
    export QIV_MACHINE_REGISTRY="$1/machine.reg" QIV_USER_REGISTRY="$1/config/user.reg"
    export XDG_CONFIG_HOME="$1/config" QIV_UI_TRACE="$TRACE"
    export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
}

# The designer's main window: its largest visible window.
main_window() {
    for id in $(xdotool search --onlyvisible --class qivdesign 2>/dev/null); do
        echo "$id $(xdotool getwindowgeometry --shell "$id" 2>/dev/null | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w*h}')"
    done | sort -k2 -n -r | head -n 1 | cut -d' ' -f1
}
