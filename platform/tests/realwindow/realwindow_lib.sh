# Shared by the real-window runs of the designer and the print control
# (sourced): the X tools, the display, the window manager and the reading of
# the window layer's trace (QIV_UI_TRACE) in $TRACE.

# need_tools NAME TOOL...: exits 77 (skipped) when a tool is missing.
need_tools() {
    name=$1
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "realwindow $name: $tool is not installed; skipped"
            exit 77
        fi
    done
}

# on_display SCRIPT OUT ARGS...: runs the script again inside Xvfb at 96 dpi
# (an empty output folder first) unless it runs there already.
on_display() {
    script=$1
    out=$2
    shift 2
    if [ -z "${QIV_REALWINDOW_DISPLAY:-}" ]; then
        rm -rf "$out"
        mkdir -p "$out"
        QIV_REALWINDOW_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96 -nolisten tcp" "$script" "$@"
    fi
}

# Starts openbox (its id in WM) and waits until it manages the screen.
start_wm() {
    openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
    WM=$!
    n=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        n=$((n + 1))
        if [ "$n" -gt 100 ]; then
            echo "realwindow: the window manager did not start"
            kill "$WM" 2>/dev/null
            exit 1
        fi
        sleep 0.1
    done
}

FAILURES=0
fail() {
    echo "FAIL: $*"
    FAILURES=$((FAILURES + 1))
}
pass() { echo "ok: $*"; }
shot() { import -window root "$OUT/$1.png" 2>/dev/null || true; }
# The number of trace lines so far: later waits look only at what follows.
mark() { wc -l <"$TRACE"; }
# wait_for MARK PATTERN [TENTHS]: waits until a trace line after MARK matches.
wait_for() {
    n=0
    while ! tail -n +$(($1 + 1)) "$TRACE" | grep -q -- "$2"; do
        n=$((n + 1))
        [ "$n" -gt "${3:-50}" ] && return 1
        sleep 0.1
    done
    return 0
}
expect() {
    if wait_for "$1" "$2" "${4:-50}"; then pass "$3"; else fail "$3 (no '$2' in the trace)"; fi
}
# The first trace line after MARK that matches.
line_of() { tail -n +$(($1 + 1)) "$TRACE" | grep -m1 -- "$2"; }
# The value of NAME=VALUE in a trace line.
value() { echo "$1" | tr ' ' '\n' | sed -n "s/^$2=//p" | head -n 1; }
# Whether the sanitizers reported faults in a program's error output.
sanitizer_faults() { grep -q -e 'ERROR: AddressSanitizer' -e 'ERROR: LeakSanitizer' -e 'runtime error:' "$1"; }
