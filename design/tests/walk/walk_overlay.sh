# Step 6 of the walk (sourced by run_walk.sh): an overlay made in the
# designer (a frame, a rounded rectangle, a text in a Japanese face, an
# image), attached to the form and printed under the data.

step6_overlay() {
    pending overlay "6: an overlay with a frame, a rounded rectangle, a Japanese text and an image" \
        "the insert tools draw nothing on release yet" && return
}
