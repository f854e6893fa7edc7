// The record information pages: how an item repeats inside its record (a
// total of copies laid in a grid across first or down first, with the
// pitches between copies on the item pages) with a live picture of the grid.
// CPageRec is the last page of most item kinds and shows the record form and
// level read-only; CPageFilRec is the record item's own, where the form
// (text or numeric) is chosen and no pitch is shown.
//
// The turn count is the number of copies in the first direction before the
// next row or column starts. A stored turn count of 0 with a total counts
// as one line that holds the whole total.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "itempage.h"
#include "preview.h"

#define IDD_PAGE_REC 876
#define IDD_PAGE_FILREC 877
#define IDC_REC_FORMLABEL 4245
#define IDC_REC_FORM 4243
#define IDC_REC_FORMCOMBO 4253
#define IDC_REC_SHARED 4296
#define IDC_REC_LEVELLABEL 4246
#define IDC_REC_LEVEL 4240
#define IDC_REC_REPEAT 4022
#define IDC_REC_COUNTGROUP 4312
#define IDC_REC_VCOUNTLABEL 4289
#define IDC_REC_VCOUNT 4292
#define IDC_REC_VCOUNTSPIN 4293
#define IDC_REC_HCOUNTLABEL 4251
#define IDC_REC_HCOUNT 4290
#define IDC_REC_HCOUNTSPIN 4291
#define IDC_REC_TOTALLABEL 4247
#define IDC_REC_TOTAL 4241
#define IDC_REC_TOTALSPIN 4248
#define IDC_REC_PITCHGROUP 4314
#define IDC_REC_VPITCHLABEL 4250
#define IDC_REC_VPITCH 4244
#define IDC_REC_VPITCHSPIN 4040
#define IDC_REC_HPITCHLABEL 4249
#define IDC_REC_HPITCH 4242
#define IDC_REC_HPITCHSPIN 4039
#define IDC_REC_DIRGROUP 4313
#define IDC_REC_ACROSS 4310
#define IDC_REC_DOWN 4311
#define IDC_REC_PREVIEWGROUP 4004
#define IDC_REC_PREVIEW 775

// The help topics of the record page of a fixed literal, and of a radio
// button or check box.
#define IDH_REC_LITERAL 829
#define IDH_REC_BUTTON 916

// The grid of a total laid with a turn count: down first (direction 0) the
// turn count is the vertical count, across first the horizontal one, and the
// other count is the lines needed. A turn count of 0 is one line holding the
// whole total.
void RepeatGrid(int total, int turn, int direction, int& horizontal, int& vertical);

// What both record pages share: the repeat check, the three counts kept
// consistent while typed, the direction and the preview.
class CPageRepeat : public CItemPage {
    DECLARE_DYNAMIC(CPageRepeat)
public:
    explicit CPageRepeat(UINT templateId);
    ~CPageRepeat() override;

    CRepeatPreview m_preview;
    int m_repeat = 0;
    int m_direction = 0;  // 0 across first, 1 down first
    CString m_level, m_total, m_hCount, m_vCount, m_hPitch, m_vPitch;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Subclasses the fields, fills the repeat values and makes the preview.
    void InitRepeat(int previewKind, const CString& sample);
    // The members into the controls, without the text-change handlers
    // answering the texts this puts there.
    void ShowMembers();
    void UpdateRepeatPreview();
    virtual void EnableRepeatFields() = 0;
    // The counts and total when the repeat is on; 0 after the refusal.
    int CheckCounts(bool itemCount);
    void StoreRepeat();
    void Enable(std::initializer_list<int> ids, bool on);

    afx_msg void OnClickRepeat();
    afx_msg void OnClickDirection();
    afx_msg void OnChangeHCount();
    afx_msg void OnChangeVCount();
    afx_msg void OnChangeTotal();
    afx_msg void OnFocusVCount();
    afx_msg void OnFocusHCount();
    afx_msg void OnFocusTotal();
    afx_msg void OnFocusHPitch();
    afx_msg void OnFocusVPitch();
    afx_msg void OnFocusLeft();
    DECLARE_MESSAGE_MAP()

private:
    bool Answering();
    void Highlight(int part);
    void OnChangeCount(bool horizontal);
    bool m_showing = false;
};

class CPageRec : public CPageRepeat {
    DECLARE_DYNCREATE(CPageRec)
public:
    CPageRec();
    ~CPageRec() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    CString m_form;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void EnableRepeatFields() override;

private:
    void LayOutLiteral();
    int InputCheck();
};

class CPageFilRec : public CPageRepeat {
    DECLARE_DYNCREATE(CPageFilRec)
public:
    CPageFilRec();
    ~CPageFilRec() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    int m_formIndex = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void EnableRepeatFields() override;
    afx_msg void OnSelchangeForm();
    DECLARE_MESSAGE_MAP()

private:
    BYTE m_recForm = 0;
    BYTE m_decimal = 0;
    int m_formCodes[4] = {};
};
