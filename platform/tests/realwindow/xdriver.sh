# shellcheck shell=sh
# The helpers of the real-window drivers (sourced, not run): the X tools, the
# Xvfb display and the window manager the drivers start in it; a report file
# $LOG written by the program under test (or the window layer's trace), one
# event a line; checks that count failures in $FAILURES; screenshots into
# $OUT; real input through xdotool.
#
# A driver may set, before it waits: WAIT_TENTHS, how long a wait lasts by
# default (tenths of a second, 80 unless set); REPORT_KIND, what a failed
# check names the file ("report" unless set).
#
# Every wait polls for the state it needs and ends at a deadline; a wait that
# is met costs no more than the state takes to come. The deadlines a driver
# names are those of an idle machine: QIV_WAIT_SCALE (4 unless set) stretches
# them all, so that a sanitizer build on a loaded machine still makes them.
# A failed check says what the last wait that ran out waited for and what it
# saw last, and leaves a screenshot of that moment (fail-NN.png in $OUT).
WAIT_SCALE=${QIV_WAIT_SCALE:-4}

# need_tools NAME TOOL...: exits 77 (skipped) when a tool is missing.
need_tools() {
    name=$1
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$name: $tool is not installed; skipped"
            exit 77
        fi
    done
}

# on_display SCRIPT OUT ARGS...: runs the script again on an X display of its
# own (an empty output folder first) unless it runs there already; the
# display ends with it.
on_display() {
    script=$1
    out=$2
    shift 2
    if [ -z "${QIV_REALWINDOW_DISPLAY:-}" ]; then
        # A run killed outright may have left a folder it made immutable.
        [ -d "$out" ] && chattr -R -i "$out" 2>/dev/null
        rm -rf "$out"
        mkdir -p "$out"
        start_display "$out" || exit 1
        trap 'stop_child "$XVFB"; wait "$XVFB" 2>/dev/null' EXIT
        trap 'exit 143' HUP INT TERM
        QIV_REALWINDOW_DISPLAY=1 "$script" "$@"
        exit $?
    fi
}

# running PID: the process runs (one that ended stays a zombie until its
# parent waits for it, and counts as ended).
running() {
    case $(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) in
    '' | Z) return 1 ;;
    esac
}

# child_running PID: a process this shell started runs still. A child that
# ended is reaped by the shell's next wait, and its number may be another
# process's soon after on a busy machine: a test must neither wait on that
# one nor stop it.
child_running() {
    running "$1" && [ "$(awk '{ print $4 }' "/proc/$1/stat" 2>/dev/null)" = "$$" ]
}

# stop_child PID: ends that child if it runs still.
stop_child() {
    child_running "$1" && kill "$1" 2>/dev/null
    return 0
}

# start_display OUT: starts Xvfb at 96 dpi on the first display from :99 on
# that it can take, with a cookie of its own in OUT/Xauthority; exports
# DISPLAY and XAUTHORITY, and XVFB is its process. The server's lock file
# decides who has a display: one that finds the display taken ends, and the
# next number is tried. The display is this test's once the lock names its
# server and a client gets in with the cookie.
start_display() {
    _sd_auth=$1/Xauthority
    _sd_cookie=$(mcookie)
    _sd_n=99
    while [ "$_sd_n" -lt 500 ]; do
        if [ ! -e "/tmp/.X$_sd_n-lock" ]; then
            : >"$_sd_auth"
            xauth -q -f "$_sd_auth" add ":$_sd_n" . "$_sd_cookie"
            Xvfb ":$_sd_n" -auth "$_sd_auth" -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset >>"$1/xvfb.log" 2>&1 &
            XVFB=$!
            export DISPLAY=":$_sd_n" XAUTHORITY="$_sd_auth"
            _sd_deadline=$(($(tenths_now) + 100 * WAIT_SCALE))
            until own_display "$_sd_n"; do
                if ! child_running "$XVFB" || [ "$(tenths_now)" -gt "$_sd_deadline" ]; then
                    stop_child "$XVFB"
                    wait "$XVFB" 2>/dev/null
                    XVFB=
                    break
                fi
                sleep 0.05
            done
            [ -n "$XVFB" ] && return 0
        fi
        _sd_n=$((_sd_n + 1))
    done
    echo "no X display could be started; Xvfb wrote:"
    cat "$1/xvfb.log"
    return 1
}
own_display() {
    [ "$( (tr -d ' \n' <"/tmp/.X$1-lock") 2>/dev/null)" = "$XVFB" ] && xprop -root >/dev/null 2>&1
}

