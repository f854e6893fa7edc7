#!/bin/sh
# Runs the desktop test program on Qt's wayland platform under a headless
# compositor of its own (weston's headless backend, with its desktop shell),
# in a private runtime folder so that no user session is touched.
#
#   run_desktop.sh <test program> <output folder> [gtest arguments]
#
# With QIV_DESKTOP_BACKEND=x11 the compositor runs on its X11 backend inside
# Xvfb instead: that one has a seat with a keyboard, on which the program
# types real keys with xdotool (QIV_DESKTOP_XDISPLAY names the X display).
#
# Exits 77 (skipped) when the compositor, Qt's wayland plugin or (x11) Xvfb
# or xdotool is missing, or the compositor does not start.
set -u

PROGRAM=$1
OUT=$2

if ! command -v weston >/dev/null 2>&1; then
    echo "desktop: weston is not installed; skipped"
    exit 77
fi

rm -rf "$OUT"
mkdir -p "$OUT/runtime"
chmod 700 "$OUT/runtime"
export XDG_RUNTIME_DIR="$OUT/runtime"
SOCKET=qiv-desktop

BACKEND=headless-backend.so
XVFB=
if [ "${QIV_DESKTOP_BACKEND:-headless}" = x11 ]; then
    for tool in Xvfb xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "desktop: $tool is not installed; skipped"
            exit 77
        fi
    done
    # Xvfb picks a free display and writes its number to descriptor 3.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$OUT/display" >"$OUT/xvfb.log" 2>&1 &
    XVFB=$!
    n=0
    while [ ! -s "$OUT/display" ]; do
        n=$((n + 1))
        if [ "$n" -gt 50 ] || ! kill -0 $XVFB 2>/dev/null; then
            echo "desktop: Xvfb did not start; skipped"
            kill $XVFB 2>/dev/null
            exit 77
        fi
        sleep 0.1
    done
    export DISPLAY=":$(cat "$OUT/display")"
    export QIV_DESKTOP_XDISPLAY=$DISPLAY
    BACKEND=x11-backend.so
fi

weston --backend=$BACKEND --socket=$SOCKET --width=1024 --height=768 --idle-time=0 \
    >"$OUT/weston.log" 2>&1 &
WESTON=$!
trap 'kill $WESTON 2>/dev/null; wait $WESTON 2>/dev/null; [ -n "$XVFB" ] && kill $XVFB 2>/dev/null; wait' EXIT

n=0
while [ ! -S "$XDG_RUNTIME_DIR/$SOCKET" ]; do
    n=$((n + 1))
    if [ "$n" -gt 50 ] || ! kill -0 $WESTON 2>/dev/null; then
        echo "desktop: the compositor did not start; skipped"
        cat "$OUT/weston.log"
        exit 77
    fi
    sleep 0.1
done

# Qt's wayland plugin missing: the program cannot reach the compositor.
unset DISPLAY
export WAYLAND_DISPLAY=$SOCKET QT_QPA_PLATFORM=wayland
if ! "$PROGRAM" --gtest_list_tests >"$OUT/list.log" 2>&1; then
    echo "desktop: the program does not start on wayland; skipped"
    cat "$OUT/list.log"
    exit 77
fi
shift 2
"$PROGRAM" --gtest_output=xml:"$OUT/result.xml" "$@"
