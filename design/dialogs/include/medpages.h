// The pages of the form-definition sheet.
#pragma once

#include "dlgres.h"
#include "medpagebase.h"
#include "ppgbarcode.h"
#include "ppgclassin.h"
#include "ppgmeddes.h"
#include "ppgovddes.h"
#include "ppgzoom.h"
