// The attribute bundles of a form item: what it says about itself apart from
// its kind. Form items, the text item base and the property data combine them
// by multiple inheritance, so one set of attributes can be copied between an
// item and its property sheet with the bundles' own CopyItem.
//
// Positions, sizes and pitches are whole numbers of 1/720 inch; font sizes
// are in 1/10 point. A setter of a field narrower than its argument stores
// the low bits; the getter widens without sign.
//
// CopyItem(source, mask): a set bit of the mask keeps this object's own value
// of the fields the bit names. The bits of the bundles do not overlap, so one
// mask is passed to every bundle of an item.
#pragma once

#include "medrecords.h"
#include "plat/cstring.h"
#include "plat/geometry.h"
#include "plat/types.h"

// CopyItem mask bits.
#define ITEMCOPY_KEEP_POS 0x0001
#define ITEMCOPY_KEEP_FRAME 0x0002
#define ITEMCOPY_KEEP_NAME 0x0004
#define ITEMCOPY_KEEP_COLORTBL 0x0008  // text items: their colour table
#define ITEMCOPY_KEEP_PARENT 0x0200    // CMedItem: its parent
#define ITEMCOPY_KEEP_SHARE 0x0400
#define ITEMCOPY_KEEP_SHAREORG 0x0800
#define ITEMCOPY_KEEP_LEVEL 0x1000
#define ITEMCOPY_KEEP_BREAK 0x2000
#define ITEMCOPY_KEEP_ORGNAME 0x4000

// Style bits of CItemFont.
#define FONTSTYLE_ITALIC 0x01
#define FONTSTYLE_BOLD 0x02
#define FONTSTYLE_UNDERLINE 0x04
#define FONTSTYLE_ERASELINE 0x08

// Format kinds of CItemFormat.
#define FMTKIND_NUMERIC 1
#define FMTKIND_DATE 2
#define FMTKIND_TIME 4
#define FMTKIND_POSTAL 8
#define FMTKIND_LITERAL 16

// --- CItemBase: type, position, size, length, colour, names ----------------------
class CItemBase {
public:
    CItemBase();
    CItemBase(const CItemBase&) = default;
    CItemBase& operator=(const CItemBase&) = default;
    virtual ~CItemBase() = default;

    virtual void SetDefault();
    virtual void CopyItem(CItemBase* source, int mask);

    void SetType(BYTE type) { m_type = type; }
    BYTE GetType() const { return m_type; }
    void SetItmPos(CPoint& pos) { m_pos = pos; }
    CPoint GetItmPos() const { return m_pos; }
    void SetItmFrame(CSize& frame) { m_frame = frame; }
    CSize GetItmFrame() const { return m_frame; }
    void SetLength(short length) { m_length = length; }
    short GetLength() const { return m_length; }
    void SetItemColor(int color) { m_color = static_cast<BYTE>(color); }
    int GetItemColor() const { return m_color; }
    void SetItemName(CString name) { m_name = name; }
    CString GetItemName() const { return m_name; }
    void SetItemOrgName(CString name) { m_orgName = name; }
    CString GetItemOrgName() const { return m_orgName; }

private:
    BYTE m_type;
    CPoint m_pos;
    CSize m_frame;
    short m_length;
    BYTE m_color;
    CString m_name;
    CString m_orgName;
};

// --- CItemRecord: record structure and repetition -----------------------------------
class CItemRecord {
public:
    CItemRecord();
    CItemRecord(const CItemRecord&) = default;
    CItemRecord& operator=(const CItemRecord&) = default;
    virtual ~CItemRecord() = default;

    virtual void SetBreak(int flag) { m_break = flag; }
    virtual void SetBreakCtrl(BYTE code) { m_breakCtrl = code; }
    virtual void SetCHName(CString name) { m_chName = name; }
    virtual void SetCFName(CString name) { m_cfName = name; }
    virtual int IsBreak() { return m_break; }
    virtual BYTE GetBreakCtrl() { return m_breakCtrl; }
    virtual CString GetCHName() { return m_chName; }
    virtual CString GetCFName() { return m_cfName; }
    virtual void CopyItem(CItemRecord* source, int mask);

