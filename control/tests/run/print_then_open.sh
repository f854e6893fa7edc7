#!/bin/sh
# A host that prints before it gives the control its window: qivctrl-run
# prints the list sample to PDF, then opens the window. Says
# "print-then-open ok" when the run ended normally and the PDF is there.
#
#   print_then_open.sh RUNDIR SAMPLES QIVCTRL-RUN
set -eu
RUN=$1
SAMPLES=$2
CTRL=$3
rm -rf "$RUN"
mkdir -p "$RUN/install" "$RUN/out"
: > "$RUN/install/config.qiv"
printf 'QIVREG 1\n[Software\\Tarvex\\QIV2000]\n"InstallPath"=sz:"%s/"\n' "$RUN/install" > "$RUN/machine.reg"
export QIV_MACHINE_REGISTRY="$RUN/machine.reg"
export QIV_USER_REGISTRY="$RUN/user.reg"
export QIV_TRACE_FILE="$RUN/trace.log"
export QIV_EVENT_LOG="$RUN/events.log"
export QIV_MESSAGE_MODE=log
export QIV_MESSAGE_LOG="$RUN/messages.log"
export QT_QPA_PLATFORM=offscreen
cd "$SAMPLES"
"$CTRL" <<LINES
set AssetsDir $SAMPLES
set ScriptFile LIST
set FormatFile $SAMPLES/LIST.pmd
set DataFile $SAMPLES/list_sjis.csv
set VisualDir $RUN/out
set PrinterName PDF
set MessageMode 2
call PrintOut
open
show
LINES
[ -s "$RUN/out/LIST.pdf" ]
echo "print-then-open ok"
