// The pages of the form-definition sheet.
#pragma once

#include "dlgres.h"
#include "medpagebase.h"
#include "ppgbarcode.h"
#include "ppgmeddes.h"
#include "ppgovddes.h"
#include "ppgzoom.h"

// The class-interface page, whose partition-list windows are modeless.
class CPpgClassIn : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgClassIn)
public:
    CPpgClassIn() : CPpgMedDesBase(IDD_PPG_CLASSIN) {}
    // Hides the partition-list windows that exist; the sheet calls it when
    // its own window is activated again.
    void HidePartLists() { ++m_nHides; }
    int m_nHides = 0;  // how often the lists were hidden
};
