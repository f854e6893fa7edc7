#!/bin/sh
# Runs a fuzz smoke command as a user's shell would start it: a temporary
# folder (TMPDIR) and a home of its own, no runtime or state folder and no
# log named. Afterwards the temporary folder must be empty again and no trace
# log may have appeared in the home.
#
#   smoke_hygiene.sh <smoke command> [arguments...]
set -u

root=$(mktemp -d "${TMPDIR:-/tmp}/smoke-hygiene.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
trap 'exit 1' HUP INT TERM
mkdir "$root/tmp" "$root/home"

if ! env -u XDG_RUNTIME_DIR -u XDG_STATE_HOME -u QIV_TRACE_FILE -u QIV_EVENT_LOG -u QIV_MESSAGE_LOG \
    TMPDIR="$root/tmp" HOME="$root/home" "$@" >"$root/run.log" 2>&1; then
    tail -n 40 "$root/run.log"
    echo "smoke_hygiene: the smoke run failed" >&2
    exit 1
fi

status=0
left=$(cd "$root/tmp" && find . -mindepth 1 | sort)
if [ -n "$left" ]; then
    echo "smoke_hygiene: the run left in its temporary folder:" >&2
    echo "$left" >&2
    status=1
fi
traces=$(cd "$root/home" && find . -name 'trace.log*' | sort)
if [ -n "$traces" ]; then
    echo "smoke_hygiene: the run wrote a trace into the home:" >&2
    echo "$traces" >&2
    status=1
fi
exit $status
