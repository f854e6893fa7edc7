// The field with rulers under the position diagrams of the item pages
// (drawn by pictures/make_frame.py).
bitmap 826 "pictures/frame_826.bmp"