# start_window_manager NAME: starts openbox and waits until it manages the
# screen; its process is $WM. A window manager that does not come says
# whether it is still running and what it wrote.
start_window_manager() {
    openbox --sm-disable >"$OUT/openbox.log" 2>&1 &
    WM=$!
    if ! wait_until 100 "the window manager to manage the screen" window_manager_up; then
        echo "$1: the window manager did not start ($WAIT_NOTE)"
        sed 's/^/openbox: /' "$OUT/openbox.log"
        stop_child "$WM"
        exit 1
    fi
}
window_manager_up() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    if running "$WM"; then
        echo "openbox running on $DISPLAY, no _NET_SUPPORTING_WM_CHECK yet"
    else
        echo "openbox (process $WM) ended on $DISPLAY"
    fi
    return 1
}

FAILURES=0
# What the last wait that ran out waited for and saw last; a wait that is
# met clears it.
WAIT_NOTE=

fail() {
    FAILURES=$((FAILURES + 1))
    echo "FAIL: $*"
    if [ -n "$WAIT_NOTE" ]; then
        echo "      ($WAIT_NOTE)"
        WAIT_NOTE=
    fi
    if command -v import >/dev/null 2>&1; then
        picture=$(printf 'fail-%02d' "$FAILURES")
        import -window root "$OUT/$picture.png" 2>/dev/null && echo "      (the screen then: $picture.png)"
    fi
}

pass() { echo "ok: $*"; }

shot() {
    if command -v import >/dev/null 2>&1; then
        import -window root "$OUT/$1.png" 2>/dev/null || true
    fi
}

# The number of report lines so far: later waits look only at what follows.
mark() { wc -l <"$LOG"; }

# The time since the machine started, in tenths of a second: deadlines are
# set in real time, whatever each poll itself costs on a loaded machine.
tenths_now() {
    read -r up _ </proc/uptime
    echo $((${up%.*} * 10 + $(echo "${up#*.}" | cut -c1)))
}

# wait_until TENTHS WHAT COMMAND...: polls the command until it succeeds,
# for TENTHS (stretched by WAIT_SCALE) at most; on a timeout WAIT_NOTE
# names WHAT and the command's last output.
wait_until() {
    _wu_tenths=$1
    _wu_what=$2
    shift 2
    _wu_deadline=$(($(tenths_now) + _wu_tenths * WAIT_SCALE))
    while :; do
        if seen=$("$@" 2>/dev/null); then
            WAIT_NOTE=
            return 0
        fi
        if [ "$(tenths_now)" -gt "$_wu_deadline" ]; then
            WAIT_NOTE="waited $((_wu_tenths * WAIT_SCALE / 10)) s for $_wu_what; saw last: ${seen:-nothing}"
            return 1
        fi
        sleep 0.1
    done
}

# A line after MARK matching PATTERN; else, for the note, the last line.
report_has() {
    tail -n +$(($1 + 1)) "$LOG" | grep -m1 -- "$2" && return 0
    tail -n +$(($1 + 1)) "$LOG" | tail -n 1
    return 1
}

# wait_for MARK PATTERN [TENTHS]: waits until a line after MARK matches.
wait_for() {
    wait_until "${3:-${WAIT_TENTHS:-80}}" "\"$2\" in the ${REPORT_KIND:-report} after line $1" report_has "$1" "$2" >/dev/null
}

