# Step 3 of the walk (sourced by run_walk.sh): control feet with totals,
# added by hand to the wizard's list form; step 5 gives the print script its
# input, the break key, the sums and the control paragraphs in the
# data-definition editor, and checks the printed totals.
#
# As a person does it: 挿入 > 集計表のパーティションの挿入 makes the control
# foot CF1 under the details; its properties (the group tree's context menu)
# make it one line high; the numeric tool draws the total in it, named
# TOTAL. A second foot, CF2 (which goes over CF1), gets the GRAND total the
# same way. ﾂｰﾙ > ﾃﾞｰﾀ定義 (step 5) gives SDATE the operator BREAK and both
# totals the sum of the amount (SUM with the amount's name). (The break
# dialog of the record tree serves forms of the class interface only; the
# wizard's form is of the file interface, whose breaks are the print
# script's.) The records' dates change from each record to the next, so each
# date's foot closes a group of one record; the end's foot sums all 500.

SUMMARY=0
TOTAL_SIGNED=0

# The group tree's rows, 18 pixels apart from the root's: after step 2 the
# root, PH, DE with its five items, then the new foot.
TREE_ROW0=133
tree_row() { echo $((TREE_ROW0 + 18 * $1)); }
# The numeric tool of the item toolbar.
NUMERIC_TOOL="43 733"
# The foot's height typed into its properties (inches, the form's unit): one
# line of the total.
FOOT_HEIGHT=0.30

# part_lines SHOT FROM TO: the screen rows between FROM and TO that a line
# spans across the page (a partition's edge), one a line; a band of
# adjacent rows (a selected partition's hatched edge) counts once, by its
# first row.
part_lines() {
    convert "$OUT/$1.png" -crop "600x$(($3 - $2))+330+$2" +repage -colorspace gray -scale "1x$(($3 - $2))!" \
        -depth 8 txt:- 2>/dev/null |
        awk -F'[,:]' -v from="$2" 'NR > 1 {
            split($0, g, "gray\\("); level = g[2] + 0
            if (index($0, "%") == 0) level = level * 100 / 255
            y = $2 + from
            if (level < 70) { if (y != last + 1) print y; last = y }
        }'
}

# label_changed A B Y [ROWS]: how many pixels of the tree's labels from row
# Y (one row unless ROWS) differ from shot A to shot B.
label_changed() {
    h=$((18 * ${4:-1} - 2))
    convert "$OUT/$1.png" -crop "150x$h+60+$(($3 - 8))" +repage "$OUT/label-a.png"
    convert "$OUT/$2.png" -crop "150x$h+60+$(($3 - 8))" +repage "$OUT/label-b.png"
    compare -metric AE "$OUT/label-a.png" "$OUT/label-b.png" null: 2>&1 | cut -d' ' -f1
}

# step3_insert_foot NUMBER: the control foot CF<NUMBER>, which goes right
# under the details (a foot of a higher number stands above one of a lower).
# foot_ink SHOT TOP: the ink share of the text line of a one-line foot from
# row TOP under the amount's column, where the totals stand, clear of the
# foot's edges (an empty foot has none).
foot_ink() { ink_share "$1" 565 $(($2 + 6)) 195 16; }

step3_insert_foot() {
    FOOT=CF$1
    shot foot-before
    m=$(mark)
    key alt+i
    wait_for "$m" '^popup item index=0 .*集計表のパーティションの挿入' 30 ||
        fail "3: the Insert menu offers no summary partition"
    key p
    if ! wait_for "$m" '^modal dialog shown title="ﾊﾟｰﾃｨｼｮﾝ挿入"' 30; then
        fail "3: the partition insertion dialog did not open"
        return 1
    fi
    sleep 0.4
    key alt+t alt+m ctrl+a
    xdotool type "$1"
    step_shot "foot-kind-$FOOT"
    key Return
    sleep 0.8
    FOOT_ROW=$(tree_row 8)
    shot foot-inserted
    # The new foot's row and the one under it, which the feet below it took.
    diff=$(label_changed foot-before foot-inserted "$FOOT_ROW" 2)
    if [ "${diff%.*}" -gt 20 ]; then
        pass "3: the control foot $FOOT stands in the group tree under the details ($diff pixels of its rows)"
    else
        fail "3: the group tree shows no new partition under the details"
        return 1
    fi
}

