// The value rules of the form attributes: whether an attribute applies at
// the current position, the text it gives, and its output format.
#include "cmnmessage.h"
#include "cmnunit.h"
#include "itemed.h"
#include "itemlimits.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medrect.h"
#include "medspecial.h"
#include "medtext.h"
#include "pdocac.h"
#include "plat/sjis.h"

// GetOperandData accepts the operand only when this returns exactly 1.
int QivAttrInfoOperand(CQivAttrInfo* info, const char* itemName, CString& operand);

namespace {

// Texts are written here in UTF-8 and handed out in Shift-JIS.
CString J(const char* utf8) { return CString(plat::sjis::FromUtf8Lossy(utf8).c_str()); }
CString Yes() { return J("○"); }
// Also stands for "none" in attributes that have nothing to show, such as the parent of a record
// that has no parent.
CString No() { return J("－"); }
CString YesNo(bool yes) { return yes ? Yes() : No(); }

CString Number(long n) {
    CString text;
    text.Format("%ld", n);
    return text;
}

// The text of a code from a table of rows; false when no row names it.
struct CodeText {
    int code;
    const char* text;
};
// On a miss value keeps what it held before. The paper size and line pitch attributes rely on the
// false result to fall back to another text.
template <size_t N>
bool ByCode(const CodeText (&rows)[N], int code, CString& value) {
    for (const CodeText& row : rows)
        if (row.code == code) {
            value = J(row.text);
            return true;
        }
    return false;
}

// Indexes 0 to 15 have fixed names. Later ones are numbered from 1, so 16 gives カ1 and 20 gives
// カ5.
CString ColorText(unsigned index) {
    static const char* const kColors[16] = {"黒", "緑", "赤", "黄", "青", "桃", "水", "白",
                                            "灰", "暗緑", "暗赤", "暗黄", "暗青", "暗桃", "暗水", "暗灰"};
    if (index < 16)
        return J(kColors[index]);
    CString text;
    text.Format(J("カ%d"), static_cast<int>(index - 15));
    return text;
}

// Gives eight digits without separators, zero-filled: 5 March 2024 becomes 20240305.
CString DateText(const CTime& time) {
    CString text;
    text.Format("%.4d%.2d%.2d", time.GetYear(), time.GetMonth(), time.GetDay());
    return text;
}

// Reads a little-endian word byte by byte, so the offset needs no alignment: bytes 0x34 0x12 give
// 0x1234. Both at and at + 1 must lie inside the block.
WORD Word(const BYTE* bytes, int at) { return static_cast<WORD>(bytes[at] | (bytes[at + 1] << 8)); }

// True for both the ボディ and the 集団 records of GetItemData, not just for those whose IsBody()
// holds. Such items report neither a length nor a position.
bool IsRecordBody(CMedItem* item) { return item->GetKind() == MEDKIND_REC && item->GetRectype() == 0x10; }

}  // namespace

// --- output formats ----------------------------------------------------------------------

CString ApplyOutputFormat(const CString& format, const CString& value) {
    // Expands the format by hand instead of passing it to CString::Format, so a wrong conversion
    // in a catalogue entry cannot read arguments that do not exist. With value A, the format "[%s]
    // 100%%" gives "[A] 100%". A percent sign inside value is copied as it is.
    CString result;
    int strings = 0;
    const char* text = format;
    for (size_t i = 0; text[i] != '\0'; ++i) {
        // The scan goes byte by byte. That holds for Shift-JIS too, because its trail bytes start
        // at 0x40 and so cannot equal '%', which is 0x25.
        if (text[i] != '%') {
            result += text[i];
            continue;
        }
        char next = text[i + 1];
        if (next == '%') {
            result += '%';
        } else if (next == 's' && strings == 0) {
            result += value;
            ++strings;
        } else {
            // A second %s ends here as well, and so does a lone % at the end of the format, where
            // next is the terminator. Returning at once keeps the index from stepping past that
            // terminator.
            return value;  // another conversion: the value stays unformatted
        }
        // Skips the conversion character; the loop's own step skips the percent sign.
        ++i;
    }
    return result;
}

// --- applicability ----------------------------------------------------------------------

unsigned long CPDocAcImpl::GetItemKindBit(CMedItem* item) {
    // The result is a single bit to be tested against an entry's m_mask. Zero matches no mask, so
    // a null item or an unlisted kind makes the item attributes inapplicable.
    if (item == nullptr)
        return 0;
    int kind = item->GetKind();
    // Text boxes take bits 16 to 19 in place of the plain bits 0, 2, 3 and 4, so a mask can admit
    // a text box and refuse the plain item of the same kind, or the reverse.
    bool box = item->IsTextBox() != 0;
    switch (kind) {
    case MEDKIND_ANK: return box ? 0x10000 : 0x1;
    case MEDKIND_NUM: return 0x2;
    case MEDKIND_JPN: return box ? 0x20000 : 0x4;
    case MEDKIND_MIX: return box ? 0x40000 : 0x8;
    case MEDKIND_LTR: return box ? 0x80000 : 0x10;
    // Records of type 0x10 are kept apart from the other record types, so a mask can address each
    // group by itself.
    case MEDKIND_REC: return item->GetRectype() == 0x10 ? 0x100000 : 0x400;
    case MEDKIND_BARFIM: return 0x200000;
    case MEDKIND_RADIO: return 0x400000;
    case MEDKIND_CHECK: return 0x800000;
    default: break;
    }
    // Kinds 6 to 10 and 12 to 16 take bits 5 to 9 and 11 to 15.
    if (kind >= MEDKIND_DATE && kind <= MEDKIND_OCRB)
        return 1ul << (kind - 1);
    // Same rule as the range above: kind 12 gives 1 << 11, which is 0x800.
    if (kind >= MEDKIND_SP26 && kind <= MEDKIND_GRP)
        return 1ul << (kind - 1);
    return 0;
}

