// CMedItemText: the common base of every form item that prints characters
// (alphanumeric, number, Japanese, mixed, literal, button, radio, check and
// attached items). It joins the form item to the font and edit-format
// bundles and adds the colour table, the print group, the sample text, the
// text box (line space, margins, reversed baseline, word wrap) and the
// results of arranging the characters in the frame, which drawing uses.
//
// Text is measured on the 720-units-per-inch reference device (or the
// default printer's context) so that the screen and the printer break lines
// alike; drawing never measures again but uses the stored widths.
//
// Positions, sizes, margins and spacings are in 1/720 inch; a font size in
// 1/10 point is the same number of units. Pitches are in 1/10 characters per
// inch, the cell of a pitch p is 7200 / p units. The form-definition records
// carry positions and lengths doubled (1/1440 inch).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "meditem.h"
#include "medrecords.h"
#include "plat/cstring.h"
#include "plat/geometry.h"
#include "plat/types.h"

class CDC;
class CFont;
class CPropertyData;
class CStringList;

#pragma pack(push, 1)

// Text output record of a text item (24 bytes as written; a long form of 36
// bytes, medoutMixlet, is accepted on reading).
struct medoutLetinf {
    BYTE bSize;       // 0: 24 (36 in the long form)
    BYTE bRes1;       // 1
    BYTE bType;       // 2: type byte of the item
    BYTE bFlags;      // 3: 0x23, +0x80 print group, +0x04 shared, 0x08 OCR-B
    WORD wGroup;      // 4: 0x0080 in a named print group
    BYTE bColor;      // 6: colour code
    BYTE bPostal;     // 7: postal bits (0x20, 0x40); numbers: separator, 0x80 date
    WORD wEdatr;      // 8: edit attribute (numbers, literals)
    BYTE bEdchar;     // 10: postal separator; numbers: edit character
    BYTE bUnder0;     // 11: decimal places (numbers)
    WORD wAttr;       // 12: 0x108C | attribute bits; 0x0020 scaled; size bits on reading
    BYTE bStyle;      // 14: 0x80 strike-out, 0x40 underline, 0x01 italic, 0x02 bold
    BYTE bRes15;      // 15
    BYTE bXscal;      // 16: horizontal scale percent
    BYTE bRes17;      // 17
    BYTE bAlign;      // 18: arrangement code | 0x08 reversed baseline
    BYTE bFlags19;    // 19: 0x80 leading blanks suppressed; numbers 0x40 decimal insert
    WORD wCharSpace;  // 20: Latin pitch (Japanese pitch x2 in Japanese and long forms)
    WORD wFontSize;   // 22: font size
};
static_assert(sizeof(medoutLetinf) == 24);

// Long form of the text output record (36 bytes), written by mixed items and
// literals.
struct medoutMixlet : medoutLetinf {
    WORD wAttr2;       // 24: 0x108C | attribute bits, 0x0020 scaled
    BYTE bStyle2;      // 26: as byte 14
    BYTE bRes27;       // 27
    BYTE bXscal2;      // 28: as byte 16
    BYTE bRes29;       // 29: as byte 17
    WORD wTopFlag;     // 30: bit 0x8000: the record's y is the top (literals)
    WORD wCharSpaceL;  // 32: Latin pitch
    WORD wFontSizeL;   // 34: font size
};
static_assert(sizeof(medoutMixlet) == 36);

// Text output record of a number with its sign (32 bytes).
struct medoutLetinfSign : medoutLetinf {
    BYTE bSigntype;   // 24: sign type (255: own sign characters)
    BYTE bSigncolor;  // 25: 0x80 | colour code (0x40: the code had 0x80)
    BYTE bSignLen;    // 26: byte length of the sign characters (at most 4)
    BYTE bRes27;      // 27
    char szSign[4];   // 28: sign characters, zero-terminated (3 at most)
};
static_assert(sizeof(medoutLetinfSign) == 32);

// Text-box record (48 bytes).
struct tagmedfixRect {
    BYTE bSize;         // 0: 48
    BYTE bRes1;         // 1
    BYTE bType;         // 2: 0x20
    BYTE abRes3[13];    // 3
    BYTE b16;           // 16: 0
    BYTE bWrap;         // 17: 0x80 word wrap
    BYTE abRes18[2];    // 18
    WORD wHeight;       // 20: frame height x2
    WORD wWidth;        // 22: frame width x2
    WORD wUpMargin;     // 24: top margin x2
    WORD wDownMargin;   // 26: bottom margin x2
    WORD wLeftMargin;   // 28: left margin x2
    WORD wRightMargin;  // 30: right margin x2
    WORD wLinePitch;    // 32: (font size + line space) x2
    BYTE abRes34[14];   // 34
};
static_assert(sizeof(tagmedfixRect) == 48);

// Hyperlink record of a literal (and a button's send address): the record
// size, two bytes not written, the text (variable length; this is the fixed
// part).
struct tagEdUrl : tagEdTextRec {};
static_assert(sizeof(tagEdUrl) == 4);

