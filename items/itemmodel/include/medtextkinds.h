// The printable text items of a form, on the text item base:
//   CMedItemAnk  alphanumeric text, or OCR-B text     kind 1 (10 OCR-B), type 0x22
//   CMedItemNum  number                               kind 2,  type 0x21
//   CMedItemJpn  Japanese full-width text             kind 3,  type 0x23
//   CMedItemMix  mixed Latin and Japanese text        kind 4,  type 0x24
//   CMedItemLtr  fixed literal, date or time text     kind 5, 6 (0x4B), 7 (0x4C); 0x44 plain
// Each adds its kind code and type byte, its defaults, its placement by a
// drag, its display string and the bytes it writes into the text-attribute
// records and the clipboard record.
#pragma once

#include "medtext.h"

// Texts of the common library: default faces and default literal texts.
#define IDS_TEXT_TIMEDEFAULT 385
#define IDS_TEXT_LATINFACE 387
#define IDS_TEXT_JAPANESEFACE 388
#define IDS_TEXT_LTRDEFAULT 389
#define IDS_TEXT_DATEDEFAULT 390

// Type bytes.
#define MEDTYPE_NUM 0x21
#define MEDTYPE_ANK 0x22
#define MEDTYPE_JPN 0x23
#define MEDTYPE_MIX 0x24
#define MEDTYPE_LTR 0x44
#define MEDTYPE_DATE 0x4B
#define MEDTYPE_TIME 0x4C

// Bytes of sign characters a number keeps (the records hold no more).
#define NUM_SIGNCHAR_MAX 3

class CMedItemAnk : public CMedItemText {
public:
    explicit CMedItemAnk(DWORD* colortbl = nullptr, BOOL ocrb = FALSE);
    CMedItemAnk(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                DWORD* bkcolortbl, BYTE defaultSize);
    ~CMedItemAnk() override;

    using CMedItemText::SetDefault;
    void SetDefault(DWORD* colortbl, BOOL ocrb);

    int GetKind() override { return m_ocrb ? MEDKIND_OCRB : MEDKIND_ANK; }
    using CMedItemText::GetContent;
    void GetContent(medoutLetinf& record) override;
    int SetItem(CDC* dc, CPoint a, CPoint b) override;
    void CopyItem(CMedItem* source, int mask) override;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    using CMedItemText::PropertyDlg;
    int PropertyDlg(CPropertyData* data) override;
    // An OCR-B item is always 12 point.
    void SetFontSize(unsigned short size) override;
    void SetFontName2(CString) override {}
    CString GetFontName2() override { return CString(); }

    void SetOcrb(int flag) { m_ocrb = static_cast<BYTE>(flag ? 1 : 0); }
    int GetOcrb() const { return m_ocrb; }
    // OCR-B prints in one size, 12 point and as high, without style or
    // colour; reading an OCR-B item gives it that. Other items are left.
    void HoldOcrbPrint();

private:
    BYTE m_ocrb;
};

class CMedItemNum : public CMedItemText {
public:
    explicit CMedItemNum(DWORD* colortbl = nullptr);
    // 'letinf' may point at a medoutLetinfSign (size byte 32).
    CMedItemNum(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                DWORD* bkcolortbl, BYTE defaultSize);
    ~CMedItemNum() override;

    using CMedItemText::SetDefault;
    void SetDefault(DWORD* colortbl);

    int GetKind() override { return MEDKIND_NUM; }
    using CMedItemText::GetContent;
    void GetContent(medoutLetinf& record) override;
    int SetItem(CDC* dc, CPoint a, CPoint b) override;
    void CopyItem(CMedItem* source, int mask) override;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    using CMedItemText::PropertyDlg;
    int PropertyDlg(CPropertyData* data) override;
    int GetDsplength() override;
    CString GetDspStr() override;
    // Digits that fit 'width', less the edit characters of the attribute.
    void InitLength(CDC* dc, int width, CString text) override;
    void SetFontName2(CString) override {}
    CString GetFontName2() override { return CString(); }

    void SetDecimalInsert(int flag) { SetDotDeter(flag); }
    int IsDecimalInsert() const { return GetDotDeter(); }
    void GetContent(medoutLetinfSign& record);
};

class CMedItemJpn : public CMedItemText {
public:
    explicit CMedItemJpn(DWORD* colortbl = nullptr);
    CMedItemJpn(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                DWORD* bkcolortbl, BYTE defaultSize);
    ~CMedItemJpn() override;

    using CMedItemText::SetDefault;
    void SetDefault(DWORD* colortbl);