    void SetDefault();

    void SetRectype(BYTE v) { m_rectype = v; }
    BYTE GetRectype() const { return m_rectype; }
    void SetLevel(BYTE v) { m_level = v; }
    BYTE GetLevel() const { return m_level; }
    void SetExtype(BYTE v) { m_extype = v; }
    BYTE GetExtype() const { return m_extype; }
    void SetCtlflag(BYTE v) { m_ctlflag = v; }
    BYTE GetCtlflag() const { return m_ctlflag; }
    void SetRepflag(int v) { m_repflag = v; }
    int GetRepflag() const { return m_repflag; }
    void SetRepdir(BYTE v) { m_repdir = v; }
    BYTE GetRepdir() const { return m_repdir; }
    void SetRepcnt(WORD v) { m_repcnt = v; }
    WORD GetRepcnt() const { return m_repcnt; }
    void SetRepw(WORD v) { m_repw = v; }
    WORD GetRepw() const { return m_repw; }
    void SetReph(WORD v) { m_reph = v; }
    WORD GetReph() const { return m_reph; }
    void SetReplim(WORD v) { m_replim = v; }
    WORD GetReplim() const { return m_replim; }
    void SetShareItem(int v) { m_shareItem = v; }
    int GetShareItem() const { return m_shareItem; }
    void SetShareOrg(int v) { m_shareOrg = v; }
    int GetShareOrg() const { return m_shareOrg; }

    // Columns and rows that the repetitions occupy.
    WORD GetRepX() const;
    WORD GetRepY() const;

private:
    BYTE m_rectype;
    BYTE m_level;
    BYTE m_extype;
    BYTE m_ctlflag;
    int m_repflag;
    BYTE m_repdir;
    WORD m_repcnt;
    WORD m_repw;
    WORD m_reph;
    WORD m_replim;
    int m_shareItem;
    int m_shareOrg;
    int m_break;
    BYTE m_breakCtrl;
    CString m_chName;
    CString m_cfName;
};

// --- CItemSave: numbers the form-file layer assigns ----------------------------------
class CItemSave {
public:
    CItemSave() = default;

    void SetFldnum(WORD v) { m_fldnum = v; }
    WORD GetFldnum() const { return m_fldnum; }
    void SetRecptr(WORD v) { m_recptr = v; }
    WORD GetRecptr() const { return m_recptr; }
    // Stores the number and makes the UID "B%04X" of it.
    void SetBasicTbl(WORD v);
    WORD GetBasicTbl() const { return m_basicTbl; }
    void SetItemUID(CString uid) { m_uid = uid; }
    CString GetItemUID() const { return m_uid; }

private:
    WORD m_fldnum = 0;
    WORD m_recptr = 0;
    WORD m_basicTbl = 0;
    CString m_uid;
};

// --- CItemIF: display, print and input-form attributes --------------------------------
class CItemIF {
public:
    CItemIF();
    CItemIF(const CItemIF&) = default;
    CItemIF& operator=(const CItemIF&) = default;
    virtual ~CItemIF() = default;

    // Leaves the help text and the message item name as they are.
    virtual void SetDefault();
    virtual void CopyItem(CItemIF* source, int mask);

    void SetViewFlag(int v) { m_viewFlag = v; }
    int GetViewFlag() const { return m_viewFlag; }
    void SetPrintFlag(int v) { m_printFlag = v; }
    int GetPrintFlag() const { return m_printFlag; }
    void SetChipHelp(CString v) { m_chipHelp = v; }
    CString GetChipHelp() const { return m_chipHelp; }
    void SetBackColorFlag(int v) { m_backColorFlag = v; }
    int GetBackColorFlag() const { return m_backColorFlag; }
    void SetBackColor(BYTE v) { m_backColor = v; }
    BYTE GetBackColor() const { return m_backColor; }
    void SetTabOrder(unsigned v) { m_tabOrder = v; }
    unsigned GetTabOrder() const { return m_tabOrder; }
    void SetEditStyle(BYTE v) { m_editStyle = v; }
    BYTE GetEditStyle() const { return m_editStyle; }
    void SetMsgItemName(CString v) { m_msgItemName = v; }
    CString GetMsgItemName() const { return m_msgItemName; }