// The category decides what is tested. The handlers behind GetValue use m_item (categories 3 to
// 14) and m_group (category 15) without a null test of their own, so this check has to come first.
int CPDocAcImpl::IsValidAttr(CBaseEntry* entry) {
    unsigned char category = entry->m_category;
    // Header attributes do not depend on an item, so a non-zero mask is enough.
    if (category == 2)
        return entry->m_mask != 0;
    if (category >= 3 && category <= 14)
        return m_item != nullptr && (entry->m_mask & GetItemKindBit(m_item)) != 0;
    if (category == 15) {
        // The partition is looked up on first need and then kept in m_group. While m_group is set,
        // a change of m_item does not refresh it, so code that moves to another item has to reset
        // it as well.
        if (m_group == nullptr && m_item != nullptr && m_data != nullptr)
            m_group = m_data->m_mng.SearchGroup(m_item);
        return m_group != nullptr && entry->m_mask != 0;
    }
    // Category 1 needs no position. Unknown categories pass here too, but GetValue answers them
    // with 0.
    return 1;
}

// Returns 0 and leaves value untouched when there is no catalogue, the name is unknown or the
// attribute does not apply. Otherwise the result is that of the category's handler.
int CPDocAcImpl::GetData(CString name, CString& value, CBaseInfo* catalogue) {
    CObject* found = nullptr;
    if (catalogue == nullptr || !catalogue->Lookup(name, found))
        return 0;
    // The cast is unchecked, so a catalogue passed in here must hold CBaseEntry objects and
    // nothing else.
    auto* entry = static_cast<CBaseEntry*>(found);
    if (!IsValidAttr(entry))
        return 0;
    int result = GetValue(entry, value);
    // The format is applied whatever GetValue returned, so a caller has to look at the result
    // before using value.
    if (!entry->m_format.IsEmpty())
        value = ApplyOutputFormat(entry->m_format, value);
    return result;
}

// Dispatches on the category first; the handler then chooses by id. The return value is 1 when the
// attribute has a value and 0 when it has none.
int CPDocAcImpl::GetValue(CBaseEntry* entry, CString& value) {
    int id = entry->m_id;
    switch (entry->m_category) {
    case 1: return GetCommonData(id, value);
    case 2: return GetHeadData(id, value);
    case 3: return GetItemData(id, value);
    case 4: return GetFontData(id, value);
    case 5: return GetRecordData(id, value);
    case 6: return GetEditData(id, value);
    case 7: return GetTextData(id, value);
    case 8: return GetMediaData(id, value);
    // One handler serves these five categories because their ids do not overlap and each id leads
    // to its own block there.
    case 9: case 10: case 11: case 12: case 13: return GetPartsData(id, value);
    case 14: return GetOperandData(id, value);
    case 15: return GetPartitionData(id, value);
    default: return 0;
    }
}

// Converts a layout length to the unit in m_unit before making it text, so the same attribute
// reads differently when the unit changes.
CString CPDocAcImpl::Length(int lp) const { return UNITftostr(m_unit, LPtoUNIT(m_unit, lp)); }

// --- category 1: common ------------------------------------------------------------------

int CPDocAcImpl::GetCommonData(int id, CString& value) {
    // These ids have no data of their own. Since they succeed with an empty value, the output is
    // the entry's m_format with nothing in place of %s.
    if (id >= 0 && id <= 4) {
        value.Empty();
        return 1;
    }
    if (id == 5) {
        // Both separators are accepted and the later one wins. ReverseFind gives -1 when a
        // separator is absent, so a path without any folder starts at position 0 and is taken
        // whole.
        int slash = m_path.ReverseFind('/');
        int backslash = m_path.ReverseFind('\\');
        CString name = m_path.Mid((slash > backslash ? slash : backslash) + 1);
        // A name shorter than its extension gives nothing.
        if (name.GetLength() < 4)
            return 0;
        // The extension is taken to be four characters including its dot: "forms.pmd" has nine
        // characters and gives "forms".
        value = name.Left(name.GetLength() - 4);
        return 1;
    }
    if (id == 6) {
        static const CodeText kUnits[] = {{1, "インチ"}, {2, "ミリ"}, {4, "ドット"}};
        ByCode(kUnits, m_unit, value);
        return 1;
    }
    return 0;
}

// --- category 2: form header -------------------------------------------------------------

