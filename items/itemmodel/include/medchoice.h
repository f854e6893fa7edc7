// Choice items of entry forms: the radio button CMedItemRadio (kind 21) and
// the check box CMedItemCheck (kind 22). Both are mixed text items with the
// choice attributes of CItemRC (initial selection, selected and
// not-selected values, caption); buttons with the same radio group name form
// one group.
#pragma once

#include "itemed.h"
#include "medtextkinds.h"

// CopyItem flag: the copy of a radio button starts not selected.
#define RDOCOPY_UNSELECT 0x8000

class CMedItemRadio : public CMedItemMix, public CItemRC {
public:
    explicit CMedItemRadio(DWORD* colortbl = nullptr);
    CMedItemRadio(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                  DWORD* bkcolortbl, BYTE defaultSize);
    ~CMedItemRadio() override;

    int GetKind() override { return MEDKIND_RADIO; }
    using CMedItemMix::GetContent;
    void GetContent(tagEdInAttr& record) override;
    void GetContent(tagmedBasic& record) override;
    using CMedItemMix::SetContent;
    void SetContent(tagEdInAttr* record) override;
    void CopyItem(CMedItem* source, int mask) override;
    using CItemRC::CopyItem;  // the item's copy then takes a CMedItem* source
    using CMedItemMix::CopyItem;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    using CMedItemMix::PropertyDlg;
    int PropertyDlg(CPropertyData* data) override;
    CString GetDspStr() override { return GetCaption(); }
    using CMedItemMix::SetDefault;
    void SetDefault() override;

    void SetRadioGroup(CString v) { m_radioGroup = v; }
    CString GetRadioGroup() const { return m_radioGroup; }
    void SetRGrpID(unsigned v) { m_rGrpID = v; }
    unsigned GetRGrpID() const { return m_rGrpID; }
    void SetRdoInputChk(int v) { m_rdoInputChk = v; }
    int GetRdoInputChk() const { return m_rdoInputChk; }

    // Length = 3 x the longer byte length of the two values.
    void CalcItemLen();
    // Frame = what the common library gives for the caption with its box.
    void CalItmFrame();

private:
    CString m_radioGroup;
    unsigned m_rGrpID = 0;
    int m_rdoInputChk = 0;
};

class CMedItemCheck : public CMedItemMix, public CItemRC {
public:
    explicit CMedItemCheck(DWORD* colortbl = nullptr);
    CMedItemCheck(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                  DWORD* bkcolortbl, BYTE defaultSize);
    ~CMedItemCheck() override;

    int GetKind() override { return MEDKIND_CHECK; }
    using CMedItemMix::GetContent;
    void GetContent(tagEdInAttr& record) override;
    void GetContent(tagmedBasic& record) override;
    using CMedItemMix::SetContent;
    void SetContent(tagEdInAttr* record) override;
    void CopyItem(CMedItem* source, int mask) override;
    using CItemRC::CopyItem;  // the item's copy then takes a CMedItem* source
    using CMedItemMix::CopyItem;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    using CMedItemMix::PropertyDlg;
    int PropertyDlg(CPropertyData* data) override;
    CString GetDspStr() override { return GetCaption(); }
    using CMedItemMix::SetDefault;
    void SetDefault() override;

    void CalcItemLen();
    void CalItmFrame();
};
