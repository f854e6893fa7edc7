// The pages of the form-definition sheet. Each one edits the shared property
// data (CMedDesInfo) that the sheet hands it before its window exists, and
// reloads its controls from it with LoadData (at its start and on a reset
// of the initial values).
#pragma once

#include "dlgres.h"
#include "plat/propsheet.h"

class CMedDesInfo;

// What every page of the sheet shares: the property data pointer and the
// reload that does nothing until the page's window has been initialised.
class CPpgMedDesBase : public CPropertyPage {
    DECLARE_DYNAMIC(CPpgMedDesBase)
public:
    explicit CPpgMedDesBase(UINT templateId) : CPropertyPage(templateId) {}
    void SetMedDesInfo(CMedDesInfo* info) { m_pMedDesInfo = info; }
    CMedDesInfo* GetMedDesInfo() const { return m_pMedDesInfo; }
    // Fills the page's controls from the property data.
    virtual void LoadData() {}
    BOOL OnInitDialog() override;

protected:
    CMedDesInfo* m_pMedDesInfo = nullptr;
    int m_bInitialized = 0;
};

// The paper page.
class CPpgMedDes : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgMedDes)
public:
    CPpgMedDes() : CPpgMedDesBase(IDD_PPG_MEDDES) {}
};

// The magnification and multi-up printing page.
class CPpgZoom : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgZoom)
public:
    CPpgZoom() : CPpgMedDesBase(IDD_PPG_ZOOM) {}
};

// The binding margin and origin page.
class CPpgBind : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgBind)
public:
    CPpgBind() : CPpgMedDesBase(IDD_PPG_BIND) {}
};

// The definition fonts page.
class CPpgDscFont : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgDscFont)
public:
    CPpgDscFont() : CPpgMedDesBase(IDD_PPG_DSCFONT) {}
};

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

// The overlay paper page.
class CPpgOvdDes : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgOvdDes)
public:
    CPpgOvdDes() : CPpgMedDesBase(IDD_PPG_OVDDES) {}
};

// The bar code options page.
class CPpgBarcode : public CPpgMedDesBase {
    DECLARE_DYNAMIC(CPpgBarcode)
public:
    CPpgBarcode() : CPpgMedDesBase(IDD_PPG_BARCODE) {}
};