int CPDocAcImpl::GetHeadData(int id, CString& value) {
    if (m_data == nullptr)
        return 0;
    CManageMedItm& mng = m_data->m_mng;
    CMngScript* script = mng.GetMngScript();
    // The form constants are read as raw bytes, so each offset below must agree with the layout of
    // the block GetMedConst returns.
    const BYTE* c = reinterpret_cast<const BYTE*>(mng.GetMedConst());
    // Splits ids 30 to 34. With zoom on, a non-zero byte 96 answers id 30, and a zero one answers
    // id 31 instead. Only in the zero case does bit 0x08 open ids 32 to 34.
    bool zoom = (c[71] & 0x02) != 0;
    bool typedSize = zoom && c[96] == 0 && (c[71] & 0x08) != 0;
    bool bars = mng.GetBarChkBarcode() != 0;
    switch (id) {
    case 7: {
        int type = mng.GetFormatType();
        // Type 2 covers two kinds of form, which GetDenType tells apart; the other types are named
        // by the table.
        if (type == 2)
            value = J(mng.GetDenType() != 0 ? "伝票" : "矩形繰り返し");
        else {
            static const CodeText kTypes[] = {{1, "カード"}, {4, "タックシール"}, {5, "集計表"}};
            ByCode(kTypes, type, value);
        }
        return 1;
    }
    case 8: value = Number(c[13] & 0x0F); return 1;
    case 10: value = DateText(m_data->m_created); return 1;
    case 11: value = DateText(m_data->m_modified); return 1;
    case 12: value = Number(m_data->m_itemCount); return 1;
    case 13: value = Number(m_data->m_nonLiteralCount); return 1;
    // Only the exact pair of point and comma gives the first sample; any other setting shows the
    // second one.
    case 14: value = (c[30] == '.' && c[31] == ',') ? "9,999.9" : "9.999,9"; return 1;
    case 15: {
        static const CodeText kSizes[] = {{0, "A3"}, {1, "A4"}, {2, "A5"}, {3, "A6"}, {4, "B4"},
                                          {5, "B5"}, {6, "はがき"}, {7, "Letter"}, {8, "Legal"}};
        // A size code without a row falls back to the name of the printer form, and to 任意 when
        // that name is empty.
        if (!ByCode(kSizes, script->GetScriptPsize(), value)) {
            CString form = script->GetScriptPrtname();
            value = form.IsEmpty() ? J("任意") : form;
        }
        return 1;
    }
    case 16:
    case 17:
        // Applies in just the case where size code 9 makes id 15 show 任意. With a standard size or
        // a named form these two measures have no value.
        if (script->GetScriptPsize() != 9 || !CString(script->GetScriptPrtname()).IsEmpty())
            return 0;
        value = Length(Word(c, id == 16 ? 384 : 386));
        return 1;
    case 18: value = J(c[61] == 1 ? "横" : "縦"); return 1;
    // The word is signed here and in id 20. Without the cast, a stored 0xFFF6 would read as 65526
    // instead of -10.
    case 19: value = Length(static_cast<short>(Word(c, 22))); return 1;
    case 20: value = Length(static_cast<short>(Word(c, 20))); return 1;
    case 21: {
        WORD pitch = Word(c, 256);
        // The rows imply 720 steps to the inch: 720 / 12 is 60, 720 / 8 is 90 and 720 / 6 is 120.
        // Any other pitch is shown as a plain length.
        static const CodeText kPitches[] = {{60, "1/12インチ"}, {90, "1/8インチ"}, {120, "1/6インチ"}};
        if (!ByCode(kPitches, pitch, value))
            value = Length(pitch);
        return 1;
    }
    case 22: value = J((c[54] & 0x80) ? "自動" : "固定"); return 1;
    case 23: value = J(script->GetScriptPkind() == 0 ? "連帳" : "単票"); return 1;
    case 24: value = script->GetScriptPreprt() == 0 ? No() : J("使用する"); return 1;
    case 25: value = bars ? Number(mng.GetBarCharGap()) : No(); return 1;
    case 26:
    // Both ids give the "none" mark when bar code checking is off, but no value at all when it is
    // on and the ratio is empty.
    case 27: {
        if (!bars) {
            value = No();
            return 1;
        }
        CString ratio = mng.GetBarElementProportion();
        if (ratio.IsEmpty())
            return 0;
        // The ratio holds two fields of two characters. From "0310", id 26 takes "03" and drops
        // the leading zero to give 3, while id 27 takes "10" and keeps it.
        CString part = ratio.Mid(id == 26 ? 0 : 2, 2);
        value = part.Left(1) == "0" ? part.Mid(1) : part;
        return 1;
    }
    case 28:
        if (!bars || mng.GetBarQuietZone() == 0)
            value = No();
        else
            value = J(mng.GetBarDrawQuietZone() == 0 ? "範囲外" : "範囲内");
        return 1;
    case 29: {
        CString fnc = mng.GetBarFuncCharFnc1();
        value = (!bars || fnc.IsEmpty()) ? No() : fnc;
        return 1;
    }
    case 30:
        if (!zoom || c[96] == 0)
            return 0;
        value = Number(c[96]);
        return 1;
    case 31:
        if (!zoom || c[96] != 0)
            return 0;
        value = J((c[71] & 0x08) ? "任意" : "自動");
        return 1;
    case 32:
    case 33:
        if (!typedSize)
            return 0;
        value = Length(Word(c, id == 32 ? 110 : 108));
        return 1;
    case 34:
        if (!typedSize)
            return 0;
        // The bit has the opposite sense of the attribute: when it is set, the answer is No.
        value = YesNo((c[71] & 0x10) == 0);
        return 1;
    case 35: {
        // The layout type has a meaning only when compact printing is on.
        if (script->GetScriptCmpctPrt() == 0)
            return 0;
        static const CodeText kUps[] = {{0, "２段"}, {1, "４段横"}, {2, "４段縦"}};
        ByCode(kUps, script->GetScriptCmpctType(), value);
        return 1;
    }
    case 36: {
        static const CodeText kGutters[] = {{0, "－"}, {1, "上"}, {2, "左"}};
        ByCode(kGutters, c[97], value);
        return 1;
    }
    case 37:
        // Byte 97 is the side reported by id 36. Zero means there is none, so no width is given
        // either.
        if (c[97] == 0)
            return 0;
        value = Length(Word(c, 98));
        return 1;
    case 38: value = YesNo((c[71] & 0x04) != 0); return 1;
    case 39:
    case 40:
        // Ids 39 and 40 depend on the same flag that id 38 reports.
        if ((c[71] & 0x04) == 0)
            return 0;
        value = Length(Word(c, id == 39 ? 154 : 152));
        return 1;
    default: return 0;
    }
}

