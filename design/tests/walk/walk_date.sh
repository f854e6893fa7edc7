# shellcheck shell=sh
# The walk's date item (sourced by run_walk.sh). After step 3 the item bar's
# date tool draws a date item in the page head, right of the title: the
# editor opens on the initial date picture, and Return keeps it. The view
# shows the picture; the print (step 5) writes the day of the print job by
# it on every page, and the picture itself nowhere.

# The item bar's date tool, and the rectangle dragged for the item (screen
# points of the maximised designer at 100 %).
DATE_TOOL="250 733"
DATE_AT="870 164 960 182"
DATE_ITEM=0

date_inked() {
    set -- $DATE_AT
    ink=$(ink_share "$LAST_SHOT" "$1" "$2" $(($3 - $1)) $(($4 - $2)))
    echo "$ink"
    [ "${ink%.*}" -ge 5 ]
}

step3_date_item() {
    date_mark=$(mark)
    click_caption
    WX=0 WY=0
    # The pointer on the tool names it in the status bar.
    m=$(mark)
    # shellcheck disable=SC2086
    pointer_to $DATE_TOOL
    if ! wait_for "$m" '^status pane=0 text="日付項目' 50; then
        fail "3: the item bar has no date tool at ($DATE_TOOL)"
        return 1
    fi
    click_in $DATE_TOOL
    m=$(mark)
    drag_in $DATE_AT
    if ! wait_for "$m" '^focus class=Edit id=240 parent=QivFormView' 50; then
        fail "3: the date tool's drag opened no editor"
        click_in 700 690
        return 1
    fi
    step_shot date-editor
    m=$(mark)
    key Return
    wait_for "$m" '^focus class=QivFormView' 50 || fail "3: Return did not end the date item's editor"
    click_in 700 690
    if shot_until date-item 30 date_inked; then
        DATE_ITEM=1
        pass "3: the date tool made a date item in the page head, showing its picture ($seen% ink)"
    else
        fail "3: no date item where the date tool was dragged ($seen% ink)"
    fi
    boxes_since "$date_mark" "3: the date item"
}

# The published form's date item as the form information tool reads it: its
# picture (編集形式文字列) and its zero suppression (ゼロ抑制), "PICTURE
# SUPPRESSION".
date_item_info() {
    "$INFO" "$FORMS/WALK.pmd" --mode 2 2>/dev/null | awk -F'\t' 'BEGIN { RS = "" }
        /\n項目種別\t日付\n/ {
            n = split($0, line, "\n")
            for (i = 1; i <= n; i++) {
                split(line[i], f, "\t")
                if (f[1] == "編集形式文字列") picture = f[2]
                if (f[1] == "ゼロ抑制") suppress = f[2]
            }
            print picture, suppress
            exit
        }'
}
# The day now, written by the picture (its years, months and days).
date_now() { date +"$(echo "$DATE_PICTURE" | sed -e 's/YYYY/%Y/' -e 's/YY/%y/' -e 's/MM/%m/' -e 's/DD/%d/')"; }
# Called by step 5 around the print: the published date item's picture, and
# the days the print ran in (PRINT_DAYS).
date_print_starts() {
    set -- $(date_item_info)
    DATE_PICTURE=${1:-} DATE_SUPPRESS=${2:-}
    PRINT_DAYS=$(date_now)
}
date_print_ended() {
    day=$(date_now)
    [ "$day" = "$PRINT_DAYS" ] || PRINT_DAYS="$PRINT_DAYS $day"
}

# Step 5, after the print: every page of the PDF ($PDF, $OUT/walk.txt) holds
# the job's day by the picture, a date standing alone (the records' own
# dates, of four-digit years, hold the same digits), and no page shows the
# picture.
step5_date_printed() {
    if [ "$DATE_ITEM" != 1 ]; then
        skip "5: the printed date: the walk made no date item"
        return
    fi
    # The walk writes days by pictures of years, months and days, unsuppressed.
    if ! echo "$DATE_PICTURE" | grep -q '^[YMD/.-]*$' || [ "$DATE_SUPPRESS" != "－" ]; then
        fail "5: the published date item's picture: \"$DATE_PICTURE\", zero suppression \"$DATE_SUPPRESS\""
        return
    fi
    sheets=$(pdfinfo "$PDF" 2>/dev/null | awk '/^Pages:/ { print $2 }')
    best=0
    for day in $PRINT_DAYS; do
        dated=$(awk -v day="$day" 'BEGIN { RS = "\f"; n = 0; gsub(/\./, "[.]", day) }
            { gsub(/ /, ""); if ($0 ~ ("(^|[^0-9/])" day "([^0-9/]|$)")) n++ }
            END { print n }' "$OUT/walk.txt")
        [ "$dated" -gt "$best" ] && best=$dated printed=$day
    done
    if [ -n "$sheets" ] && [ "$best" = "$sheets" ]; then
        pass "5: the date item prints the job's day $printed by its picture $DATE_PICTURE on each of the $sheets pages"
    else
        fail "5: the date item's day ($PRINT_DAYS) is on $best of ${sheets:-?} pages (walk.txt)"
    fi
    shown=$(tr -d ' ' <"$OUT/walk.txt" | grep -c -F "$DATE_PICTURE")
    [ "$shown" = 0 ] && pass "5: no page prints the date picture $DATE_PICTURE itself" ||
        fail "5: $shown lines print the date picture $DATE_PICTURE instead of a date"
}