    // Writes the help text as a help record into 'capacity' bytes that the
    // caller has zeroed (head: the record's first six bytes). Returns the
    // record size, 0 when it does not fit the buffer.
    int GetContentChipHelp(tagChipHelpS* record, const char* head, size_t capacity);

private:
    int m_viewFlag;
    int m_printFlag;
    CString m_chipHelp;
    int m_backColorFlag;
    BYTE m_backColor;
    unsigned m_tabOrder;
    BYTE m_editStyle;
    CString m_msgItemName;
};

// --- CItemFont: character attributes --------------------------------------------------
class CItemFont {
public:
    CItemFont();
    CItemFont(const CItemFont&) = default;
    CItemFont& operator=(const CItemFont&) = default;
    virtual ~CItemFont() = default;

    virtual void SetFontSize(unsigned short size) { m_size = size; }
    virtual void SetFontName(CString name) { m_name = name; }
    virtual void SetFontName2(CString name) { m_name2 = name; }
    virtual void SetXScal(BYTE scale) { m_xscal = scale; }
    virtual CString GetFontName() { return m_name; }
    virtual CString GetFontName2() { return m_name2; }
    virtual void CopyItem(CItemFont* source, int mask);

    void SetDefault();

    // A style setter sets its bit for exactly 1 and clears it otherwise.
    void SetFontBold(int v) { SetStyle(FONTSTYLE_BOLD, v); }
    void SetFontItalic(int v) { SetStyle(FONTSTYLE_ITALIC, v); }
    void SetFontUnderline(int v) { SetStyle(FONTSTYLE_UNDERLINE, v); }
    void SetFontEraseline(int v) { SetStyle(FONTSTYLE_ERASELINE, v); }
    int GetFontBold() const { return (m_style & FONTSTYLE_BOLD) ? 1 : 0; }
    int GetFontItalic() const { return (m_style & FONTSTYLE_ITALIC) ? 1 : 0; }
    int GetFontUnderline() const { return (m_style & FONTSTYLE_UNDERLINE) ? 1 : 0; }
    int GetFontEraseline() const { return (m_style & FONTSTYLE_ERASELINE) ? 1 : 0; }
    // The style bits as one byte (the records carry them so).
    BYTE GetFontStyle() const { return m_style; }
    void SetFontStyle(BYTE bits) { m_style = bits; }

    unsigned short GetFontSize() const { return m_size; }
    void SetFontisspace(int v) { m_isspace = v; }
    int GetFontisspace() const { return m_isspace; }
    void SetCharSpace(unsigned short v) { m_space = v; }
    unsigned short GetCharSpace() const { return m_space; }
    void SetFontisspace2(int v) { m_isspace2 = v; }
    int GetFontisspace2() const { return m_isspace2; }
    void SetCharSpace2(unsigned short v) { m_space2 = v; }
    unsigned short GetCharSpace2() const { return m_space2; }
    void SetAlignment(BYTE v) { m_alignment = v; }
    BYTE GetAlignment() const { return m_alignment; }
    void SetXscal(BYTE v) { m_xscal = v; }
    BYTE GetXScal() const { return m_xscal; }
    void SetYscal(BYTE v) { m_yscal = v; }
    BYTE GetYscal() const { return m_yscal; }
    void SetFbSuppress(int v) { m_fbSuppress = v; }
    int IsFbSuppress() const { return m_fbSuppress; }

private:
    void SetStyle(BYTE bit, int v) { m_style = (v == 1) ? (m_style | bit) : (m_style & ~bit); }

