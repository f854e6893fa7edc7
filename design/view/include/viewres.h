// Resource numbers of the form view.
#pragma once

// The 8 x 8 pattern of the band around the current partition: thin
// diagonal lines running down to the right, one pixel in four.
#define IDB_INSERTBAND 279
