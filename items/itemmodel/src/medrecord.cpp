// Record items: defaults by record type, the record-table entry, the body of
// the record tree, copying and the property sheet.
#include "medrecord.h"

#include "propertydata.h"

// CopyItem flag: also the output item that the designer makes from the node.
#define RECCOPY_OUTPUT 0x10000

CMedItemRec::CMedItemRec() { SetDefault(RECTYPE_FILLER); }

CMedItemRec::CMedItemRec(BYTE rectype) { SetDefault(rectype); }

CMedItemRec::~CMedItemRec() = default;

// The base defaults come first, because the values below refine them. Only a group starts out
// expanded in the tree.
void CMedItemRec::SetDefault(BYTE rectype) {
    CMedItem::SetDefault();
    SetType(0);
    SetRectype(rectype);
    SetLevel(1);
    SetExtype(0);
    SetCtlflag(0);
    SetRepdir(0);
    SetRepw(1);
    SetReph(1);
    m_addon = 0;
    m_body = 0;
    m_decimal = 0;
    m_treeExpand = rectype == RECTYPE_GROUP ? 1 : 0;
    m_recItmKind = 0;
    m_recTextBox = 0;
    m_recSelectInfo.Empty();
}

int CMedItemRec::IsRootBody() { return GetParent() != nullptr ? GetParent()->IsRootBody() : m_body; }

// For an add-on these values replace the break values that the base has written, so the base call
// must come first.
void CMedItemRec::GetContent(medRecTbl& record) {
    CMedItem::GetContent(record);
    if (m_addon) {
        record.wBreakRecptr = GetRecptr();
        record.bExtype = 9;
    }
    if (m_body) record.bCtlflag |= 0x01;
}

void CMedItemRec::SetContent(medRecTbl* record) {
    if (record == nullptr) return;
    CMedItem::SetContent(record);
    // The body mark is only ever switched on here. A record without bit 0x01 leaves an existing
    // mark in place.
    if (record->bCtlflag & 0x01) SetBody(1);
}

// A source that is not a record gives only its CMedItem part. m_body is not copied, and the three
// m_rec members follow only with RECCOPY_OUTPUT in the mask.
void CMedItemRec::CopyItem(CMedItem* source, int mask) {
    CMedItem::CopyItem(source, mask);
    auto* rec = dynamic_cast<CMedItemRec*>(source);
    if (rec == nullptr || rec == this) return;
    m_treeExpand = rec->m_treeExpand;
    m_addon = rec->m_addon;
    m_decimal = rec->m_decimal;
    if (mask & RECCOPY_OUTPUT) {
        m_recItmKind = rec->m_recItmKind;
        m_recTextBox = rec->m_recTextBox;
        m_recSelectInfo = rec->m_recSelectInfo;
    }
}

// The sheet receives both values, but only m_decimal is taken back, so m_addon cannot change
// through it.
int CMedItemRec::PropertyDlg(CPropertyData* data) {
    if (data == nullptr) return 0;
    data->SetAddon(m_addon);
    data->SetDecimal(m_decimal);
    if (!CMedItem::PropertyDlg(data)) return 0;
    m_decimal = data->GetDecimal();
    return 1;
}
