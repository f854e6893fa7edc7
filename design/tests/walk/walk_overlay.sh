# Step 6 of the walk (sourced by run_walk.sh): an overlay made in the
# designer (a frame, a rounded rectangle, a text in a Japanese face, an
# image), attached to the form and printed under the data.
#
# A form's overlay is the overlay layer of its own document: the graphics
# bar draws into it, the save writes it beside the work files (NWALK.ovd)
# and publishes it with them as WALK.ovd, which the print engine lays under
# every page of the form WALK. At 100 % the view's page starts at screen
# point (307, 143), 96 points an inch, as the page printed at 96 dpi does.

# The graphics bar's tools and the format bar's face box and rounding button.
OVD_TEXT_TOOL="546 733" OVD_FRAME_TOOL="615 733" OVD_IMAGE_TOOL="845 733"
FACE_BOX="80 78" ROUNDING="557 78"
# The objects, screen points: the frame in the page head's free area with
# the text inside it, the image beside it, the rounded rectangle around the
# headings and the first details row (their data prints inside it).
FRAME="330 200 560 280" TEXT_AT="350 226" IMAGE="620 200 780 280"
ROUNDED="312 338 866 398"
OVD_TEXT="御請求書在中"
PAGE_X=307 PAGE_Y=143

# band SHOT X Y W H: the share (percent, whole) of a rectangle drawn darker
# than INK_LEVEL percent of white: 60 on the screen; the PDF's thin lines
# are drawn in light grey at 96 dpi, so the pages are read at 90.
INK_LEVEL=60
band() {
    share=$(convert "$OUT/$1.png" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold "$INK_LEVEL%" \
        -negate -format '%[fx:int(mean*100)]' info: 2>/dev/null)
    echo "${share:-0}"
}
# An edge is seen where a thin band across it holds ink.
edges_seen() {
    shot=$1 x0=$2 y0=$3 x1=$4 y1=$5
    [ "$(band "$shot" $((x0 + 20)) $((y0 - 3)) $((x1 - x0 - 40)) 7)" -ge 8 ] &&
        [ "$(band "$shot" $((x0 + 20)) $((y1 - 3)) $((x1 - x0 - 40)) 7)" -ge 8 ] &&
        [ "$(band "$shot" $((x0 - 3)) $((y0 + 6)) 7 $((y1 - y0 - 12)))" -ge 8 ] &&
        [ "$(band "$shot" $((x1 - 3)) $((y0 + 6)) 7 $((y1 - y0 - 12)))" -ge 8 ]
}
# A corner is round where its very point is blank and its two edges, a
# little way off, are inked (the radius is 0.1 inch, about ten points).
corner_round() {
    shot=$1 x=$2 y=$3 dx=$4 dy=$5
    [ "$(band "$shot" $((x + (dx < 0 ? -2 : 0))) $((y + (dy < 0 ? -2 : 0))) 3 3)" -eq 0 ] &&
        [ "$(band "$shot" $((x + dx * 14 - 1)) $((y - 1)) 3 3)" -gt 0 ] &&
        [ "$(band "$shot" $((x - 1)) $((y + dy * 14 - 1)) 3 3)" -gt 0 ]
}
corners_round() {
    set -- "$1" $2 $3 $4 $5
    corner_round "$1" "$2" "$3" 1 1 && corner_round "$1" "$4" "$3" -1 1 &&
        corner_round "$1" "$4" "$5" -1 -1 && corner_round "$1" "$2" "$5" 1 -1
}

# A frame drawn with the frame tool from one corner to the other.
draw_frame() {
    tool_in $OVD_FRAME_TOOL "6: the frame tool" || return
    drag_in "$@"
}

step6_frame() {
    draw_frame $FRAME
    click_in 700 690
    shot_until overlay-frame 30 edges_seen_now $FRAME && pass "6: the frame tool draws a frame where it was dragged" ||
        fail "6: no frame where the frame tool was dragged ($LAST_SHOT.png)"
}
# The checks on the step's screenshot, for shot_until: each prints the ink
# it found along the four edges.
edges_ink() {
    x0=$1 y0=$2 x1=$3 y1=$4
    echo "ink along the edges: $(band "$LAST_SHOT" $((x0 + 20)) $((y0 - 3)) $((x1 - x0 - 40)) 7)%" \
        "$(band "$LAST_SHOT" $((x0 + 20)) $((y1 - 3)) $((x1 - x0 - 40)) 7)%" \
        "$(band "$LAST_SHOT" $((x0 - 3)) $((y0 + 6)) 7 $((y1 - y0 - 12)))%" \
        "$(band "$LAST_SHOT" $((x1 - 3)) $((y0 + 6)) 7 $((y1 - y0 - 12)))%"
}
edges_seen_now() {
    edges_ink "$@"
    edges_seen "$LAST_SHOT" "$@"
}
rounded_now() {
    edges_ink "$@"
    edges_seen "$LAST_SHOT" "$@" && corners_round "$LAST_SHOT" "$@"
}

