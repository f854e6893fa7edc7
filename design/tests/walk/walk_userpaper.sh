# shellcheck shell=sh
# Step 7 of the walk (sourced by run_walk.sh): a form on a user-defined
# paper. The grid's initial unit becomes millimetres (ﾂｰﾙ > 初期値 >
# ｸﾞﾘｯﾄﾞ), so that a new form measures in millimetres; the designer ends and
# starts on the second new name NUSER. Its wizard takes the paper size 任意
# with no printer paper name (the default printer's form the box offers is
# cleared) and, from 設定, the size 100 × 150 mm; a card form is made with
# no items. The view's page is 100 mm wide; a save writes the work files
# (and, as the form holds no data item, says so with message 7006 and
# publishes nothing), and the saved form, read back by the form information
# tool, keeps that paper.

USER_WORK=NUSER
USER_WIDTH=100.0 USER_LENGTH=150.0

step7_grid_unit() {
    click_caption
    WX=0 WY=0
    # The menu's keys, each once its drop-down shows the item.
    m=$(mark)
    key alt+t
    wait_for "$m" '^popup item .*初期値(&I)' 30 && key i
    wait_for "$m" '^popup item .*ｸﾞﾘｯﾄﾞ(&D)' 30 && key d
    if ! wait_for "$m" '^modal dialog shown title="グリッドの初期値"' 50 || ! wait_window '^グリッドの初期値$' 50; then
        fail "7: ﾂｰﾙ > 初期値 > ｸﾞﾘｯﾄﾞ opened no dialog"
        key Escape Escape Escape
        return 1
    fi
    # The unit box: ｲﾝﾁ, ﾐﾘﾒｰﾄﾙ, ﾄﾞｯﾄ.
    key alt+u Home Down
    step_shot grid-unit-mm
    m=$(mark)
    key Return
    if ! wait_for "$m" '^modal dialog ended title="グリッドの初期値"' 50; then
        fail "7: the grid's initial values did not take OK"
        return 1
    fi
    boxes_since "$m" "7: the grid's initial unit"
}

# wizard_page MARK TEMPLATE: waits for the wizard's page of the dialog
# template (any page: [0-9]*) shown after MARK; the page's line in $page.
wizard_page() {
    wait_for "$1" "^sheet page index=[0-9]* template=$2\$" 50 &&
        page=$(line_of "$1" "^sheet page index=[0-9]* template=$2\$")
}

