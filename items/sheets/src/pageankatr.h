// The first page of an alphanumeric or OCR-B item: name, length in
// characters, position, the area the item takes (or a text box's width and
// height) and the print group, with a button that computes the area from
// the length and the font, and a preview of the position being edited.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "itempage.h"
#include "preview.h"

#define IDD_PAGE_ANKATR 753
#define IDC_ATR_NAMELABEL 4005
#define IDC_ATR_PRTLABEL 4006
#define IDC_ATR_AREA 4017
#define IDC_ATR_HEIGHT 4016
#define IDC_ATR_HEIGHTLABEL 4029
#define IDC_ATR_HEIGHTSPIN 4042
#define IDC_ATR_NAME 4049
#define IDC_ATR_AREALABEL 4057
#define IDC_ATR_LENLABEL 4060
#define IDC_ATR_LENGTH 4061
#define IDC_ATR_LENSPIN 4062
#define IDC_ATR_WIDTHLABEL 4063
#define IDC_ATR_AREASPIN 4064
#define IDC_ATR_VERTLABEL 4065
#define IDC_ATR_VERT 4066
#define IDC_ATR_VERTSPIN 4067
#define IDC_ATR_HORZLABEL 4068
#define IDC_ATR_HORZ 4069
#define IDC_ATR_HORZSPIN 4070
#define IDC_ATR_PREVIEW 4072
#define IDC_ATR_PRTSTR 4075
#define IDC_ATR_POSGROUP 4105
#define IDC_ATR_RECALC 4294
#define IDC_ATR_PRINTGRP 4297

#define IDD_PAGE_JPNATR 831
#define IDD_PAGE_MIXATR 832

// The Japanese and mixed item pages differ from this one only in the hooks
// below: the length's type, limit and message, the preview's sample, the
// pitch the area is recalculated with and how the length counts.
class CPageAnkAtr : public CItemPage {
    DECLARE_DYNCREATE(CPageAnkAtr)
public:
    CPageAnkAtr();
    ~CPageAnkAtr() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

    CCharPrvwWnd m_preview;
    CString m_name, m_area, m_height, m_length, m_horz, m_vert;
    int m_printGrp = 0;
    CString m_printStr;

protected:
    explicit CPageAnkAtr(UINT templateId);
    virtual int LengthMin() const;
    virtual int LengthMax() const;
    virtual UINT LengthMessage() const;
    virtual CString SampleText() const;
    virtual void SetupLength() {}
    // Whether the pitch the recalculation needs is set.
    virtual bool HasPitch() const;
    // Refreshes the length from the data (other pages change it).
    virtual void RefreshLength();
    // The area the typed length needs.
    virtual CString AutoLength(float width, int count, float start) const;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnFocusOther();
    afx_msg void OnFocusVert();
    afx_msg void OnFocusHorz();
    afx_msg void OnBtnRecalc();
    afx_msg void OnChkPrintGrp();
    DECLARE_MESSAGE_MAP()

private:
    int InputCheck();
    void SetTextBoxLayout(int textBox);
    void EnablePrintGrp();
    void Highlight(int part);
};

class CPageJpnAtr : public CPageAnkAtr {
    DECLARE_DYNCREATE(CPageJpnAtr)
public:
    CPageJpnAtr();
    int CheckFieldValue(int editId) override;

protected:
    int LengthMin() const override;
    int LengthMax() const override;
    UINT LengthMessage() const override { return 2751; }
    CString SampleText() const override { return "NNNNNNNN"; }
    void SetupLength() override;
    bool HasPitch() const override;
    void RefreshLength() override {}
    CString AutoLength(float width, int count, float start) const override;
};

class CPageMixAtr : public CPageAnkAtr {
    DECLARE_DYNCREATE(CPageMixAtr)
public:
    CPageMixAtr();

protected:
    int LengthMin() const override;
    int LengthMax() const override;
    UINT LengthMessage() const override;
    CString SampleText() const override { return "MMMMMMMM"; }
    CString AutoLength(float width, int count, float start) const override;
};