    BYTE m_style;
    unsigned short m_size;
    CString m_name;
    int m_isspace;
    unsigned short m_space;
    CString m_name2;
    int m_isspace2;
    unsigned short m_space2;
    BYTE m_alignment;
    BYTE m_xscal;
    BYTE m_yscal;
    int m_fbSuppress;
};

// --- CItemFormat: edit formats ------------------------------------------------------------
class CItemFormat {
public:
    CItemFormat();
    CItemFormat(const CItemFormat&) = default;
    CItemFormat& operator=(const CItemFormat&) = default;
    virtual ~CItemFormat() = default;

    // Sets the format kind to 'kind' and copies only the group it names
    // (one of the FMTKIND_* values; anything else copies no group).
    virtual void CopyItem(CItemFormat* source, int mask, unsigned short kind);
    // Copies every field.
    virtual void CopyItem(CItemFormat* source, int mask);

    void SetDefault();

    void SetFmtkind(WORD v) { m_fmtkind = v; }
    WORD GetFmtkind() const { return m_fmtkind; }
    void SetEdatr(WORD v) { m_edatr = v; }
    WORD GetEdatr() const { return m_edatr; }
    void SetExtsepa(BYTE v) { m_numGroup.extsepa = v; }
    BYTE GetExtsepa() const { return m_numGroup.extsepa; }
    void SetEdchar(BYTE v) { m_numGroup.edchar = v; }
    BYTE GetEdchar() const { return m_numGroup.edchar; }
    void SetUnder0(BYTE v) { m_numGroup.under0 = v; }
    BYTE GetUnder0() const { return m_numGroup.under0; }
    void SetSigntype(BYTE v) { m_numGroup.signtype = v; }
    BYTE GetSigntype() const { return m_numGroup.signtype; }
    void SetSignchar(CString v) { m_signchar = v; }
    CString GetSignchar() const { return m_signchar; }
    void SetSigncolorflag(int v) { m_signcolorflag = v; }
    int GetSigncolorflag() const { return m_signcolorflag; }
    void SetSigncolor(BYTE v) { m_signcolor = v; }
    BYTE GetSigncolor() const { return m_signcolor; }
    void SetDotDeter(int v) { m_dotDeter = v; }
    int GetDotDeter() const { return m_dotDeter; }
    void SetDateatr(WORD v) { m_dateatr = v; }
    WORD GetDateatr() const { return m_dateatr; }
    void SetDatedata(CString v) { m_datedata = v; }
    CString GetDatedata() const { return m_datedata; }
    void SetTimeatr(WORD v) { m_timeatr = v; }
    WORD GetTimeatr() const { return m_timeatr; }
    void SetTimedata(CString v) { m_timedata = v; }
    CString GetTimedata() const { return m_timedata; }
    void SetLtratr(WORD v) { m_ltratr = v; }
    WORD GetLtratr() const { return m_ltratr; }
    void SetLtrdata(CString v) { m_ltrdata = v; }
    CString GetLtrdata() const { return m_ltrdata; }
    void SetPostatr(BYTE v) { m_postatr = v; }
    BYTE GetPostatr() const { return m_postatr; }

private:
    void CopyNumericGroup(const CItemFormat& source);

    // The four bytes of the numeric edit that are copied as one group.
    struct NumGroup {
        BYTE extsepa;
        BYTE edchar;
        BYTE under0;
        BYTE signtype;
    };

    WORD m_fmtkind;
    WORD m_edatr;
    NumGroup m_numGroup;
    CString m_signchar;
    int m_signcolorflag;
    BYTE m_signcolor;
    int m_dotDeter;
    WORD m_dateatr;
    CString m_datedata;
    WORD m_timeatr;
    CString m_timedata;
    WORD m_ltratr;
    CString m_ltrdata;
    BYTE m_postatr;
};