// --- category 3: item --------------------------------------------------------------------

int CPDocAcImpl::GetItemData(int id, CString& value) {
    // IsValidAttr has already refused a null item, so item can be used directly here and in the
    // handlers for categories 4 to 14.
    CMedItem* item = m_item;
    switch (id) {
    case 49: value = item->GetItemName(); return 1;
    case 50:
        if (IsRecordBody(item))
            return 0;
        value = Number(item->GetLength());
        return 1;
    case 51: {
        int kind = item->GetKind();
        // Records are named by their record type, before the table is used, so the table below has
        // no row for them.
        if (kind == MEDKIND_REC) {
            if (item->GetRectype() != 0x10)
                value = J("レコードのみ");
            else {
                auto* rec = dynamic_cast<CMedItemRec*>(item);
                value = J(rec != nullptr && rec->IsBody() ? "ボディ" : "集団");
            }
            return 1;
        }
        static const CodeText kKinds[] = {
            {1, "英数字"}, {2, "数字"}, {3, "日本語"}, {4, "テキスト"}, {5, "固定リテラル"},
            {6, "日付"}, {7, "時刻"}, {8, "組込みメディア"}, {9, "バーコード"}, {10, "OCR-B"},
            {12, "郵便番号"}, {13, "ＩＤ数字"}, {14, "ＩＤ英数字"}, {17, "バーコード(FIM)"},
            {21, "ラジオボタン"}, {22, "チェックボックス"}};
        // The kinds that can be text boxes get a prefix, so a Japanese text box reads 矩形日本語.
        // Number items (kind 2) are left out, which agrees with GetItemKindBit, where they have no
        // text box bit.
        if (ByCode(kKinds, kind, value) && kind >= 1 && kind <= 5 && kind != 2 && item->IsTextBox())
            value = J("矩形") + value;
        return 1;
    }
    case 52:
    case 53:
        if (IsRecordBody(item))
            return 0;
        value = Length(id == 52 ? item->GetItmPos().x : item->GetItmPos().y);
        return 1;
    // Ids 54 and 56 both give the frame's width.
    case 54:
    case 56: value = Length(item->GetItmFrame().cx); return 1;
    case 57: value = Length(item->GetItmFrame().cy); return 1;
    case 67:
    case 68: {
        auto* text = dynamic_cast<CMedItemText*>(item);
        // Id 68 answers No for items that are not text items, whereas id 67 has no value unless
        // the print group flag is set.
        bool group = text != nullptr && text->IsPrintGrp();
        if (id == 68) {
            value = YesNo(group);
            return 1;
        }
        if (!group)
            return 0;
        value = text->GetPrintGrpStr();
        return 1;
    }
    default: return 0;
    }
}

// --- category 4: font --------------------------------------------------------------------

int CPDocAcImpl::GetFontData(int id, CString& value) {
    // The cast finds the font part of the item, if it has one. Items without it have no font
    // attributes.
    auto* font = dynamic_cast<CItemFont*>(m_item);
    if (font == nullptr)
        return 0;
    BYTE align = font->GetAlignment();
    // The codes 0x20 and 0x30 are 均等配置 and 両端揃え in the table of id 69. Under either of them ids 64
    // and 65 have no value, even if a spacing is stored.
    bool pitchAllowed = align != 0x20 && align != 0x30;
    switch (id) {
    case 58: value = font->GetFontName2(); return 1;
    case 59: value = font->GetFontName(); return 1;
    case 60: value = ColorText(static_cast<unsigned>(m_item->GetItemColor())); return 1;
    case 61: {
        bool bold = font->GetFontBold() != 0, italic = font->GetFontItalic() != 0;
        // The combined case has to be tested first, or a bold italic font would be reported as
        // just bold.
        value = J(bold && italic ? "太斜" : bold ? "太字" : italic ? "斜体" : "標準");
        return 1;
    }
    // Ids 62 to 65 use fixed unit codes instead of m_unit, so they do not follow the unit chosen
    // for lengths.
    case 62: value = UNITftostr(12, DATAtoUNIT(12, font->GetFontSize())); return 1;
    case 63: value = UNITftostr(11, font->GetXScal()); return 1;
    case 64:
        if (!pitchAllowed || !font->GetFontisspace2())
            return 0;
        value = UNITftostr(13, DATAtoUNIT(13, font->GetCharSpace2()));
        return 1;
    case 65:
        if (!pitchAllowed || !font->GetFontisspace())
            return 0;
        value = UNITftostr(13, DATAtoUNIT(13, font->GetCharSpace()));
        return 1;
    case 66: value = YesNo(font->GetFontUnderline() != 0); return 1;
    case 69: {
        static const CodeText kAligns[] = {{0, "指定なし"}, {0x10, "中央配置"}, {0x20, "均等配置"},
                                           {0x30, "両端揃え"}, {0x40, "圧縮"},     {0x50, "逆配置"}};
        ByCode(kAligns, align, value);
        return 1;
    }
    case 70:
        // Without an alignment the attribute does not apply. The stored flag means suppression, so
        // it is inverted for the answer.
        if (align == 0)
            return 0;
        value = YesNo(!font->IsFbSuppress());
        return 1;
    case 71: value = YesNo(font->GetFontEraseline() != 0); return 1;
    default: return 0;
    }
}

