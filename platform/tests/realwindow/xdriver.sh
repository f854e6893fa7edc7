# The helpers of the real-window drivers (sourced, not run): a report file
# $LOG written by the program under test, one event a line; checks that
# count failures in $FAILURES; screenshots into $OUT; real input through
# xdotool; and the window manager the drivers start in their Xvfb.

FAILURES=0

fail() {
    echo "FAIL: $*"
    FAILURES=$((FAILURES + 1))
}

pass() { echo "ok: $*"; }

shot() {
    if command -v import >/dev/null 2>&1; then
        import -window root "$OUT/$1.png" 2>/dev/null || true
    fi
}

# The number of report lines so far: later waits look only at what follows.
mark() { wc -l <"$LOG"; }

# wait_for MARK PATTERN [TENTHS]: waits until a line after MARK matches.
wait_for() {
    n=0
    limit=${3:-80}
    while ! tail -n +$(($1 + 1)) "$LOG" | grep -q -- "$2"; do
        n=$((n + 1))
        if [ "$n" -gt "$limit" ]; then
            return 1
        fi
        sleep 0.1
    done
    return 0
}

expect() {
    if wait_for "$1" "$2" "${4:-80}"; then pass "$3"; else fail "$3 (no \"$2\" in the report)"; fi
}

# The first line after MARK that matches.
line_of() { tail -n +$(($1 + 1)) "$LOG" | grep -m1 -- "$2"; }

# Fields of a line: field LINE N
field() { echo "$1" | awk -v n="$2" '{ print $n }'; }

key() { xdotool key --delay 60 "$@"; sleep 0.2; }

# Starts openbox and waits until it manages the screen; its process is $WM.
start_window_manager() {
    openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
    WM=$!
    n=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        n=$((n + 1))
        if [ "$n" -gt 100 ]; then
            echo "$1: the window manager did not start"
            kill "$WM" 2>/dev/null
            exit 1
        fi
        sleep 0.1
    done
}
