// Special items and placeholders, form items without text attributes.
//   CMedItemSp     the postal code item (type 0x26, kind 12) and the numeric
//                  (0x28, kind 13) and alphanumeric (0x29, kind 14)
//                  identification items; the postal code item carries the
//                  postal extension record medZipExt.
//   CMedItemDummy  stands for one repetition of a repeated item while the
//                  form is saved and writes that repetition's records.
#pragma once

#include "meditem.h"

#pragma pack(push, 1)

// The postal extension record (6 bytes).
struct medZipExt {
    BYTE bSize;    // 0: 6
    BYTE bZipinf;  // 1: postal information
    WORD wZippos;  // 2: frame position of the postal code, 1/120 inch
    WORD wZero4;   // 4: 0
};
static_assert(sizeof(medZipExt) == 6);

#pragma pack(pop)

// Postal information bits.
#define ZIPINF_SEVEN 0x01     // seven digits (else five)
#define ZIPINF_DIR_MASK 0xC0  // 0x00 vertical, 0x40 from the left, 0x80 from the right

#define MEDTYPE_ZIP 0x26
#define MEDTYPE_IDNUM 0x28
#define MEDTYPE_IDANK 0x29

class CMedItemSp : public CMedItem {
public:
    CMedItemSp();
    // The colour table and the last byte are not used.
    CMedItemSp(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colors, BYTE);
    CMedItemSp(tagmedBasic* basic, const char* name, medoutLetinf* letinf, medZipExt* zip, DWORD* colors,
               BYTE);
    ~CMedItemSp() override;

    int IsSpecial() override { return 1; }
    int GetKind() override;
    void GetContent(medoutLetinf& record) override;
    using CMedItem::GetContent;
    void GetContent(medZipExt& record);
    void CopyItem(CMedItem* source, int mask) override;
    int PropertyDlg(CPropertyData* data) override;
    using CMedItem::PropertyDlg;
    void SetDefault() override;

    void SetZipinf(BYTE v) { m_zipinf = v; }
    BYTE GetZipinf() const { return m_zipinf; }
    void SetUsage(BYTE v) { m_usage = v; }
    BYTE GetUsage() const { return m_usage; }
    void SetZippos(short v) { m_zippos = v; }
    short GetZippos() const { return m_zippos; }
    void SetReverse(int v) { m_reverse = v; }
    int GetReverse() const { return m_reverse; }

private:
    void ReadRecords(tagmedBasic* basic, const char* name, medoutLetinf* letinf);

    BYTE m_zipinf = 0;
    BYTE m_usage = 0;
    short m_zippos = 0;
    int m_reverse = 0;
};

class CMedItemDummy : public CMedItem {
public:
    CMedItemDummy();
    // Stands at 'at' when the item is a defined item, else at (0, 0), with
    // the item's frame and length.
    CMedItemDummy(CPoint at, CMedItem* item);
    ~CMedItemDummy() override;

    int GetKind() override { return MEDKIND_DUMMY; }
    void GetContent(medIdEx& record) override;
    void GetContent(medId& record) override;
    void GetContent(tagmedBasic& record) override;
    using CMedItem::GetContent;

    CMedItem* GetItem() const { return m_item; }
    // The first represented item that is not itself a placeholder.
    CMedItem* GetOrgParent();
    // Its kind; 0 without one.
    int GetParentKind();

private:
    CMedItem* m_item = nullptr;
};