// --- category 5: record ------------------------------------------------------------------

// The repeat attributes shared by records (77 to 82) and literals.
int CPDocAcImpl::GetRepeatData(int id, CString& value) {
    // GetPartsData calls this too, after mapping its own ids to 77 to 82, so a change here affects
    // literals as well as records.
    CMedItem* item = m_item;
    if (item->GetRepflag() == 0)
        return 0;
    unsigned count = item->GetRepcnt(), limit = item->GetReplim();
    bool down = item->GetRepdir() == 0;
    switch (id) {
    case 77: value = Number(count); return 1;
    case 78:
    case 79: {
        // Without a limit per row or column the split is undefined.
        if (limit == 0)
            return 0;
        // Rounds up, so a partly filled last line counts: 10 repeats with a limit of 4 give (10 +
        // 3) / 4 = 3 lines.
        unsigned lines = (count + limit - 1) / limit;
        bool across = id == 78;
        // Which number belongs to which id depends on the repeat direction. With 10 repeats and a
        // limit of 4, id 78 gives 3 and id 79 gives 4 when repeating down. When repeating to the
        // right they change places.
        value = Number(across == down ? lines : limit);
        return 1;
    }
    case 80: value = J(down ? "下" : "右"); return 1;
    case 81: value = Length(item->GetRepw()); return 1;
    case 82: value = Length(item->GetReph()); return 1;
    default: return 0;
    }
}

int CPDocAcImpl::GetRecordData(int id, CString& value) {
    CMedItem* item = m_item;
    switch (id) {
    case 72: {
        static const CodeText kTypes[] = {{0, "テキスト"}, {1, "数字"}, {2, "日本語"}, {0x10, "集団"}, {0x20, "形式なし"}};
        ByCode(kTypes, item->GetRectype(), value);
        return 1;
    }
    case 73: value = Number(item->GetLevel()); return 1;
    case 74: {
        CString members;
        CMedItemList& items = m_data->m_mng.GetItemList();
        int position = 0;
        for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
            CMedItem* member = items.GetNext(pos);
            // Counted before the test, so the number is the place in the whole item list and not
            // among the members. A record whose members are the third and seventh items gives "A
            // (3),C (7)".
            ++position;
            // Only direct children are listed; items inside a nested record belong to that
            // record's own list.
            if (member->GetParent() != item)
                continue;
            CString entry;
            entry.Format("%s (%d)", static_cast<const char*>(member->GetItemName()), position);
            if (!members.IsEmpty())
                members += ",";
            members += entry;
        }
        value = members;
        return 1;
    }
    case 75: value = item->GetParent() != nullptr ? item->GetParent()->GetItemName() : No(); return 1;
    case 76: value = YesNo(item->GetShareItem() != 0); return 1;
    case 83: {
        auto* rec = dynamic_cast<CMedItemRec*>(item);
        if (rec == nullptr || !rec->IsBody())
            return 0;
        // The body's start is the detail print start of the form's constants.
        const BYTE* c = reinterpret_cast<const BYTE*>(m_data->m_mng.GetMedConst());
        WORD start = Word(c, 388);
        value = Length(start);
        return 1;
    }
    // Ids 77 to 82 are answered there; any other id gives 0.
    default: return GetRepeatData(id, value);
    }
}

// --- category 6: edit format -------------------------------------------------------------

