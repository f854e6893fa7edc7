# What the package checks share, sourced by each.

# fail MESSAGE: says what is wrong and marks the check failed; the check
# goes on, so that one run finds every fault.
FAILED=0
fail() {
    echo "FAIL: $*"
    FAILED=1
}

# finish MESSAGE: the check's end, "PASS: MESSAGE" when nothing failed.
finish() {
    [ "$FAILED" -eq 0 ] && echo "PASS: $*"
    exit "$FAILED"
}

# fresh_out: the output folder $OUT made anew and empty, and named by its
# absolute path from then on.
fresh_out() {
    rm -rf "$OUT"
    mkdir -p "$OUT"
    OUT=$(cd "$OUT" && pwd)
}