# The rounding button, then a click on each corner of the selected frame.
step6_rounded() {
    draw_frame $ROUNDED
    set -- $ROUNDED
    click_in $ROUNDING
    for corner in "$1 $2" "$3 $2" "$3 $4" "$1 $4"; do click_in $corner; done
    click_in 700 690
    if shot_until overlay-rounded 30 rounded_now $ROUNDED; then
        pass "6: the rounding tool rounds the four corners of a frame"
    else
        fail "6: the frame around the details row is not a rounded rectangle ($LAST_SHOT.png)"
    fi
}

# The text tool, a click, the text typed into the editor once it has the
# keyboard, and Return, which gives the keyboard back to the view; then the
# face typed into the format bar's box once it has the keyboard, while the
# text is selected.
step6_text() {
    tool_in $OVD_TEXT_TOOL "6: the overlay text tool" || return
    m=$(mark)
    click_in $TEXT_AT
    if ! wait_for "$m" '^focus class=Edit .*parent=QivFormView' 50; then
        fail "6: a click with the text tool opened no editor for the overlay text"
        return
    fi
    type_text "$OVD_TEXT"
    m=$(mark)
    key Return
    wait_for "$m" '^focus class=QivFormView' 50 || fail "6: Return did not end the overlay text's editor"
    m=$(mark)
    click_in $FACE_BOX
    if ! wait_for "$m" '^focus class=\(ComboBox\|Edit .*parent=ComboBox\)' 50; then
        fail "6: a click in the face box did not give it the keyboard"
        return
    fi
    key ctrl+a
    xdotool type --delay 60 IPAPMincho
    key Return
    click_in 700 690
    if shot_until overlay-text 30 text_inked; then
        pass "6: the overlay text stands where it was typed ($seen% ink)"
    else
        fail "6: no overlay text where it was typed ($seen% ink)"
    fi
}
text_inked() {
    set -- $TEXT_AT
    ink=$(band "$LAST_SHOT" "$1" $(($2 - 6)) 80 16)
    echo "$ink"
    [ "$ink" -ge 10 ]
}

# The image tool's drag places the built-in picture; its sheet (a double
# click) loads the step's own from a file: black with a white circle.
step6_image() {
    convert -size 160x80 xc:black -fill white -draw "circle 80,40 80,15" BMP3:"$OUT/overlay-image.bmp"
    tool_in $OVD_IMAGE_TOOL "6: the image tool" || return
    drag_in $IMAGE
    set -- $IMAGE
    m=$(mark)
    pointer_to $(($1 + 20)) $(($2 + 20))
    xdotool click --repeat 2 --delay 120 1
    if ! wait_for "$m" '^modal dialog shown' 60; then
        fail "6: a double click on the image opened no sheet"
        return
    fi
    sheet=$(line_of "$m" '^modal dialog shown' | sed 's/.*title="\(.*\)"$/\1/')
    if ! wait_window "^$sheet\$" 50; then
        fail "6: the image's sheet \"$sheet\" came up without the keyboard"
        return
    fi
    key alt+b
    if ! wait_window '^開く$' 100; then
        fail "6: the sheet's browse button opened no file dialog"
        return
    fi
    xdotool type --delay 30 "$OUT/overlay-image.bmp"
    key Return
    if ! wait_gone '^開く$' 100 || ! wait_active "^$sheet\$" 50; then
        fail "6: the file dialog did not give the picture back to the sheet"
        return
    fi
    m=$(mark)
    key Return
    wait_for "$m" "^modal dialog ended title=\"$sheet\"" 50 || fail "6: Return did not end the image's sheet"
    click_in 700 690
    if shot_until overlay-image 30 image_shown; then
        pass "6: the image shows the picture loaded from its file"
    else
        fail "6: the image does not show the loaded picture ($seen)"
    fi
}
image_shown() {
    set -- $IMAGE
    ink=$(band "$LAST_SHOT" $(($1 + 4)) $(($2 + 4)) 30 20)
    centre=$(band "$LAST_SHOT" $((($1 + $3) / 2 - 5)) $((($2 + $4) / 2 - 5)) 10 10)
    echo "$ink% ink at its corner, $centre% at its centre"
    [ "$ink" -ge 90 ] && [ "$centre" -le 10 ]
}

