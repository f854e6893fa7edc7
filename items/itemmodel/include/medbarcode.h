// Bar-code items: a rectangle in which the value of a data field prints as a
// bar code. CMedItemBar is the general bar code, CMedItemBarFIM the facing
// identification mark of postal mail. In the designer both draw as a
// placeholder picture; DrawSymbol draws the real symbol of some data.
//
// An add-on bar code keeps its add-on data in a record item of the form;
// the bar code only points to it.
#pragma once

#include "medrecord.h"
#include "medrect.h"

#pragma pack(push, 1)

// The bar-code area record (12 bytes).
struct tagMEDAREABAREXT {
    BYTE bSize;    // 0: 12; 16 when the QR fields follow
    BYTE bBc;      // 1: bar-code kind
    WORD wHeight;  // 2: frame height x2
    WORD wWidth;   // 4: frame width x2
    BYTE bBcinf;   // 6: options (bit 0x40 dropped on reading)
    BYTE bBcdir;   // 7: print direction
    WORD wAddon;   // 8: byte offset of the add-on item's record-table entry
    WORD wZero10;  // 10: 0
};
static_assert(sizeof(tagMEDAREABAREXT) == 12);

// Its 16-byte form with the QR code settings.
struct tagMEDQRCODE {
    tagMEDAREABAREXT area;  // 0: bSize = 16
    BYTE bErrRevRat;        // 12: error correction in percent: 7, 15, 25 or 30
    BYTE bDivision;         // 13: number of symbols
    BYTE bDirection;        // 14: bit 0x01 = the symbols follow vertically
    BYTE bZero15;           // 15: 0
};
static_assert(sizeof(tagMEDQRCODE) == 16);

#pragma pack(pop)

// Option bits.
#define BCINF_NOCHECK 0x01
#define BCINF_NOHRT 0x02  // every kind but 209
#define BCINF_FLAGCHAR 0x04
#define BCINF_HRT209 0x20  // kind 209 only
#define BCINF_READCLEAR 0x40
#define BCINF_ADDON 0x80

// CopyItem flag: the copy drops the add-on and keeps its own add-on item.
#define BARCOPY_NO_ADDON 0x100

// Some kind codes.
#define BCKIND_FIM_A 213
#define BCKIND_FIM_C 215
#define BCKIND_QR_FIRST 216
#define BCKIND_QR_LAST 218

class CMedItemBar : public CMedItemRect {
public:
    CMedItemBar();
    // From the records; the text-attribute record and the colour table are
    // not used. A size byte of 16 means 'area' is a whole tagMEDQRCODE.
    CMedItemBar(tagmedBasic* basic, const char* name, medoutLetinf* letinf, tagMEDAREABAREXT* area,
                DWORD* colors);
    ~CMedItemBar() override;

    int GetKind() override { return MEDKIND_BAR; }
    void GetContent(tagEdInAttr& record) override { CMedItem::GetContent(record); }
    void GetContent(tagmedBasic& record) override { CMedItemRect::GetContent(record); }
    void GetContent(medoutLetinf& record) override;
    using CMedItemRect::GetContent;
    void CopyItem(CMedItem* source, int mask) override;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    int PropertyDlg(CPropertyData* data) override;
    using CMedItemRect::PropertyDlg;
    int GetDspBitmap(int printing) override;
    virtual void GetContent(tagMEDQRCODE& record);
    virtual void GetContent(tagMEDAREABAREXT& record);
    void SetDefault() override;

    // The initial bar-code data (at most the length) into 'capacity' bytes
    // at 'block'; returns the block size, the length made even, or 0
    // (nothing written) when it does not fit.
    int GetContentInitBr(BYTE* block, size_t capacity);

    int IsFixLen() const;
    int IsAddon() const;
    void CheckAddon() { m_bcinf |= BCINF_ADDON; }
    void UncheckAddon() { m_bcinf &= static_cast<BYTE>(~BCINF_ADDON); }

    void SetBc(BYTE v) { m_bc = v; }
    BYTE GetBc() const { return m_bc; }
    void SetBcinf(BYTE v) { m_bcinf = v; }
    BYTE GetBcinf() const { return m_bcinf; }
    void SetBcdir(BYTE v) { m_bcdir = v; }
    BYTE GetBcdir() const { return m_bcdir; }
    void SetAddonItem(CMedItemRec* item) { m_addonItem = item; }
    CMedItemRec* GetAddonItem() const { return m_addonItem; }
    // The record-table place of the add-on item read from the area record,
    // kept until the form loader resolves it to an item (0: none).
    void SetAddonNumber(WORD v) { m_addonNumber = v; }
    WORD GetAddonNumber() const { return m_addonNumber; }
    void SetFIM(int v) { m_fim = v; }
    int GetFIM() const { return m_fim; }
    void SetInitBcData(CString v) { m_initBcData = v; }
    CString GetInitBcData() const { return m_initBcData; }
    void SetQRErrRevRat(BYTE v) { m_qrErrRevRat = v; }
    BYTE GetQRErrRevRat() const { return m_qrErrRevRat; }
    void SetQRDivision(BYTE v) { m_qrDivision = v; }
    BYTE GetQRDivision() const { return m_qrDivision; }
    void SetQRHand(BYTE v) { m_qrDirection = v; }
    BYTE GetQRDirection() const { return m_qrDirection; }

    // Draws the symbol of 'data' (the initial data when null) in the kind,
    // options and direction of the item, stretched over 'rect'. 0 when the
    // kind cannot be drawn or the data does not suit it (nothing is drawn).
    int DrawSymbol(CDC* dc, CRect rect, const char* data = nullptr);

private:
    BYTE m_bc = 2;
    BYTE m_bcinf = 0;
    BYTE m_bcdir = 0;
    CMedItemRec* m_addonItem = nullptr;
    WORD m_addonNumber = 0;
    int m_fim = 0;
    CString m_initBcData;
    BYTE m_qrErrRevRat = 1;
    BYTE m_qrDivision = 1;
    BYTE m_qrDirection = 0;
};

class CMedItemBarFIM : public CMedItemBar {
public:
    CMedItemBarFIM();
    CMedItemBarFIM(tagmedBasic* basic, const char* name, medoutLetinf* letinf, tagMEDAREABAREXT* area,
                   DWORD* colors);
    ~CMedItemBarFIM() override;

    int GetKind() override { return MEDKIND_BARFIM; }
    void GetContent(tagmedBasic& record) override;
    void GetContent(tagMEDAREABAREXT& record) override;
    using CMedItemBar::GetContent;
    int PropertyDlg(CPropertyData* data) override;
    using CMedItemBar::PropertyDlg;

    void SetFIMtype(int v) { m_fimType = v; }
    int GetFIMtype() const { return m_fimType; }

private:
    void MakeFIM();
    int m_fimType = 0;
};

namespace qivitems::barrec {
// Reads an area record out of 'avail' bytes into the 16-byte form: the QR
// fields only when the size byte says 16 and they are there (else the size
// byte becomes 12 and they stay zero). False (a zeroed record) when fewer
// than 12 bytes are there or the size byte is neither 12 nor 16.
bool ReadArea(const void* src, size_t avail, tagMEDQRCODE& out);
}  // namespace qivitems::barrec