namespace {

// Chooses which group of ids GetEditData answers. Id 86, for instance, has a source of its own in
// each of the first three families.
enum class Family { None, Numeric, Date, Time, Postal };

Family FormatFamily(CMedItem* item, CItemFormat* format) {
    int kind = item->GetKind();
    // 0xFFFF stands for an item without a format part and matches none of the format tests. Date
    // and time items are recognised by kind alone, so the result can be Date even when format is
    // null; GetEditData returns before that can matter.
    WORD fmt = format != nullptr ? format->GetFmtkind() : 0xFFFF;
    if (kind == MEDKIND_NUM && fmt == 1) return Family::Numeric;
    if ((kind == MEDKIND_NUM && fmt == 2) || kind == MEDKIND_DATE) return Family::Date;
    if (kind == MEDKIND_TIME) return Family::Time;
    if ((kind == MEDKIND_ANK || kind == MEDKIND_MIX) && fmt == 8) return Family::Postal;
    return Family::None;
}

// The edit class's text; empty when the item has none.
CString EditClass(CMedItem* item, CItemFormat* format) {
    // Uses the same tests as FormatFamily, plus format 0 as 標準 and a split of the numeric format
    // into three classes. Keep the two functions in step.
    int kind = item->GetKind();
    WORD fmt = format != nullptr ? format->GetFmtkind() : 0xFFFF;
    if ((kind == MEDKIND_ANK || kind == MEDKIND_MIX) && fmt == 0) return J("標準");
    if ((kind == MEDKIND_ANK || kind == MEDKIND_MIX) && fmt == 8) return J("郵便");
    if (kind == MEDKIND_NUM && fmt == 1) {
        // fmt can be 1 only when format is not null, since a null one reads as 0xFFFF, so the
        // pointer can be used here.
        switch (GetNumFmt(format->GetEdatr())) {
        case 1: return J("数値");
        case 2: return J("通貨");
        case 3: return J("区切り");
        default: return CString();
        }
    }
    if ((kind == MEDKIND_NUM && fmt == 2) || kind == MEDKIND_DATE) return J("日付");
    if (kind == MEDKIND_TIME) return J("時刻");
    return CString();
}

CString OneChar(BYTE ch) {
    CString text;
    // A zero byte means no character is set and gives an empty text.
    if (ch != 0)
        text += static_cast<char>(ch);
    return text;
}

int NumericData(int id, CItemFormat* f, CString& value) {
    WORD a = f->GetEdatr();
    BYTE x = f->GetExtsepa();
    switch (id) {
    case 86: {
        // Removes bits 0x0100 and 0x0800, which ids 87 and 88 report by themselves, so one table
        // row covers every setting of them. For a = 0x1101 and x = 0x0A the search is for
        // attribute 0x1001 and separator 2.
        WORD attribute = a & ~0x0900;
        WORD separator = (a & 0x0001) ? static_cast<WORD>(x & 7) : 0xFFFF;
        // The table ends at a row whose lMsg is -1, and a null table ends the loop at once. If no
        // row fits, the attribute has no value.
        for (const nump_inf* row = GetNumTbl(static_cast<BYTE>(GetNumFmt(a))); row != nullptr && row->lMsg != -1; ++row)
            if (row->wEdatr == attribute && row->wSepa == separator) {
                value = MyLoadString(static_cast<UINT>(row->lMsg));
                return 1;
            }
        return 0;
    }
    case 87: value = YesNo(a & 0x0100); return 1;
    case 88:
        // Needs bit 0x1000 and neither 0x0040 nor 0x0008. Id 89 also refuses 0x0020, so with that
        // bit set this attribute can apply while the sign itself does not.
        if (!(a & 0x1000) || (a & 0x0048))
            return 0;
        value = YesNo(a & 0x0800);
        return 1;
    case 89: {
        if (!(a & 0x1000) || (a & 0x0068))
            return 0;
        static const CodeText kSigns[] = {{0, "-"}, {1, "△"}, {2, "▲"}};
        // Type 0xFF means the sign is the item's own text; the other types are codes for fixed
        // signs.
        if (f->GetSigntype() == 0xFF)
            value = f->GetSignchar();
        else
            ByCode(kSigns, f->GetSigntype(), value);
        return 1;
    }
    case 90:
        if (!(a & 0x1000))
            return 0;
        // The flag is tested first because colour 0 is a real colour (黒) and cannot stand for "no
        // colour".
        value = f->GetSigncolorflag() == 0 ? No() : ColorText(f->GetSigncolor());
        return 1;
    case 91:
        if (!(a & 0x0001))
            return 0;
        value = YesNo(!(x & 0x08));
        return 1;
    case 92:
        // Ids 92 and 93 show the same stored character. The attribute bits decide which applies:
        // any of 0x0400, 0x0004, 0x0002 and 0x0001 for this one, 0x2000 for the next.
        if (!(a & 0x0407))
            return 0;
        value = OneChar(f->GetEdchar());
        return 1;
    case 93:
        if (!(a & 0x2000))
            return 0;
        value = OneChar(f->GetEdchar());
        return 1;
    default: return 0;
    }
}

}  // namespace

int CPDocAcImpl::GetEditData(int id, CString& value) {
    auto* format = dynamic_cast<CItemFormat*>(m_item);
    // Ids 84 and 85 come before the null test on format because they can also have a value for
    // items without a format part, such as records in id 85.
    if (id == 84) {
        CString text = EditClass(m_item, format);
        if (text.IsEmpty())
            return 0;
        value = text;
        return 1;
    }
    if (id == 85) {
        if (m_item->GetKind() == MEDKIND_NUM && format != nullptr) {
            value = Number(format->GetUnder0());
            return 1;
        }
        auto* rec = dynamic_cast<CMedItemRec*>(m_item);
        if (rec == nullptr)
            return 0;
        value = Number(rec->GetDecimal());
        return 1;
    }
    if (format == nullptr)
        return 0;
    // Handled ahead of the families because it depends on the format kind and separator alone, not
    // on the kind of item.
    if (id == 96) {
        if (format->GetFmtkind() != 1 || format->GetExtsepa() != 0)
            return 0;
        value = YesNo(format->GetDotDeter() != 0);
        return 1;
    }
    switch (FormatFamily(m_item, format)) {
    case Family::Numeric: return NumericData(id, format, value);
    case Family::Date: {
        WORD d = format->GetDateatr();
        if (id == 86) value = format->GetDatedata();
        else if (id == 87) value = YesNo(d & 0x0100);
        else if (id == 94) value = YesNo(d & 0x8000);
        else return 0;
        return 1;
    }
    case Family::Time: {
        if (id == 86) value = format->GetTimedata();
        else if (id == 94) value = YesNo(format->GetTimeatr() & 0x8000);
        else return 0;
        return 1;
    }
    case Family::Postal:
        if (id != 95)
            return 0;
        value = J((format->GetPostatr() & 0x20) ? "ハイフン" : "空白");
        return 1;
    default: return 0;
    }
}

