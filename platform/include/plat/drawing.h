// The drawing half of the platform layer in one include: drawing objects,
// fonts, device contexts, metafiles and printers.
#pragma once

#include "plat/dc.h"
#include "plat/font.h"
#include "plat/gdi.h"
#include "plat/metafile.h"
#include "plat/print.h"