step7_user_paper() {
    paper_mark=$(mark)
    step7_grid_unit || return 1
    if exit_designer && [ "$STATUS" = 0 ]; then
        pass "7: with the grid's initial unit changed, File > Exit ends the designer with 0"
    else
        fail "7: the designer did not end (${STATUS:-running})"
        [ -n "$APP" ] && stop_app
        APP=
        return 1
    fi
    launch_mark=$(mark)
    launch "$USER_WORK"
    if ! wait_for "$launch_mark" '^modal dialog shown' 150 || ! wait_window "$WIZARD_TITLE" 100; then
        fail "7: the wizard did not open for the second new name"
        return 1
    fi
    WIZ=$WINDOW
    # Welcome, interface, then the paper page.
    p=$(mark)
    key alt+n alt+n
    if ! wizard_page "$p" 438; then
        fail "7: Next twice did not reach the wizard's paper page"
        return 1
    fi
    # 任意 is the size box's last entry; the paper name box then offers the
    # default printer's form, cleared here: a paper of the user's own.
    key alt+s End alt+p ctrl+a BackSpace
    m=$(mark)
    key alt+t
    if ! wait_for "$m" '^modal dialog shown title="ﾕｰｻﾞ定義ｻｲｽﾞ"' 50 || ! wait_window '^ﾕｰｻﾞ定義ｻｲｽﾞ$' 50; then
        fail "7: 設定 on a user-defined paper without a name opened no size dialog"
        boxes_since "$paper_mark" "7: the paper page"
        return 1
    fi
    key alt+w ctrl+a
    xdotool type --delay 60 "$USER_WIDTH"
    key alt+h ctrl+a
    xdotool type --delay 60 "$USER_LENGTH"
    step_shot user-size
    m=$(mark)
    key Return
    if ! wait_for "$m" '^modal dialog ended title="ﾕｰｻﾞ定義ｻｲｽﾞ"' 50 || ! wait_active "$WIZ" 50; then
        fail "7: the user size dialog did not take OK"
        return 1
    fi
    step_shot wizard-user-paper
    # The card form, through its pages to the finish page.
    p=$(mark)
    key alt+n
    if ! wizard_page "$p" 439; then
        fail "7: Next on the user-defined paper did not reach the form type page"
        boxes_since "$paper_mark" "7: the paper page"
        return 1
    fi
    key alt+c
    # Next on each page as it comes (the card's, the item information's,
    # the assignment's) until the finish page shows.
    n=0
    page=
    while [ "$n" -lt 6 ] && [ "$(value "$page" template)" != 442 ]; do
        p=$(mark)
        key alt+n
        wizard_page "$p" '[0-9]*' || break
        n=$((n + 1))
    done
    if [ "$(value "$page" template)" != 442 ]; then
        fail "7: the card form's pages did not reach the finish page (${page:-no page after Next})"
        boxes_since "$paper_mark" "7: the wizard"
        return 1
    fi
    key Return
    if ! designer_up "$launch_mark" || ! wait_until 100 "the wizard to close" no_wizard; then
        fail "7: the designer did not come up after the wizard"
        return 1
    fi
    if wait_for "$launch_mark" '^status pane=2 text="ミリ"' 50; then
        pass "7: the new form measures in millimetres, the grid's initial unit (the status bar's ミリ)"
    else
        fail "7: the new form does not measure in millimetres: $(line_of "$launch_mark" '^status pane=2')"
    fi
    # The page's right edge, a line down the view, 100 mm (at 96 points an
    # inch) right of its left edge at x 307.
    want=$((307 + ${USER_WIDTH%.*} * 96 * 10 / 254))
    if shot_until user-paper-form 50 page_edge_at "$want"; then
        pass "7: the view's page is $USER_WIDTH mm wide (its right edge at x $seen)"
    else
        fail "7: the view's page does not end at x $want ($seen)"
    fi
    boxes_since "$paper_mark" "7: the form on a user-defined paper"
    # Saved: the work files written, message 7006 answered.
    touch "$OUT/before-user-save"
    sleep 1.1
    m=$(mark)
    key ctrl+s
    if wait_for "$m" '^message box number=7006 ' 100; then
        key Return
        BOX_MARK=$(mark)
    else
        fail "7: the save of the form without data items did not say so (message 7006)"
    fi
    for f in pmd psf qiv; do
        wait_file_newer "$FORMS/$USER_WORK.$f" "$OUT/before-user-save" 150 ||
            fail "7: the save wrote no $USER_WORK.$f"
    done
    boxes_since "$m" "7: the save"
    info=$("$INFO" "$FORMS/$USER_WORK.pmd" 用紙サイズ 任意用紙サイズ横幅 任意用紙サイズ縦幅 2>"$OUT/docaccess.err" |
        awk -F'\t' 'NF == 2 { printf "%s=%s ", $1, $2 }')
    if [ "$info" = "用紙サイズ=任意 任意用紙サイズ横幅=$USER_WIDTH 任意用紙サイズ縦幅=$USER_LENGTH " ]; then
        pass "7: the saved form keeps the user-defined paper of $USER_WIDTH × $USER_LENGTH mm ($info)"
    else
        fail "7: the saved form's paper: ${info:-nothing read ($(cat "$OUT/docaccess.err"))}"
    fi
}
# page_edge_at X: the first column right of the page's left edge drawn dark
# from top to bottom of the view is X, or one beside it.
page_edge_at() {
    edge=$(convert "$OUT/$LAST_SHOT.png" -crop 690x480+315+200 +repage -colorspace gray -threshold 60% -negate \
        -scale '690x1!' -depth 8 txt:- 2>/dev/null |
        awk -F'[,:]' 'NR > 1 {
            split($0, g, "gray\\("); level = g[2] + 0
            if (index($0, "%") > 0) level = level * 255 / 100
            if (level > 240) { print $1 + 315; exit }
        }')
    echo "${edge:-none}"
    [ -n "$edge" ] && [ "$edge" -ge $(($1 - 1)) ] && [ "$edge" -le $(($1 + 1)) ]
}
