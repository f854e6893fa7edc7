// The report attributes of a run (the table kept in the run environment).
#pragma once

#include "keenv.h"

// Frees the run's report attribute table and clears its fields.
void PrRAFreeRepAttr(KEENVTbl* env);