# The foot's properties from the group tree: its height one line.
step3_foot_height() {
    DE_END=$(part_lines foot-inserted 380 705 | head -n 1)
    click_in 78 "$FOOT_ROW"
    m=$(mark)
    click_in 78 "$FOOT_ROW" 3
    item=$(line_of "$m" '^popup item .*text="ﾌﾟﾛﾊﾟﾃｨ(&P)..."')
    # The entry's point from the trace: its left edge and top.
    [ -n "$item" ] && click_in $(($(value "$item" x) + 20)) $(($(value "$item" y) + 9))
    if [ -z "$item" ] || ! wait_for "$m" '^modal dialog shown title="パーティションのプロパティ"' 30; then
        fail "3: the foot's context menu opened no properties"
        key Escape
        return 1
    fi
    sleep 0.5
    key alt+h ctrl+a
    xdotool type --delay 60 "$FOOT_HEIGHT"
    step_shot "foot-properties-$FOOT"
    key Return
    sleep 0.8
    shot foot-height
    FOOT_END=$(part_lines foot-height "$((DE_END + 2))" 705 | head -n 1)
    # 0.3 inch at 96 dpi: 29 pixels.
    if [ -n "$DE_END" ] && [ -n "$FOOT_END" ] && [ $((FOOT_END - DE_END)) -ge 24 ] &&
        [ $((FOOT_END - DE_END)) -le 34 ]; then
        pass "3: $FOOT stands one line high under the details (rows $DE_END to $FOOT_END)"
    else
        fail "3: $FOOT's edges are not where its height puts them (rows ${DE_END:-none} to ${FOOT_END:-none})"
        return 1
    fi
}

# step3_total NAME: the total drawn by the numeric tool under the amount's
# column, inside the new foot; then named with a signed format in its sheet,
# or, while the sheet refuses items below the first partition, named in the
# tree.
step3_total() {
    TOTAL=$1
    m=$(mark)
    click_in $NUMERIC_TOOL
    y=$((DE_END + (FOOT_END - DE_END) / 2))
    drag_in 560 $((y - 6)) 710 $((y + 6))
    sleep 0.5
    made=$(line_of "$m" '^status pane=4 text="NUM')
    step_shot total-drawn
    ink=$(ink_share "$LAST_SHOT" 560 $((DE_END + 3)) 150 $((FOOT_END - DE_END - 5)))
    if [ -n "$made" ] && [ "${ink%.*}" -ge 8 ]; then
        pass "3: the numeric tool drew $(value "$made" text | tr -d '"') in $FOOT ($ink% ink)"
    else
        fail "3: no numeric item in $FOOT (${made:-no new item}; $ink% ink)"
        return 1
    fi
    m=$(mark)
    pointer_to 640 "$y"
    xdotool click --repeat 2 --delay 120 1
    if ! wait_for "$m" '^modal dialog shown title="数字項目"' 60; then
        fail "3: a double click on the total opened no sheet"
        return 1
    fi
    sleep 0.6
    origin_of "$(window_named '数字項目')"
    key alt+n ctrl+a
    xdotool type --delay 80 "$TOTAL"
    # The format page: the amount's signed format; a refused sheet leaves the
    # naming to the tree.
    if ! sheet_signed_ok 3; then
        step3_total_renamed
        return
    fi
    TOTAL_SIGNED=1
    pass "3: the sheet names the total $TOTAL with a signed format"
}

# The total renamed in the group tree: the foot opened, its item's label
# clicked twice.
step3_total_renamed() {
    click_in 32 "$FOOT_ROW"
    sleep 0.4
    row=$((FOOT_ROW + 18))
    shot total-before-rename
    click_in 115 "$row"
    sleep 0.9
    m=$(mark)
    click_in 115 "$row"
    if ! wait_for "$m" '^focus class=Edit .*parent=SysTreeView32' 30; then
        fail "3: the total's label in the tree opened no editor"
        return 1
    fi
    key ctrl+a
    xdotool type --delay 80 "$TOTAL"
    key Return
    sleep 0.5
    shot total-renamed
    diff=$(label_changed total-before-rename total-renamed "$row")
    [ "${diff%.*}" -gt 20 ] && pass "3: the tree names the total $TOTAL ($diff pixels of its label)" ||
        fail "3: the label of $TOTAL did not change after the rename"
}