// --- category 7: text box ----------------------------------------------------------------

int CPDocAcImpl::GetTextData(int id, CString& value) {
    auto* text = dynamic_cast<CMedItemText*>(m_item);
    if (text == nullptr)
        return 0;
    switch (id) {
    // The font size is added to the gap between lines, so the value is the distance from one line
    // to the next. It uses a fixed unit code, unlike the margins below.
    case 97: value = UNITftostr(12, LPtoUNIT(12, static_cast<int>(text->GetLineSpace() + text->GetFontSize()))); return 1;
    case 98: value = Length(static_cast<int>(text->GetMargin(TEXTMARGIN_TOP))); return 1;
    case 99: value = Length(static_cast<int>(text->GetMargin(TEXTMARGIN_BOTTOM))); return 1;
    case 100: value = Length(static_cast<int>(text->GetMargin(TEXTMARGIN_LEFT))); return 1;
    case 101: value = Length(static_cast<int>(text->GetMargin(TEXTMARGIN_RIGHT))); return 1;
    case 102: value = J(text->IsRevBaseline() ? "上揃え" : "下揃え"); return 1;
    case 103: value = YesNo(text->IsWordWrap() != 0); return 1;
    default: return 0;
    }
}

// --- category 8: postal-code frame -------------------------------------------------------

int CPDocAcImpl::GetMediaData(int id, CString& value) {
    auto* zip = dynamic_cast<CMedItemSp*>(m_item);
    if (zip == nullptr)
        return 0;
    medZipExt ext{};
    zip->GetContent(ext);
    switch (id) {
    case 104: {
        static const CodeText kUsages[] = {{0, "はがき"}, {1, "長形４号"}, {2, "長形３号"}, {3, "その他"}, {4, "往復"}};
        // An unknown code makes the attribute fail here, unlike most of the tables above, whose
        // result is ignored.
        return ByCode(kUsages, zip->GetUsage(), value) ? 1 : 0;
    }
    case 105: {
        static const CodeText kPlaces[] = {{0, "縦"}, {0x40, "左"}, {0x80, "右"}};
        // Only the top two bits carry the place, so the lower ones are masked off. With both bits
        // set no row fits and there is no value.
        return ByCode(kPlaces, ext.bZipinf & 0xC0, value) ? 1 : 0;
    }
    case 106: value = Number(static_cast<short>(ext.wZippos)); return 1;
    default: return 0;
    }
}

// --- categories 9 to 13: literal, barcode, media, radio button, check box -----------------