#pragma pack(pop)

#define MEDOUTLETINF_SIZE 24
#define MEDOUTMIXLET_SIZE 36
#define MEDOUTLETINFSIGN_SIZE 32
#define MEDFIXRECT_SIZE 48

// Arrangement codes of CItemFont::GetAlignment.
#define TEXTALIGN_NONE 0x00
#define TEXTALIGN_CENTER 0x10
#define TEXTALIGN_EQUAL 0x20
#define TEXTALIGN_JUSTIFY 0x30
#define TEXTALIGN_COMPRESS 0x40
#define TEXTALIGN_REVERSE 0x50

// Margin sides of SetMargin / GetMargin.
#define TEXTMARGIN_TOP 0
#define TEXTMARGIN_BOTTOM 1
#define TEXTMARGIN_RIGHT 2
#define TEXTMARGIN_LEFT 3

// Most characters a one-line item holds.
#define TEXT_MAXLENGTH 999

// Colour code of the records for a palette index 0..31 (0 for an index
// without a code), and the palette index of a code (0 for an unknown code).
BYTE IndexToColorCode(int index);
int ColorCodeToIndex(BYTE code);

// Start of the character before 'pos' in the text at 'start', walked by
// Shift-JIS characters; null when either is null, they are equal, or the
// walk passes 'maxBytes' before reaching 'pos'.
BYTE* strDec(BYTE* start, BYTE* pos, int maxBytes);

namespace qivitems::medtext {
// Copies a text output record of 'avail' bytes into 'out' (zeroed first).
// The size byte decides how much is taken (24, 32 or 36 bytes); a record
// claiming more than is present is taken as the 24-byte form, and fewer than
// 24 bytes fail (out left zero). The result is safe to hand to the record
// constructors as medoutLetinf*, medoutLetinfSign* or medoutMixlet*.
bool ReadLetinf(const void* src, size_t avail, medoutMixlet& out);
// Reads the text of a tagEdUrl of 'avail' bytes, its size clamped to them.
bool ReadUrl(const void* src, size_t avail, CString& url);
struct ItemFonts;
}  // namespace qivitems::medtext

class CMedItemText : public CMedItem, public CItemFont, public CItemFormat {
public:
    CMedItemText();
    // Builds from the form-definition records; the kinds pass their default
    // font size. 'letinf' may point at the 36-byte long form (its size byte
    // says so); colortbl and bkcolortbl are owned by the form.
    CMedItemText(tagmedBasic* basic, const char* name, medoutLetinf* letinf, DWORD* colortbl,
                 DWORD* bkcolortbl, BYTE defaultSize);
    ~CMedItemText() override;
    CMedItemText(const CMedItemText&) = default;
    CMedItemText& operator=(const CMedItemText&) = default;

    // --- CMedItem chain -----------------------------------------------------------------
    int IsText() override { return 1; }
    int IsTextBox() override { return m_textBox; }
    using CMedItem::GetContent;
    void GetContent(tagmedBasic& record) override;
    void GetContent(medoutLetinf& record) override;
    void SetResizeRect(CDC* dc, CRect& rect, int handle, CPoint origin) override;
    void SetResizeRect2(CDC* dc, CRect& rect, CPoint origin) override;
    void CopyItem(CMedItem* source, int mask) override;
    using CItemFont::CopyItem;
    using CItemFormat::CopyItem;
    using CMedItem::CopyItem;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    // mode 0 the item, 1 the item and its selection mark, 2 the mark only;
    // repeat 0 every repeat position of the item and its parents, 1 its own
    // repetitions, 2 its first position only.
    void Draw(CDC* dc, CPoint origin, DWORD mode, int underlineCheck, int repeat) override;
    int StandUpCheck(int correct, CRect& area) override;
    int PropertyDlg(CPropertyData* data) override;
    int PropertyDlg(CRect&, CStringList*, int) override { return 0; }

    // --- added by the text base ---------------------------------------------------------
    virtual void SetPrintGrp(int flag) { m_printGrp = flag; }
    virtual void SetPrintGrpStr(CString name) { m_printGrpStr = name; }
    virtual int GetDsplength() { return GetLength(); }
    virtual int IsPrintGrp() { return m_printGrp; }
    virtual CString GetPrintGrpStr() { return m_printGrpStr; }
    // The display string while its flag is set, else the sample of the kind.
    virtual CString GetDspStr();
    virtual void SetAddByte(int) {}
    virtual int GetAddByte() { return 0; }
    // Sets the length to the bytes of a sample that fit 'width'; widens a
    // frame too narrow for one character.
    virtual void InitLength(CDC* dc, int width, CString text);
    virtual void GetContent(medoutMixlet&) {}
    virtual void SetDspString(CString text);
    virtual void NoDspString() { m_dspFlag = 0; }

    void SetDefault() override;
    // Clamped to 30..3000; a one-line item's frame height follows.
    void SetFontSize(unsigned short size) override;

