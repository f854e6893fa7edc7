// The base of the pages of the form-definition sheet. Each page edits the
// shared property data (CMedDesInfo) that the sheet hands it before its
// window exists, and reloads its controls from it with LoadData (at its
// start and on a reset of the initial values).
#pragma once

#include "plat/cstring.h"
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

// The largest length of the pages' fields, 22.50 inches, as steps of the
// display unit (the spins' whole numbers).
int MedMaxSteps(int unit);
// The number of characters of a whole number written with "%d".
int MedDigits(int value);
// A length (1/720 inch) written in the display unit, without suffix.
CString MedLength(int unit, int lp);