# The active window's id and name, and whether it is WINDOW (an id) or has
# a name matching WINDOW.
active_window() {
    id=$(xdotool getactivewindow 2>/dev/null) || return 1
    name=$(xdotool getwindowname "$id" 2>/dev/null)
    echo "$id \"$name\""
    [ "$id" = "$1" ] || echo "$name" | grep -q -- "$1"
}

# wait_active WINDOW [TENTHS]: waits until the window (an id, or a pattern
# of its name) is the active one, so that keys typed now reach it.
wait_active() {
    wait_until "${2:-${WAIT_TENTHS:-80}}" "the window $1 to be active" active_window "$1" >/dev/null
}

# activate WINDOW [TENTHS]: asks the window manager to activate the window
# (an id) until it is the active one.
activate_now() {
    xdotool windowactivate "$1" 2>/dev/null
    sleep 0.2
    active_window "$1"
}
activate() {
    wait_until "${2:-${WAIT_TENTHS:-80}}" "the window $1 to be activated" activate_now "$1"
}

# visible_window PATTERN: the id of a visible window whose name matches.
visible_window() {
    for id in $(xdotool search --onlyvisible --name -- "$1" 2>/dev/null); do
        echo "$id"
        return 0
    done
    return 1
}

# wait_window PATTERN [TENTHS]: waits until a window whose name matches is
# mapped and active; its id is left in WINDOW.
wait_window() {
    WINDOW=
    if wait_until "${2:-${WAIT_TENTHS:-80}}" "a visible window named $1" visible_window "$1"; then
        WINDOW=$seen
        wait_active "$WINDOW" "${2:-${WAIT_TENTHS:-80}}"
    else
        return 1
    fi
}

# wait_gone PATTERN [TENTHS]: waits until no visible window's name matches
# (the dialog ended).
no_window() {
    visible_window "$1" && return 1
    return 0
}
wait_gone() {
    wait_until "${2:-${WAIT_TENTHS:-80}}" "the window $1 to close" no_window "$1"
}

# wait_file_newer FILE REFERENCE [TENTHS]: waits until FILE was written after
# REFERENCE was.
file_newer() {
    [ "$1" -nt "$2" ] && return 0
    ls -l --time-style=full-iso "$1" 2>&1
    return 1
}
wait_file_newer() {
    wait_until "${3:-${WAIT_TENTHS:-80}}" "$1 written after $2" file_newer "$1" "$2"
}

# expect MARK PATTERN WHAT [TENTHS]: a check that a line after MARK matches.
expect() {
    if wait_for "$1" "$2" "${4:-${WAIT_TENTHS:-80}}"; then
        pass "$3"
    else
        fail "$3 (no \"$2\" in the ${REPORT_KIND:-report})"
    fi
}

# The first line after MARK that matches.
line_of() { tail -n +$(($1 + 1)) "$LOG" | grep -m1 -- "$2"; }

# Fields of a line: field LINE N
field() { echo "$1" | awk -v n="$2" '{ print $n }'; }

# The value of NAME=VALUE in a line: value LINE NAME
value() { echo "$1" | tr ' ' '\n' | sed -n "s/^$2=//p" | head -n 1; }

# Whether the sanitizers reported faults in a program's error output.
sanitizer_faults() { grep -q -e 'ERROR: AddressSanitizer' -e 'ERROR: LeakSanitizer' -e 'runtime error:' "$1"; }

# key KEY...: real keys. X and Qt keep their order; a key meant for a window
# just opened waits until that window is active, and a check after keys
# waits for the state it reads. A driver that reads no trace spaces keys by
# a pause (no check depends on it).
key() {
    xdotool key --delay 60 "$@"
    [ "${REPORT_KIND:-report}" = trace ] || sleep 0.2
}

