// qivcommon: the common library of the forms system (messages and texts,
// names, units, papers, settings, and the drawing helpers).
#pragma once

#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnpaper.h"
#include "cmnpath.h"
#include "cmnsettings.h"
#include "cmnunit.h"
#include "cmndraw.h"
#include "cmnqov.h"
#include "dibitmap.h"
#include "fontmng.h"
#include "laycheck.h"
