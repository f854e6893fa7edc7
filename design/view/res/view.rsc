// Bitmaps and cursors of the form view.
#include "../include/viewres.h"

bitmap IDB_INSERTBAND "insertband.bmp"