# The data definition (step 5): the input, SDATE the break key, TOTAL and
# GRAND the sums of the amount, and the control paragraphs. The definitions'
# list holds the print script's entries in the form's order: the record's
# five items, then the two totals. The amount is the fourth, by whatever name
# step 2 left it (the list shows it as the script does, which the command has
# just written). The converter gave the new form's script its control
# section: the page head, the details, both feet at the end of the data
# (CF2, over CF1, first) and the page foot; here the details compute the
# totals and CF1 prints at each break of SDATE, before CF2.
definitions_written() {
    grep -q '^FIELDTYPE  *CSV *$' "$FORMS/NWALK.qiv" || return 1
    [ "$SUMMARY" = 1 ] || return 0
    grep -q '^SDATE  *BREAK *$' "$FORMS/NWALK.qiv" && grep -q "^TOTAL  *SUM($AMOUNT) *\$" "$FORMS/NWALK.qiv" &&
        grep -q "^GRAND  *SUM($AMOUNT) *\$" "$FORMS/NWALK.qiv"
}
step5_definitions() {
    m=$(mark)
    click_caption
    key alt+t
    wait_for "$m" '^popup item .*ﾃﾞｰﾀ定義' 30
    key t
    if ! wait_for "$m" '^modal dialog shown title="データ定義"' 100; then
        fail "5: ﾂｰﾙ > ﾃﾞｰﾀ定義 opened no data definition"
        return 1
    fi
    wait_window '^データ定義$' 50 || fail "5: the data definition came up without the keyboard"
    # The input: CSV in UTF-8, a comma between the fields; the output: PDF.
    key alt+k Home Down Down Down alt+o Home Down Down alt+l ctrl+a
    xdotool type ","
    key alt+p ctrl+a
    xdotool type PDF
    AMOUNT=$(awk '/^\[/ { body = ($0 ~ /^\[DATA FORMAT\]/); next } body && NF && ++n == 4 { print $1; exit }' \
        "$FORMS/NWALK.qiv")
    if [ "$SUMMARY" = 1 ]; then
        # データ定義(D) takes the keyboard back to the list after each change.
        key alt+d Home Down Down Down Down alt+e ctrl+a
        xdotool type --delay 60 BREAK
        for last in End Up; do
            key alt+c alt+d End
            [ "$last" = Up ] && key Up
            key alt+e ctrl+a
            xdotool type --delay 60 "SUM($AMOUNT)"
        done
        key alt+c
        # The control paragraphs: after DETAIL (the second line) the
        # totals' COMPUTE (the word list's third from its end); CF1 (now the
        # fifth line) on SDATE, moved over CF2.
        key alt+t Home Down alt+w End Up Up alt+s ctrl+a
        xdotool type --delay 60 "TOTAL GRAND"
        key alt+a alt+t End Up alt+w End Up Up Up Up alt+s ctrl+a
        xdotool type --delay 60 "SDATE CF1"
        key alt+h alt+u
    fi
    sleep 0.3
    step_shot definitions
    key Return
    # OK writes the print script once the dialog has ended.
    wait_for "$m" '^modal dialog ended title="データ定義"' 100 || fail "5: the data definition did not end"
    wait_until 50 "the settings and definitions in NWALK.qiv" definitions_written
    boxes_since "$m" "5: the data definition"
    qiv=$FORMS/NWALK.qiv
    grep -q '^FIELDTYPE  *CSV *$' "$qiv" && grep -q '^INDATACODE  *utf8 *$' "$qiv" && grep -q '^DELIMITER  *, *$' "$qiv" &&
        grep -q '^PRTDRV  *PDF *$' "$qiv" && grep -q '^OUTPRINT  *1 *$' "$qiv" &&
        pass "5: the print script takes CSV input in UTF-8 with commas, printed to PDF" ||
        fail "5: the print script lacks its input or output: $(sed -n '/^\[ENVIRONMENT\]/,/^\[DATA/p' "$qiv" | tr '\n' ' ')"
    [ "$SUMMARY" = 1 ] || return 0
    if [ -n "$AMOUNT" ] && grep -q '^SDATE  *BREAK *$' "$qiv" && grep -q "^TOTAL  *SUM($AMOUNT) *\$" "$qiv" &&
        grep -q "^GRAND  *SUM($AMOUNT) *\$" "$qiv"; then
        pass "5: the data definition writes SDATE BREAK, TOTAL and GRAND SUM($AMOUNT) into the print script"
    else
        fail "5: the print script lacks the definitions: $(sed -n '/^\[DATA FORMAT\]/,$p' "$qiv" | tr '\n' ' ')"
        return 1
    fi
    control=$(sed -n '/^\[CONTROL\]/,/^\[/p' "$qiv" | grep -v '^\[' | grep . | tr '\n' '|')
    if [ "$control" = 'PAGE-HEAD|DETAIL|COMPUTE TOTAL GRAND|CNTL-FOOT SDATE CF1|CNTL-FOOT $EOD CF2|PAGE-FOOT|' ]; then
        pass "5: the control paragraphs compute the totals, print CF1 at each break of SDATE and CF2 at the end"
    else
        fail "5: the control paragraphs: $control"
        return 1
    fi
}