# settle MARK [TENTHS]: waits until the program's message loop went idle
# after MARK (the window layer's trace): it took the input sent since and
# brought its command states up to date. Input that reaches a nested loop (a
# modal dialog, an open menu) brings no "idle" until that loop ends.
settle() { wait_for "$1" '^idle' "${2:-50}"; }

# pointer_to X Y: the pointer onto a point of the screen, once it is there
# (xdotool's synchronous move waits for a motion, which a move to where the
# pointer stands already never brings).
pointer_to() {
    case " $(xdotool getmouselocation 2>/dev/null) " in
    *" x:$1 y:$2 "*) return 0 ;;
    esac
    xdotool mousemove --sync "$1" "$2"
}

# click_idle X Y [BUTTON]: a click at a point of the screen, once the pointer
# is there, and the wait until the program took it (its "idle").
click_idle() {
    _ci_mark=$(mark)
    pointer_to "$1" "$2"
    xdotool click "${3:-1}"
    settle "$_ci_mark" 30
}

# shot_until NAME TENTHS CHECK...: the screenshot NAME, taken again until
# CHECK holds on it or the deadline passes (a loaded machine draws late);
# what the check printed last is left in $seen.
shot_check() {
    _sc_name=$1
    shift
    shot "$_sc_name"
    "$@"
}
shot_until() {
    _su_name=$1
    _su_tenths=$2
    shift 2
    wait_until "$_su_tenths" "$* on $_su_name.png" shot_check "$_su_name" "$@"
}

# app_gone: the program under test ($APP) has ended; wait_app_end [TENTHS]
# waits for that.
app_gone() {
    child_running "$APP" || return 0
    echo "process $APP still runs"
    return 1
}
wait_app_end() { wait_until "${1:-${WAIT_TENTHS:-80}}" "the program (process $APP) to end" app_gone; }

# another_active WINDOW: the active window is another one than WINDOW (an id):
# a dialog or a box took the keyboard; wait_other_active WINDOW [TENTHS].
another_active() { ! active_window "$1"; }
wait_other_active() {
    wait_until "${2:-${WAIT_TENTHS:-80}}" "a window other than $1 to be active" another_active "$1"
}

# type_text TEXT: types TEXT by real keys, one character at a time, each
# once the program has taken the one before (its "idle" in the trace, when
# LOG is the window layer's trace; else a pause). A character the keyboard
# lacks is bound to a spare key by xdotool only for the moment of its key:
# the program must read the key while the binding lasts, which it does when
# it is not busy with what came before.
type_text() {
    printf '%s\n' "$1" | LC_ALL=C.UTF-8 grep -o . >"$OUT/typed-chars"
    while IFS= read -r c; do
        typed_mark=$(mark)
        xdotool type --delay 250 "$c"
        if [ "${REPORT_KIND:-report}" = trace ]; then
            wait_for "$typed_mark" '^idle' 30
        else
            sleep 0.2
        fi
    done <"$OUT/typed-chars"
}

# start_app ERR PROGRAM ARG...: starts the program under test on Qt's xcb
# platform at scale 1 and its own settings folder, its report into $LOG and
# its errors into $OUT/ERR; its process is $APP, ended with the window
# manager when the driver exits.
start_app() {
    err=$1
    shift
    QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$OUT/config QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0 \
        "$@" >"$LOG" 2>"$OUT/$err" &
    APP=$!
    trap end_app EXIT
}

end_app() {
    stop_child "$APP"
    stop_child "$WM"
}

