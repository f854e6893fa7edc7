// The record item: a node of the form's record tree that prints nothing. A
// record group (record type 16) under which other items hang, a filler
// (record type 32), or a field of the input record that no printed item
// shows (record types 0 characters, 1 number, 2 Japanese). Marked as add-on
// it holds the add-on data of a bar code, which refers to it without owning
// it.
#pragma once

#include "meditem.h"

#define RECTYPE_GROUP 16
#define RECTYPE_FILLER 32

class CMedItemRec : public CMedItem {
public:
    CMedItemRec();
    explicit CMedItemRec(BYTE rectype);
    ~CMedItemRec() override;

    int GetKind() override { return MEDKIND_REC; }
    // The body flag of the tree's root.
    int IsRootBody() override;
    void GetContent(medRecTbl& record) override;
    using CMedItem::GetContent;
    void SetContent(medRecTbl* record) override;
    using CMedItem::SetContent;
    void CopyItem(CMedItem* source, int mask) override;
    int PropertyDlg(CPropertyData* data) override;
    using CMedItem::PropertyDlg;

    // The form item's defaults, then the record item's for that record type.
    void SetDefault(BYTE rectype);
    using CMedItem::SetDefault;

    void SetAddon(int v) { m_addon = v; }
    int IsAddon() const { return m_addon; }
    // Only a record group can be the body.
    void SetBody(int on) { m_body = (on != 0 && GetRectype() == RECTYPE_GROUP) ? 1 : 0; }
    int IsBody() const { return m_body; }
    void SetDecimal(BYTE v) { m_decimal = v; }
    BYTE GetDecimal() const { return m_decimal; }
    void SetTreeExpand(int v) { m_treeExpand = v; }
    int GetTreeExpand() const { return m_treeExpand; }
    void SetRecItmKind(int v) { m_recItmKind = v; }
    int GetRecItmKind() const { return m_recItmKind; }
    void SetRecTextBox(int v) { m_recTextBox = v; }
    int IsRecTextBox() const { return m_recTextBox; }
    void SetRecSelectInfo(CString v) { m_recSelectInfo = v; }
    CString GetRecSelectInfo() const { return m_recSelectInfo; }

private:
    int m_addon = 0;
    int m_body = 0;
    BYTE m_decimal = 0;
    int m_treeExpand = 0;
    int m_recItmKind = 0;
    int m_recTextBox = 0;
    CString m_recSelectInfo;
};
