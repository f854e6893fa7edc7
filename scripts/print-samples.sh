#!/bin/sh
# Prints the bundled samples to PDF files under out/ (or to a CUPS queue)
# through qivprint and says where they are. The samples are made by the build (qivsamplemaker
# into <build>/samples/files); the run uses a private installation folder
# and registry under out/.run, so it touches nothing of the user's.
#
#   scripts/print-samples.sh [OUTDIR [PRINTER]]
#
# OUTDIR defaults to out/ in the source tree; PRINTER to PDF (a PDF file
# per sample in OUTDIR), any other name is a CUPS queue.
#
# Exit status: 0 every sample printed, 1 a sample failed (the engine's
# message of the run is shown, the trace log keeps every step).
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${QIV_BUILD_DIR:-$ROOT/build}
OUT=${1:-$ROOT/out}
PRINTER=${2:-PDF}
SAMPLES=$BUILD/samples/files
QIVPRINT=$BUILD/bin/qivprint

fail() {
    echo "print-samples: $*" >&2
    exit 1
}

[ -x "$QIVPRINT" ] || fail "$QIVPRINT is missing: build first (scripts/build.sh)"
[ -f "$SAMPLES/LIST.pmd" ] || fail "no samples in $SAMPLES: build the 'samples' target first"

mkdir -p "$OUT"
OUT=$(cd "$OUT" && pwd)
RUN=$OUT/.run
mkdir -p "$RUN/install"
: > "$RUN/install/config.qiv"
printf 'QIVREG 1\n[Software\\Tarvex\\QIV2000]\n"InstallPath"=sz:"%s/"\n' "$RUN/install" > "$RUN/machine.reg"
rm -f "$RUN/trace.log" "$RUN/messages.log"

export QIV_MACHINE_REGISTRY="$RUN/machine.reg"
export QIV_USER_REGISTRY="$RUN/user.reg"
export QIV_TRACE_FILE="$RUN/trace.log"
export QIV_EVENT_LOG="$RUN/events.log"
export QIV_MESSAGE_MODE=log
export QIV_MESSAGE_LOG="$RUN/messages.log"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -p "$RUN/runtime"
    chmod 700 "$RUN/runtime"
    export XDG_RUNTIME_DIR="$RUN/runtime"
fi

# form, data file, data encoding option
SAMPLE_LIST="LIST list_sjis.csv -
SUMMARY summary_utf8.csv utf8
OVERLAY slips_utf8.csv utf8"

failed=0
printed=""
echo "$SAMPLE_LIST" | {
    while read -r form data code; do
        set -- -assetsdir "$SAMPLES" -visualdir "$OUT" -title "$form" -n "$PRINTER" -l e -f "$SAMPLES/$data"
        [ "$code" = "-" ] || set -- "$@" -indatacode "$code"
        rm -f "$OUT/$form.pdf"
        start=$(cat "$RUN/trace.log" 2>/dev/null | wc -l)
        # The scripts name their forms without a folder: the run starts in
        # the samples' folder, as a user's run starts beside its forms.
        if (cd "$SAMPLES" && "$QIVPRINT" "$@" "$form") && { [ "$PRINTER" != PDF ] || [ -s "$OUT/$form.pdf" ]; }; then
            if [ "$PRINTER" = PDF ]; then printed="$printed $OUT/$form.pdf"; else printed="$printed $PRINTER:$form"; fi
        else
            failed=$((failed + 1))
            echo "print-samples: $form was not printed." >&2
            # The engine's message of this run says why (the trace keeps every
            # step).
            msg=$(tail -n +"$((start + 1))" "$RUN/trace.log" 2>/dev/null | grep '\\n$' | tail -n 1 | sed 's/.*| //; s/\\n$//')
            [ -z "$msg" ] || printf '  %s\n' "$msg" >&2
        fi
    done
    if [ "$failed" -ne 0 ]; then
        echo "print-samples: not every sample printed; the log is $RUN/trace.log" >&2
        exit 1
    fi
    echo "The samples are printed:"
    for f in $printed; do echo "  $f"; done
}
