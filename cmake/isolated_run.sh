#!/bin/sh
# Runs one test command (a fuzz target's smoke run, a script that drives a
# whole program) in a folder of the run's own, made in the test's temporary
# folder and removed when the command ends: its temporary files, the
# windowing library's runtime folder, the state folder and the trace all go
# there, so that a run writes nothing outside it and leaves nothing behind.
# With --logs the event and message logs go there too (a fuzz target's
# messages would flood its output; a script checks where its program's
# messages go, so it keeps the program's own choice). A script may still
# name folders of its own (a compositor's runtime folder, its output
# folder); the command's exit code is the run's.
#
#   isolated_run.sh [--logs] <command> [arguments...]
set -u

logs=no
if [ "${1:-}" = --logs ]; then
    logs=yes
    shift
fi

run=$(mktemp -d "${TMPDIR:-/tmp}/test-run.XXXXXX") || exit 1
trap 'rm -rf "$run"' EXIT
trap 'exit 1' HUP INT TERM
mkdir "$run/tmp" "$run/state" "$run/runtime" || exit 1
chmod 700 "$run/runtime"

TMPDIR=$run/tmp
XDG_RUNTIME_DIR=$run/runtime
XDG_STATE_HOME=$run/state
QIV_TRACE_FILE=$run/trace.log
export TMPDIR XDG_RUNTIME_DIR XDG_STATE_HOME QIV_TRACE_FILE
if [ "$logs" = yes ]; then
    QIV_EVENT_LOG=$run/events.log
    QIV_MESSAGE_LOG=$run/messages.log
    export QIV_EVENT_LOG QIV_MESSAGE_LOG
fi

"$@"
