# Step 3 of the walk (sourced by run_walk.sh): a control foot with a total
# item and its break key, added by hand to the wizard's list form; step 5
# checks the printed totals.

# The partitions the print script's control section names, in order.
CONTROL_PARTS="PAGE-HEAD DETAIL PAGE-FOOT"

step3_summary() {
    pending summary "3: a control foot with a total item and its break key" \
        "partitions and record items dropped from the tree pane make nothing yet" && return
}

# Called by step 5 on the printed text ($OUT/walk.txt): the totals exact.
step5_totals() {
    pending summary "5: the totals" "step 3 made no control foot" && return
}