    int GetKind() override { return MEDKIND_JPN; }
    using CMedItemText::GetContent;
    void GetContent(medoutLetinf& record) override;
    int SetItem(CDC* dc, CPoint a, CPoint b) override;
    using CMedItemText::PropertyDlg;
    int PropertyDlg(CPropertyData* data) override;
    void SetFontSize(unsigned short size) override { CMedItemText::SetFontSize(size); }
    void SetFontName(CString) override {}
    CString GetFontName() override { return CString(); }
};

class CMedItemMix : public CMedItemText {
public:
    explicit CMedItemMix(DWORD* colortbl = nullptr);
    // 'letinf' may point at a medoutMixlet (size byte 36).
    CMedItemMix(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                DWORD* bkcolortbl, BYTE defaultSize);
    ~CMedItemMix() override;

    using CMedItemText::SetDefault;
    void SetDefault(DWORD* colortbl);

    int GetKind() override { return MEDKIND_MIX; }
    int IsShare24() override { return 1; }
    using CMedItemText::GetContent;
    void GetContent(tagmedBasic& record) override { CMedItemText::GetContent(record); }
    void GetContent(medoutLetinf& record) override;
    void GetContent(medoutMixlet& record) override;
    int SetItem(CDC* dc, CPoint a, CPoint b) override;
    void CopyItem(CMedItem* source, int mask) override;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    using CMedItemText::PropertyDlg;
    int PropertyDlg(CPropertyData* data) override;
    CString GetDspStr() override;
    void SetAddByte(int value) override { m_addByte = value; }
    int GetAddByte() override { return m_addByte; }
    void SetFontSize(unsigned short size) override { CMedItemText::SetFontSize(size); }

private:
    int m_addByte;
};

class CMedItemLtr : public CMedItemText {
public:
    explicit CMedItemLtr(DWORD* colortbl = nullptr);
    // 'data' is the literal text (may be null); its length comes from the
    // basic record but never reaches past the text: it ends at the first zero
    // byte and, when dataSize is not negative, within dataSize bytes.
    CMedItemLtr(tagmedBasic* basic, const char* name, medoutLetinf* letinf, const char* data, DWORD* colortbl,
                DWORD* bkcolortbl, BYTE defaultSize, int dataSize = -1);
    // One literal per repetition of a repeated literal (a generated copy at 'at').
    CMedItemLtr(CMedItemLtr* source, CPoint at);
    ~CMedItemLtr() override;

    using CMedItemText::SetDefault;
    // code 0x0B date, 0x0C time, any other a literal; type byte = code | 0x40.
    void SetDefault(BYTE code, DWORD* colortbl);

    int IsLtr() override { return 1; }
    int GetKind() override;
    int IsShare24() override { return 1; }
    using CMedItemText::GetContent;
    void GetContent(tagEdInAttr& record) override;
    void GetContent(medoutLetinf& record) override;
    void GetContent(medoutMixlet& record) override;
    int SetItem(CDC* dc, CPoint a, CPoint b) override;
    using CMedItemText::SetContent;
    void SetContent(tagEdInAttr* record) override;
    void CopyItem(CMedItem* source, int mask) override;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    using CMedItemText::PropertyDlg;
    int PropertyDlg(CPropertyData* data) override;
    void SetPrintGrp(int) override { CMedItemText::SetPrintGrp(0); }
    int IsPrintGrp() override { return 0; }
    CString GetDspStr() override { return GetPltdata(); }

    // The text of the item's kind (literal, date or time); button kinds
    // override these with their captions. SetPltdata also sets the length.
    virtual void SetPltdata(CString text);
    virtual CString GetPltdata();
    // The literal, date or time attribute by kind (hides the numeric edit
    // attribute of the format bundle; other kinds: nothing stored, 0).
    void SetEdatr(WORD attribute);
    WORD GetEdatr();

    void SetHyperLinkFlag(int flag) { m_hyperLink = flag; }
    int GetHyperLinkFlag() const { return m_hyperLink; }
    void SetUrl(CString url) { m_url = url; }
    CString GetUrl() const { return m_url; }
    int IsGenerated() const { return m_generated; }
    // Writes the address as a tagEdUrl into 'capacity' zeroed bytes; returns
    // its size (4 + length rounded up to four with one to four bytes to
    // spare), or 0 (nothing written) when it does not fit.
    int GetContentURL2(tagEdUrl* record, size_t capacity);

private:
    int m_hyperLink;
    CString m_url;
    int m_generated;
};