int CPDocAcImpl::GetPartsData(int id, CString& value) {
    if (id == 107) {
        auto* format = dynamic_cast<CItemFormat*>(m_item);
        if (format == nullptr)
            return 0;
        value = format->GetLtrdata();
        return 1;
    }
    if (id >= 108 && id <= 113) {
        // Maps the literal ids to the record ids by position: 110 has index 2 and becomes 79.
        static const int kRecordIds[] = {77, 78, 79, 80, 81, 82};
        return GetRepeatData(kRecordIds[id - 108], value);
    }
    if (id >= 114 && id <= 123) {
        auto* bar = dynamic_cast<CMedItemBar*>(m_item);
        if (bar == nullptr)
            return 0;
        BYTE b = bar->GetBc(), f = bar->GetBcinf();
        // FIM codes are a kind of their own: they use a separate name table, report direction 0
        // and answer No to ids 116 to 118.
        bool fim = m_item->GetKind() == MEDKIND_BARFIM;
        bool qr = b == 0xD8 || b == 0xD9 || b == 0xDA;
        bool addonKind = b == 0xC2 || b == 0xC3 || b == 0xC5;
        switch (id) {
        case 114: {
            static const CodeText kFim[] = {{0xD5, "FIM A (U.S.Postal FIM)"}, {0xD6, "FIM B (U.S.Postal FIM)"},
                                            {0xD7, "FIM C (U.S.Postal FIM)"}};
            static const CodeText kBars[] = {
                {1, "NW7"}, {2, "Ｊ標準"}, {3, "Ｊ短縮"}, {4, "CODE"}, {5, "IND"}, {6, "INT"}, {9, "EAN128"},
                {0xC2, "UPC-A"}, {0xC3, "UPC-E"}, {0xC5, "EAN-13"}, {0xC6, "CODE128"}, {0xD1, "カスタマ"},
                {0xD2, "Delivery Point (U.S.Postnet)"}, {0xD3, "ZIP+4Code (U.S.Postnet)"},
                {0xD4, "5-Digit ZIP Code (U.S.Postnet)"}, {0xD8, "QR Code (モデル1)"}, {0xD9, "QR Code (モデル2)"}};
            if (fim)
                ByCode(kFim, b, value);
            else
                ByCode(kBars, b, value);
            return 1;
        }
        case 115: {
            static const CodeText kDirs[] = {{0, "0"}, {1, "90"}, {2, "180"}, {3, "270"}};
            if (fim)
                value = "0";
            else
                ByCode(kDirs, bar->GetBcdir(), value);
            return 1;
        }
        case 116:
        case 117:
        case 118: {
            if (fim) {
                value = No();
                return 1;
            }
            if (qr)
                return 0;
            // Id 116 reads bit 0x20 for type 0xD1 and bit 0x02 for the other types; ids 117 and
            // 118 use the same bit for each type.
            BYTE bit = id == 116 ? (b == 0xD1 ? 0x20 : 0x02) : id == 117 ? 0x04 : 0x01;
            value = YesNo(f & bit);
            return 1;
        }
        case 119:
            if (!addonKind)
                return 0;
            value = YesNo(bar->IsAddon() != 0);
            return 1;
        case 120: {
            if (!addonKind)
                return 0;
            CMedItemRec* addon = bar->GetAddonItem();
            // IsAddon is tested before the pointer, so a bar code without an add-on answers No
            // instead of failing.
            if (!bar->IsAddon())
                value = No();
            else if (addon == nullptr)
                return 0;  // the add-on item is missing
            else
                value = addon->GetItemName();
            return 1;
        }
        case 121: {
            if (!qr)
                return 0;
            static const CodeText kLevels[] = {{0, "7%"}, {1, "15%"}, {2, "25%"}, {3, "30%"}};
            ByCode(kLevels, bar->GetQRErrRevRat(), value);
            return 1;
        }
        case 122:
            if (!qr)
                return 0;
            value = Number(bar->GetQRDivision());
            return 1;
        case 123: {
            if (!qr)
                return 0;
            static const CodeText kDirs[] = {{0, "横"}, {1, "縦"}};
            ByCode(kDirs, bar->GetQRDirection(), value);
            return 1;
        }
        default: return 0;
        }
    }
    if (id == 124 || id == 125) {
        auto* media = dynamic_cast<CMedItemMedia*>(m_item);
        if (media == nullptr)
            return 0;
        value = YesNo(media->GetVsctrl() & (id == 124 ? 0x40 : 0x10));
        return 1;
    }
    if (id >= 126 && id <= 131) {
        auto* choice = dynamic_cast<CItemRC*>(m_item);
        if (choice == nullptr)
            return 0;
        // Two runs of three ids share one order: 126 and 129 give the caption, 127 and 130 the
        // selected text, 128 and 131 the unselected text.
        int which = (id - 126) % 3;
        value = which == 0 ? choice->GetCaption() : which == 1 ? choice->GetSelectInfo() : choice->GetNoSelectInfo();
        return 1;
    }
    return 0;
}

// --- category 14: operand ----------------------------------------------------------------

int CPDocAcImpl::GetOperandData(int id, CString& value) {
    // Items inside a record have no operand; the lookup is made for top-level items by name.
    if (id != 132 || m_item->GetParent() != nullptr)
        return 0;
    CString operand;
    if (QivAttrInfoOperand(m_attrInfo, m_item->GetItemName(), operand) != 1)
        return 0;
    value = operand;
    return 1;
}

// --- category 15: partition --------------------------------------------------------------

int CPDocAcImpl::GetPartitionData(int id, CString& value) {
    // IsValidAttr has made sure that m_group is set, looking it up from the item if needed.
    CMedGroup* group = m_group;
    switch (id) {
    case 42: value = group->GetName(); return 1;
    case 43: value = J(group->GetKind() == 0 ? "固定" : "浮動"); return 1;
    case 44:
        // A position in the page exists only for the fixed kind, so a floating partition has no
        // value here.
        if (group->GetKind() != 0)
            return 0;
        value = Length(group->GetPosInPage());
        return 1;
    case 45: value = Length(static_cast<int>(group->GetHeight())); return 1;
    case 46: value = Number(group->GetBeforPrint()); return 1;
    case 47:
        // Control 1 is a page break; any other setting is shown as a number of lines to feed.
        if (group->GetAfterControl() == 1)
            value = J("改ページ");
        else
            value.Format(J("改行数：%d"), static_cast<int>(group->GetAfterPrint()));
        return 1;
    case 48: {
        CString members;
        int position = 0;
        CTypedPtrList<CPtrList, CMedItem*>& items = group->GetItemList();
        for (POSITION pos = items.GetHeadPosition(); pos != nullptr;) {
            CMedItem* item = items.GetNext(pos);
            CString entry;
            // The position counts within the partition, unlike the form-wide number in a record's
            // member list. Two items give "  1 : A,  2 : B".
            entry.Format("%3d : %s", ++position, static_cast<const char*>(item->GetItemName()));
            if (!members.IsEmpty())
                members += ",";
            members += entry;
        }
        // An empty partition shows the "none" mark, whereas a record without members gives an
        // empty text.
        value = members.IsEmpty() ? No() : members;
        return 1;
    }
    default: return 0;
    }
}
