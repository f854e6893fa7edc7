// Entry fields of entry forms: the text entry field CMedItemMixED (kind 23,
// a mixed text item) and the number entry field CMedItemNumED (kind 24, a
// number item with upper and lower limits and a list of refused values),
// both with the entry attributes of CItemED.
//
// The number field writes its initial value into the form definition as a
// zoned block: exactly 'length' digit bytes, no point, no sign character,
// a negative value marked by 0x5 in the high nibble of the last byte.
#pragma once

#include "itemed.h"
#include "medtextkinds.h"

#pragma pack(push, 1)

// Limit record of a number entry field: 6-byte head, which limit, one byte
// not written, the padded text length, the limit text (variable length).
struct tagEdInputMaxS {
    BYTE abHead[6];  // 0: copied from the caller's head
    BYTE bWhich;     // 6: 0x80 upper, 0x40 lower limit
    BYTE bRes7;      // 7: not written
    WORD wTextLen;   // 8: padded length n; 10 + n is a multiple of 4
    // 10: the limit text, without terminator
};
static_assert(sizeof(tagEdInputMaxS) == 10);

// Refused-value record: as the limit record without the 'which' byte.
struct tagInEffeS {
    BYTE abHead[6];  // 0
    BYTE abRes6[2];  // 6: not written
    WORD wTextLen;   // 8
    // 10: the list text, without terminator
};
static_assert(sizeof(tagInEffeS) == 10);

#pragma pack(pop)

#define EDLIMIT_UPPER 0x80
#define EDLIMIT_LOWER 0x40

class CMedItemMixED : public CMedItemMix, public CItemED {
public:
    explicit CMedItemMixED(DWORD* colortbl = nullptr);
    CMedItemMixED(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                  DWORD* bkcolortbl, BYTE defaultSize);
    ~CMedItemMixED() override;

    int GetKind() override { return MEDKIND_MIXED; }
    int GetKindEx() override;
    using CMedItemMix::GetContent;
    void GetContent(tagEdInAttr& record) override;
    void GetContent(medRecTbl& record) override { CMedItem::GetContent(record); }
    void GetContent(tagmedBasic& record) override { CMedItemMix::GetContent(record); }
    using CMedItemMix::SetContent;
    void SetContent(tagEdInAttr* record) override;
    void SetContent(medRecTbl* record) override;
    void CopyItem(CMedItem* source, int mask) override;
    using CItemED::CopyItem;  // the item's copy then takes a CMedItem* source
    using CMedItemMix::CopyItem;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    using CMedItemMix::PropertyDlg;
    int PropertyDlg(CPropertyData* data) override;
    CString GetDspStr() override;
    using CMedItemMix::SetDefault;
    void SetDefault() override;

    void SetEDType(BYTE v) { m_edType = v; }
    BYTE GetEDType() const { return m_edType; }
    // The saved initial value, at most the length, into 'capacity' bytes at
    // 'block'; returns the block size, the length made even, or 0 (nothing
    // written) when it does not fit.
    int GetContentInit(BYTE* block, size_t capacity);

private:
    BYTE m_edType = 0;
};

class CMedItemNumED : public CMedItemNum, public CItemED {
public:
    explicit CMedItemNumED(DWORD* colortbl = nullptr);
    CMedItemNumED(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                  DWORD* bkcolortbl, BYTE defaultSize);
    ~CMedItemNumED() override;

    int GetKind() override { return MEDKIND_NUMED; }
    int GetKindEx() override;
    using CMedItemNum::GetContent;
    void GetContent(tagEdInAttr& record) override;
    using CMedItemNum::SetContent;
    void SetContent(tagEdInAttr* record) override;
    void CopyItem(CMedItem* source, int mask) override;
    using CItemED::CopyItem;  // the item's copy then takes a CMedItem* source
    using CMedItemNum::CopyItem;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    using CMedItemNum::PropertyDlg;
    int PropertyDlg(CPropertyData* data) override;
    CString GetDspStr() override;
    using CMedItemNum::SetDefault;
    void SetDefault() override;

    void SetUpLimChk(int v) { m_upLimChk = v; }
    int GetUpLimChk() const { return m_upLimChk; }
    void SetUpLimNumber(CString v) { m_upLimNumber = v; }
    CString GetUpLimNumber() const { return m_upLimNumber; }
    void SetLowLimChk(int v) { m_lowLimChk = v; }
    int GetLowLimChk() const { return m_lowLimChk; }
    void SetLowLimNumber(CString v) { m_lowLimNumber = v; }
    CString GetLowLimNumber() const { return m_lowLimNumber; }
    void SetIneffecChk(int v) { m_ineffecChk = v; }
    int GetIneffecChk() const { return m_ineffecChk; }
    void SetIneffcList(CString v) { m_ineffcList = v; }
    CString GetIneffcList() const { return m_ineffcList; }

    // The zoned initial-value block of exactly 'length' bytes (see above)
    // into 'capacity' bytes at 'block'; returns the block size, the length
    // made even, or 0 (nothing written) when it does not fit. A value with
    // more digits than the block holds is cut at the end, and its sign is
    // still marked on the block's last byte.
    int GetContentInit(BYTE* block, size_t capacity);
    // Reads a zoned block (zero-terminated) back into the initial text.
    void SetContentInit(const char* text);
    // Limit and refused-value records into 'capacity' bytes; each returns
    // its size (10 + padded length), or 0 (nothing written) when it does not
    // fit.
    int GetContentEdInputMax(tagEdInputMaxS* record, BYTE which, const char* head, size_t capacity);
    int GetContentInEffe(tagInEffeS* record, const char* head, size_t capacity);

    void SetPropertyData(CPropertyData* data);
    void SetItemEDData(CPropertyData* data);

private:
    int m_upLimChk = 0;
    CString m_upLimNumber;
    int m_lowLimChk = 0;
    CString m_lowLimNumber;
    int m_ineffecChk = 0;
    CString m_ineffcList;
};