# The foot of a date (CF1) with its TOTAL, then the foot of the end of the
# data (CF2, over CF1) with the GRAND total.
step3_foot() {
    step3_insert_foot "$1" && step3_foot_height && step3_total "$2" && FEET="$FEET $FOOT:$DE_END:$FOOT_END"
}

step3_summary() {
    pending summary "3: a control foot with a total item and its break key" "taken out by WALK_PENDING" && return
    summary_mark=$(mark)
    FEET=
    step3_foot 1 TOTAL && step3_foot 2 GRAND || return
    # Nothing selected: the form as it stands, the two feet under the
    # details (CF2 on top), each with its total.
    click_in 700 "$((FOOT_END + 90))"
    sleep 0.4
    step_shot summary
    top=$DE_END
    for foot in CF2 CF1; do
        ink=$(foot_ink "$LAST_SHOT" "$top")
        [ "${ink%.*}" -ge 2 ] && pass "3: $foot shows its total under the amounts ($ink% ink at row $top)" ||
            fail "3: $foot shows no total ($ink% ink at row $top)"
        top=$((top + FOOT_END - DE_END))
    done
    boxes_since "$summary_mark" "3: the control feet"
    SUMMARY=1
}

# Called by step 5 on the printed text ($OUT/walk.txt): the totals exact.
# Walking the text in order, each detail line adds its record's amount (by
# its code) and each foot line (a number alone) must show the sum since the
# foot before, the last one (the end's) the sum of all; without a signed
# format a foot shows the sum's digits only. Every break of SDATE prints
# one foot, the end one more.
step5_totals() {
    pending summary "5: the totals" "taken out by WALK_PENDING" && return
    if [ "$SUMMARY" != 1 ]; then
        skip "5: the totals: step 3 made no control foot"
        return
    fi
    records >"$OUT/records.csv"
    groups=$(records | cut -d, -f5 | uniq | wc -l)
    result=$(awk -v signed="$TOTAL_SIGNED" -F, '
        function shown(v) { return signed || v >= 0 ? v : -v }
        FNR == NR { amount[$1] = $4; next }
        {
            if (match($0, /A ?[0-9] ?[0-9] ?[0-9] ?[0-9] ?[0-9]/)) {
                code = substr($0, RSTART, RLENGTH); gsub(/ /, "", code)
                sum += amount[code]; all += amount[code]; details++
                next
            }
            packed = $0; gsub(/[ ,]/, "", packed)
            if (packed !~ /^-?[0-9]+$/) next
            value[++feet] = packed + 0; want[feet] = sum
            sum = 0
        }
        END {
            want[feet] = all
            for (i = 1; i <= feet; i++)
                if (value[i] != shown(want[i])) { bad++; if (!first) first = "foot " i ": " value[i] " for " want[i] }
            printf "%d %d %d %s %s\n", feet, details, bad + 0, shown(all), first
        }' "$OUT/records.csv" "$OUT/walk.txt")
    set -- $result
    feet=$1 details=$2 bad=$3 grand=$4
    shift 4
    if [ "$feet" = $((groups + 1)) ] && [ "$bad" = 0 ] && [ "$details" = 500 ]; then
        pass "5: every date's foot shows its exact total and the end's the grand total $grand ($feet feet after 500 details)"
    else
        fail "5: the totals: $feet feet of $((groups + 1)) after $details details, $bad wrong ($*)"
    fi
    [ "$TOTAL_SIGNED" = 1 ] || skip "5: the totals' signs: the totals' signed format could not be set in step 3"
}
