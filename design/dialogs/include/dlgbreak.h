// The break dialogs: CDlgBreakInfo edits the break settings of one item
// (break flag, kind, control-header and control-footer partitions);
// CDlgBreakList lists the items of the form that have a break. Neither
// changes the form: the caller stores the answers in the item itself.
#pragma once

#include "dlgres.h"
#include "plat/collections.h"
#include "plat/controls.h"
#include "plat/dialog.h"

class CMedItem;

// Break-kind bytes.
#define BREAK_PAGE 1
#define BREAK_BLOCK 2
#define BREAK_CFOUT 0x40
#define BREAK_CHOUT 0x80

// The byte limit of a partition name in the boxes.
#define BREAK_NAME_MAX 6

class CDlgBreakInfo : public CDialog {
public:
    explicit CDlgBreakInfo(CWnd* parent = nullptr);

    void SetPartNameList(CStringList* chNames, CStringList* cfNames) {
        m_pCHNames = chNames;
        m_pCFNames = cfNames;
    }
    void SetCtrlName(CString chName, CString cfName) {
        m_strCHName = chName;
        m_strCFName = cfName;
    }
    void SetBreak(int on) { m_nBreak = on; }
    void SetBreakCtrl(BYTE kind) { m_byBreakCtrl = kind; }
    void SetPartOutEnable(int on) { m_nPartOutEnable = on; }
    void SetBlockEnable(int on) { m_nBlockEnable = on; }
    int GetBreak() const { return m_nBreak; }
    BYTE GetBreakCtrl() const { return m_byBreakCtrl; }
    CString GetCHName() const { return m_strCHName; }
    CString GetCFName() const { return m_strCFName; }

    // A name as a box keeps it: trimmed, single-byte letters upper-cased,
    // at most six bytes and never half a character.
    static CString NormalizeName(const CString& text);

    CStringList* m_pCHNames = nullptr;
    CStringList* m_pCFNames = nullptr;
    CString m_strCHName;
    CString m_strCFName;
    int m_nBreak = 0;
    BYTE m_byBreakCtrl = 0;
    int m_nPartOutEnable = 0;
    int m_nBlockEnable = 0;
    CComboBox m_boxCH;
    CComboBox m_boxCF;
    int m_nBreakCheck = 0;
    int m_nKindRadio = -1;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnBreak();
    afx_msg void OnKind();
    afx_msg void OnLeaveCH() { Normalize(m_boxCH, m_strCHName); }
    afx_msg void OnLeaveCF() { Normalize(m_boxCF, m_strCFName); }
    DECLARE_MESSAGE_MAP()

private:
    void EnableControls();
    void Normalize(CComboBox& box, CString& name);
    bool HasNames() const;
    static bool Listed(CComboBox& box, const CString& name);
};

class CDlgBreakList : public CDialog {
public:
    explicit CDlgBreakList(CWnd* parent = nullptr) : CDialog(IDD_BREAKLIST, parent) {}
    void SetItemList(CTypedPtrList<CPtrList, CMedItem*>* items) { m_pItemList = items; }

    // The width of the three name columns: the list's width, less room for
    // a scroll bar when the rows do not all show, less the kind column, in
    // three; 0 when the list is narrower than that.
    static int NameColumnWidth(int listWidth, bool scrollBar);

    CTypedPtrList<CPtrList, CMedItem*>* m_pItemList = nullptr;
    CListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};