# The designer's largest visible window.
main_window() {
    for id in $(xdotool search --onlyvisible --class qivdesign 2>/dev/null); do
        echo "$id $(xdotool getwindowgeometry --shell "$id" 2>/dev/null | awk -F= '/^WIDTH=/{w=$2} /^HEIGHT=/{h=$2} END{print w*h}')"
    done | sort -k2 -n -r | head -n 1 | cut -d' ' -f1
}
# The designer's splash: a small window of it (the new form's wizard, as
# small, is none); wait_splash_gone waits until it went (on its timer, or
# with the first key or click), where no box is up.
splash_window() {
    for id in $(xdotool search --onlyvisible --class qivdesign 2>/dev/null); do
        xdotool getwindowname "$id" 2>/dev/null | grep -q "$WIZARD_TITLE" && continue
        set -- $(geometry_of "$id")
        if [ "${3:-0}" -gt 0 ] && [ "$3" -lt 600 ] && [ "$4" -lt 400 ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
no_splash() {
    splash_window || return 0
    return 1
}
wait_splash_gone() { wait_until "${1:-50}" "the splash to go" no_splash; }
# A window's X, Y, WIDTH and HEIGHT, blank-separated.
geometry_of() {
    xdotool getwindowgeometry --shell "$1" 2>/dev/null | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/{ printf "%s ", $2 }'
}

# designer_installation ROOT SAMPLE PROGRAM: an installation of the designer
# of its own under ROOT (machine registry, config.qiv, the user's settings)
# with the sample's forms, where a new form's work files go; NSAMPLE is a new
# form (its print script only) named SAMPLE. The program runs from the
# installation folder, beside the sample's item catalogue, which it reads
# from its own folder; its libraries stay beside the build's program. The
# installed program is left in DESIGNER.
designer_installation() {
    mkdir -p "$1/qiv" "$1/config" "$1/forms"
    cp "$2"/forms/* "$1/forms/"
    cp "$2/forms/SAMPLE.qiv" "$1/forms/NSAMPLE.qiv"
    printf 'RESOURCEDIR %s/forms/\n' "$1" >"$1/qiv/config.qiv"
    export LD_LIBRARY_PATH="$(dirname "$3")${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}"
    cp "$3" "$1/qiv/qivdesign"
    cp "$2/Rvlnwiz.ini" "$1/qiv/"
    DESIGNER=$1/qiv/qivdesign
    cat >"$1/machine.reg" <<REG
QIVREG 1
[Software\\Tarvex\\QIV2000]
"InstallPath"=sz:"$1/qiv/"
[Software\\Tarvex\\QIV2000\\qivdesign]
"InterFaceMode"=dword:00000000
REG
    export QIV_MACHINE_REGISTRY="$1/machine.reg" QIV_USER_REGISTRY="$1/config/user.reg"
    export XDG_CONFIG_HOME="$1/config"
    export QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1 QT_ENABLE_HIGHDPI_SCALING=0
}

# A new form opens the form wizard: through its pages by keys to Finish
# (welcome, interface, paper, form type with the card chosen, card,
# item-information choice, item assignment, finish). SHOTS=1 keeps pictures.
# The keys go to the wizard once it is the active window, each once the
# page before turned (its "sheet page" in the trace). Finish ends it: the
# wizard closes.
WIZARD_TITLE='ｳｨｻﾞｰﾄﾞ'
# next_page NAME: Alt+N, and the wait until the wizard turned to its page.
next_page() {
    _np_mark=$(mark)
    xdotool key alt+n
    wait_for "$_np_mark" '^sheet page index=' 50 || fail "Alt+N did not turn the wizard to its $1 page"
}
finish_wizard() {
    if ! wait_for "$1" '^modal dialog shown' 100; then
        fail "the form wizard did not open for the new form"
        return
    fi
    if ! wait_window "$WIZARD_TITLE" 100; then
        fail "the form wizard opened but never took the keyboard"
        return
    fi
    [ "${SHOTS:-0}" = 1 ] && shot wizard-welcome
    for page in interface paper formtype card infochoice assign finish; do
        next_page "$page"
        [ "${SHOTS:-0}" = 1 ] && shot "wizard-$page"
    done
    key Return
    wait_gone "$WIZARD_TITLE" 100 || fail "Finish did not end the form wizard"
}