    // --- text box record ------------------------------------------------------------------
    void GetContent(tagmedfixRect& record);
    // Needs the font size set first (the record holds size + line space).
    void SetContent(tagmedfixRect* record);
    using CMedItem::SetContent;

    // --- colours ------------------------------------------------------------------------------
    using CMedItem::GetMedDrawColor;
    COLORREF GetMedDrawColor(BYTE index);
    void SetColortbl(DWORD* table) { m_colortbl = table; }
    DWORD* GetColortbl() const { return m_colortbl; }
    void SetBkColortbl(DWORD* table) { m_bkColortbl = table; }
    DWORD* GetBkColortbl() const { return m_bkColortbl; }
    // Widens an italic item's rectangle by the font size (inside the edit area).
    void GetRewriteRect(CRect& rect);

    // --- accessors ------------------------------------------------------------------------------
    void SetTextBox(int flag) { m_textBox = flag; }
    void SetLineSpace(unsigned space) { m_lineSpace = space; }
    unsigned GetLineSpace() const { return m_lineSpace; }
    void SetRevBaseline(int flag) { m_revBaseline = flag; }
    int IsRevBaseline() const { return m_revBaseline; }
    void SetWordWrap(int flag) { m_wordWrap = flag; }
    int IsWordWrap() const { return m_wordWrap; }
    int GetTextlength() const { return m_textLength; }
    // side: TEXTMARGIN_*; another side is ignored (0 from GetMargin).
    void SetMargin(int side, unsigned value);
    unsigned GetMargin(int side) const;
    WORD GetAttrBits() const { return m_attrBits; }
    void SetAttrBits(WORD bits) { m_attrBits = bits; }
    int IsDspString() const { return m_dspFlag; }

    // Arrangement results (written by measurement, read by drawing).
    int GetStartOffset() const { return m_startOffset; }
    float GetCharGap() const { return m_charGap; }
    BYTE GetCompress() const { return m_compress; }
    int GetAlignFlag() const { return m_alignFlag; }
    void SetAlignFlag(int flag) { m_alignFlag = flag; }
    float GetEqualPitch() const { return m_equalPitch; }
    const std::vector<WORD>& GetCharWidths() const { return m_charWidths; }

    // --- measurement ----------------------------------------------------------------------------
    // Creates 'font' for dc in the item's size, style and scale: kind 2 the
    // Latin font, 1 the Japanese one; unitsPerInch 720 for a context in the
    // internal unit, 1440 for the measuring mode.
    BOOL klCreateFont(CDC* dc, CFont& font, CString face, int proportional, int kind, int unitsPerInch);
    // The font klCreateFont makes, kept with the item while the font
    // manager's fonts stay the same (a job) and made again when the face,
    // size, scale or style asked changes; null when none can be made.
    CFont* KeptFont(CDC* dc, const CString& face, int kind, int unitsPerInch);
    // Text width through the font manager, then the character widths.
    void SetTextFrame(CDC* dc);
    // Width of the display text in internal units; with fill also rebuilds
    // the character widths.
    int GetTextlengthEM(CDC* dc, int fill);
    // Arranges the text in the frame, measuring on the printer context when
    // it can render the faces, else on the screen context. Returns 1 (0 for
    // the compress code; the text width for a text box).
    int CalcArrage(CDC* screenDC, CDC* printerDC);
    int GetDspWidth(CDC* dc, const CString& text);

    // --- drawing ----------------------------------------------------------------------------------
    void DrawItem(CDC* dc, CRect rect, int copy, int underlineCheck, int allRepeats);
    void DrawItemRect(CDC* dc, CRect rect, int copy, int underlineCheck, int allRepeats);

protected:
    // The display text trimmed as measurement and drawing trim it (front and
    // end, or the end only when leading blanks are kept).
    CString TrimmedDspStr();
    // Fills the common text part of the 24-byte record (for the kinds' own
    // versions that build on it).
    void FillLetinf(medoutLetinf& record);

private:
    // The compress arrangement of CalcArrage; true when its last measure
    // (SetTextFrame) left the character widths of the final arrangement.
    bool CompressArrange(CDC* dc);

    WORD m_attrBits;
    DWORD* m_colortbl;
    int m_printGrp;
    CString m_printGrpStr;
    CString m_dspString;
    std::shared_ptr<qivitems::medtext::ItemFonts> m_keptFonts;  // shared by copies: kept by request
    int m_dspFlag;
    int m_textLength;
    int m_startOffset;
    float m_charGap;
    BYTE m_compress;
    int m_alignFlag;
    float m_equalPitch;
    int m_textBox;
    unsigned m_lineSpace;
    unsigned m_upMargin;
    unsigned m_downMargin;
    unsigned m_leftMargin;
    unsigned m_rightMargin;
    int m_revBaseline;
    std::vector<WORD> m_charWidths;
    int m_wordWrap;
    DWORD* m_bkColortbl;
};