step6_overlay() {
    overlay_mark=$(mark)
    click_caption
    WX=0 WY=0
    step6_frame
    step6_rounded
    step6_text
    step6_image
    boxes_since "$overlay_mark" "6: drawing the overlay"
    if ! save_form "the save of the overlay" || ! [ -s "$FORMS/WALK.ovd" ]; then
        fail "6: the save published no overlay ($(ls "$FORMS" | tr '\n' ' '))"
        return 1
    fi
    cmp -s "$FORMS/NWALK.ovd" "$FORMS/WALK.ovd" && pass "6: the save wrote NWALK.ovd and published it as WALK.ovd" ||
        fail "6: the published overlay differs from the saved one"
    step6_print
}

# --- the overlay printed under the data --------------------------------------------------------------------
# pdf_band X Y W H: ink_share on the first page at 96 dpi, screen points.
pdf_band() {
    band pdf-page $(($1 - PAGE_X)) $(($2 - PAGE_Y)) "$3" "$4"
}
step6_print() {
    # The save published the work script again, with what step 5 gave it.
    grep -q '^CNTL-FOOT SDATE CF1' "$FORMS/WALK.qiv" || [ "$SUMMARY" != 1 ] ||
        fail "6: the save of the overlay lost the print script's control paragraphs"
    records >"$OUT/records.csv"
    records | cut -d, -f1 >"$OUT/codes-expected.txt"
    mkdir -p "$OUT/pdf-overlay"
    if ! "$PRINTER" -assetsdir "$FORMS" -f "$OUT/records.csv" -indatacode utf8 -n PDF \
        -visualdir "$OUT/pdf-overlay" WALK >"$OUT/print-overlay.out" 2>&1; then
        fail "6: qivprint failed with the overlay: $(tr '\n' ' ' <"$OUT/print-overlay.out")"
        return 1
    fi
    pdf=$OUT/pdf-overlay/WALK.pdf
    pass "6: qivprint printed the form with its overlay ($(tail -n 1 "$OUT/print-overlay.out"))"
    pdftoppm -r 96 -png -singlefile -f 1 -l 1 "$pdf" "$OUT/pdf-page"
    INK_LEVEL=90
    pdftoppm -r 60 -png -f 1 -l 1 "$pdf" "$OUT/page-overlay"
    # The pictures' points are the screen's, less the page's origin.
    shift_points() { set -- $1; echo $(($1 - PAGE_X)) $(($2 - PAGE_Y)) $(($3 - PAGE_X)) $(($4 - PAGE_Y)); }
    edges_seen pdf-page $(shift_points "$FRAME") && pass "6: the frame is printed" ||
        fail "6: the frame is not printed where it stands (pdf-page.png)"
    if edges_seen pdf-page $(shift_points "$ROUNDED") && corners_round pdf-page $(shift_points "$ROUNDED"); then
        pass "6: the rounded rectangle is printed around the headings and the first details row"
    else
        fail "6: the rounded rectangle is not printed as drawn (pdf-page.png)"
    fi
    set -- $IMAGE
    ink=$(pdf_band $(($1 + 4)) $(($2 + 4)) 30 20)
    centre=$(pdf_band $((($1 + $3) / 2 - 5)) $((($2 + $4) / 2 - 5)) 10 10)
    [ "$ink" -ge 90 ] && [ "$centre" -le 10 ] && pass "6: the image is printed with its picture" ||
        fail "6: the image is not printed ($ink% ink at its corner, $centre% at its centre)"
    set -- $TEXT_AT
    ink=$(pdf_band "$1" $(($2 - 6)) 80 16)
    [ "$ink" -ge 10 ] && pass "6: the overlay text is printed where it stands ($ink% ink)" ||
        fail "6: no overlay text on the printed page ($ink% ink)"
    pdftotext -f 1 -l 1 "$pdf" - | tr -d ' ' | grep -q "$OVD_TEXT" &&
        pass "6: the printed page holds the overlay's Japanese text" ||
        fail "6: the overlay's text is not in the printed page's text"
    pdffonts "$pdf" >"$OUT/fonts-overlay.txt" 2>&1
    grep -q "IPAPMincho" "$OUT/fonts-overlay.txt" && pass "6: the overlay text prints in the face chosen for it (IPAPMincho)" ||
        fail "6: the overlay text's face is not in the PDF: $(awk 'NR > 2 { print $1 }' "$OUT/fonts-overlay.txt" | tr '\n' ' ')"
    # The data still prints over it: every record's code, in order.
    pdftotext -layout "$pdf" "$OUT/walk-overlay.txt"
    grep -o 'A\( \?[0-9]\)\{5\}' "$OUT/walk-overlay.txt" | tr -d ' ' >"$OUT/codes-overlay.txt"
    cmp -s "$OUT/codes-overlay.txt" "$OUT/codes-expected.txt" &&
        pass "6: every record is still printed, in order, over the overlay" ||
        fail "6: the records printed with the overlay differ ($(wc -l <"$OUT/codes-overlay.txt") of 500)"
    INK_LEVEL=60
}
