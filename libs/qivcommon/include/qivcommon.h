// qivcommon: the common library of the forms system (messages and texts,
// names, units, papers, settings, and the drawing helpers).
#pragma once

#include "cmndraw.h"
#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnpaper.h"
#include "cmnpath.h"
#include "cmnqov.h"
#include "cmnsettings.h"
#include "cmnunit.h"
#include "dibitmap.h"
#include "fontmng.h"
#include "laycheck.h"
#include "numedit.h"
#include "spinctrl.h"
#include "colorctl.h"
#include "linecmb.h"
#include "textcmb.h"
#include "listedit.h"
#include "kldialog.h"
#include "preview.h"
