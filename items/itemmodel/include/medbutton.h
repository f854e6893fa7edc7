// Push buttons of entry forms, both placed, measured and drawn like a
// literal but never printed:
//   CMedItemCButton   the command button (kind 20): runs one of eight
//                     commands, can send the form to an address and show a
//                     message first.
//   CMedItemAttached  the attachment button (kind 25): lets the person who
//                     fills in the form attach a file.
#pragma once

#include "medtextkinds.h"
#include "plat/collections.h"

#pragma pack(push, 1)

// The button's message record: a 6-byte head, 2 bytes not written, the
// padded text length, then the text (variable length; this is the fixed part).
struct tagEdCBMessageS {
    BYTE abHead[6];  // 0: copied from the caller's head
    WORD wRes6;      // 6: not written
    WORD wTextLen;   // 8: padded length n; 10 + n is a multiple of 4
    // 10: the message text, without terminator
};
static_assert(sizeof(tagEdCBMessageS) == 10);

#pragma pack(pop)

// CopyItem flag: the copy keeps the target's default-button flag.
#define BTNCOPY_KEEP_DEFAULT 0x8000

class CMedItemCButton : public CMedItemLtr {
public:
    explicit CMedItemCButton(DWORD* colortbl = nullptr);
    // The caption is the literal data, as long as the basic record says but
    // never past the data present: it ends at the first zero byte and, when
    // dataSize is not negative, within dataSize bytes.
    CMedItemCButton(tagmedBasic* basic, const char* name, medoutLetinf* letinf, const char* data,
                    DWORD* colortbl, DWORD* bkcolortbl, BYTE defaultSize, int dataSize = -1);
    ~CMedItemCButton() override;

    int GetKind() override { return MEDKIND_CBUTTON; }
    using CMedItemLtr::GetContent;
    void GetContent(tagEdInAttr& record) override;
    using CMedItemLtr::SetContent;
    void SetContent(tagEdInAttr* record) override;
    void CopyItem(CMedItem* source, int mask) override;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    using CMedItemLtr::PropertyDlg;
    int PropertyDlg(CPropertyData* data) override;
    CString GetDspStr() override { return m_bCaption; }
    // The caption sets the length as a literal's text does.
    void SetPltdata(CString text) override {
        m_bCaption = text;
        CMedItemLtr::SetPltdata(text);
    }
    CString GetPltdata() override { return m_bCaption; }
    using CMedItemLtr::SetDefault;
    void SetDefault() override;

    void SetCmdKind(BYTE v) { m_cmdKind = v; }
    BYTE GetCmdKind() const { return m_cmdKind; }
    void SetDefaultBtn(int v) { m_defaultBtn = v; }
    int GetDefaultBtn() const { return m_defaultBtn; }
    void SetMessageFlag(int v) { m_messageFlag = v; }
    int GetMessageFlag() const { return m_messageFlag; }
    void SetMessageData(CString v) { m_messageData = v; }
    CString GetMessageData() const { return m_messageData; }
    void SetItemLiteral(CString v) { m_itemLiteral = v; }
    CString GetItemLiteral() const { return m_itemLiteral; }
    void SetSendUrl(CString v) { m_sendUrl = v; }
    CString GetSendUrl() const { return m_sendUrl; }
    void SetBCaption(CString v) { m_bCaption = v; }
    CString GetBCaption() const { return m_bCaption; }
    // Replaces the list; a list with an empty entry leaves it empty.
    void SetCalcItem(CStringList* list);
    CStringList* GetCalcItem() { return &m_calcItem; }

    // 1 when the command sends the form (kinds 0, 2, 4) and an address is set.
    int CheckSendUrl() const;
    // The send address as a tagEdUrl into 'capacity' zeroed bytes; returns
    // the record size, or 0 (nothing written) when it does not fit.
    int GetContentURL(tagEdUrl* record, size_t capacity);
    // The message as a tagEdCBMessageS (head: its first six bytes) into
    // 'capacity' bytes; returns the record size, or 0 (nothing written) when
    // it does not fit.
    int GetContentCBMsg(tagEdCBMessageS* record, const char* head, size_t capacity);

    void SetPropertyData(CPropertyData* data);
    void SetItemCBtmData(CPropertyData* data);

private:
    BYTE m_cmdKind = 0;
    int m_defaultBtn = 0;
    int m_messageFlag = 1;
    CString m_messageData;
    CString m_itemLiteral;
    CString m_sendUrl;
    CStringList m_calcItem{10};
    CString m_bCaption;
};

class CMedItemAttached : public CMedItemLtr {
public:
    explicit CMedItemAttached(DWORD* colortbl = nullptr);
    CMedItemAttached(tagmedBasic* basic, const char* name, medoutLetinf* letinf, const char* data,
                     DWORD* colortbl, DWORD* bkcolortbl, BYTE defaultSize, int dataSize = -1);
    ~CMedItemAttached() override;

    int GetKind() override { return MEDKIND_ATTACHED; }
    using CMedItemLtr::GetContent;
    void GetContent(tagEdInAttr& record) override;
    using CMedItemLtr::SetContent;
    void SetContent(tagEdInAttr* record) override;
    CString GetDspStr() override { return m_btnCaption; }
    void SetPltdata(CString text) override {
        m_btnCaption = text;
        CMedItemLtr::SetPltdata(text);
    }
    CString GetPltdata() override { return m_btnCaption; }
    using CMedItemLtr::SetDefault;
    void SetDefault() override;

    void SetbtnCaption(CString v) { m_btnCaption = v; }
    CString GetbtnCaption() const { return m_btnCaption; }

private:
    CString m_btnCaption;
};

namespace qivitems::medrec {
// Padded text length n of a message or limit record for a text of 'len'
// bytes: 10 + n is a multiple of 4 with one to four bytes to spare.
size_t PaddedTextLen(size_t len);
// Writes head (six bytes, a shorter head padded with zeros), the padded
// length at byte 8 and the text at byte 10 into 'capacity' bytes; returns
// 10 + n, or 0 with nothing written when it does not fit. 'which' goes to
// byte 6 when it is not negative.
int WriteHeadTextRecord(void* record, size_t capacity, const char* head, int which, const CString& text);
}  // namespace qivitems::medrec
