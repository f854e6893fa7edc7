// Initial values of form items: which key of which section feeds which
// attribute of a form item or of the item property data, and with which
// value type (the type fixes the widening on storing and the truncation on
// reading).
#include <vector>

#include "initvalues.h"
#include "itembase.h"
#include "itemed.h"
#include "itemlimits.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "meditem.h"
#include "medtext.h"
#include "propertydata.h"
#include "registrydata.h"

namespace {

using initvalues::Move;
using initvalues::MoveStyle;

// Groups the two kinds that share a caption and selection pair. CopyMedItem gives them fixed
// spacing and CopyPpData withholds more font keys for them, so a kind added here gets both
// treatments.
bool IsChoiceKind(int kind) { return kind == MEDKIND_RADIO || kind == MEDKIND_CHECK; }

// A new radio button joins the group named by the default radio group name.
void ApplyRadioGroup(CRegistryData& reg, CMedItem* item) {
    CString group;
    // The cast gives null for an object of another class, and the store is then not read at all.
    // The entry is spelled "RdioGroup" here and in kFieldNames; both must keep that spelling or
    // the stored name no longer reaches new buttons.
    CMedItemRadio* radio = dynamic_cast<CMedItemRadio*>(item);
    if (radio != nullptr && reg.GetData(RegKey(REGSEC_FIELDNAME, "RdioGroup"), group))
        radio->SetRadioGroup(group);
}

}  // namespace

// Moves the item colour one way or the other: a non-zero direction reads the store into the
// object, zero writes the object to the store. CopyPpData calls it; CopyMedItem reads the same key
// itself, through the same qualified setter.
void CRegistryData::CopyItemBase(CItemBase* base, int direction) {
    if (base == nullptr) return;
    const CString key = RegKey(REGSEC_FONT, "Color");
    // The base class's own setter: an override (the property data marks its
    // change flags) must not run for an initial value.
    Move<unsigned char, int>(
        *this, key, direction, [&] { return base->GetItemColor(); },
        [&](unsigned char v) { base->CItemBase::SetItemColor(v); });
}

// Each attribute moves under its own key, so on reading a missing key leaves that one attribute as
// it was and the rest still load. On storing every key below is written whatever the item kind,
// which is why CopyPpData remembers and restores the keys a kind must not change. A key added here
// may need the same care there.
void CRegistryData::CopyItemFont(CItemFont* font, int direction) {
    if (font == nullptr) return;
    const int d = direction;
    Move<CString>(
        *this, RegKey(REGSEC_FONT, "Font 1"), d, [&] { return font->GetFontName(); },
        [&](CString v) { font->SetFontName(v); });
    Move<CString>(
        *this, RegKey(REGSEC_FONT, "Font 2"), d, [&] { return font->GetFontName2(); },
        [&](CString v) { font->SetFontName2(v); });

    // Four attributes share one byte. Storing with 0x99 already in the store and only bold and
    // underline set clears the four bits to 0x90, then adds 0x02 and 0x04 to give 0x96. On reading
    // all four setters run, so a clear bit switches its attribute off.
    MoveStyle<CItemFont>(
        *this, RegKey(REGSEC_FONT, "Style"), d, font,
        {{initvalues::kStyleBold, &CItemFont::GetFontBold, &CItemFont::SetFontBold},
         {initvalues::kStyleItalic, &CItemFont::GetFontItalic, &CItemFont::SetFontItalic},
         {initvalues::kStyleUnderline, &CItemFont::GetFontUnderline, &CItemFont::SetFontUnderline},
         {initvalues::kStyleErase, &CItemFont::GetFontEraseline, &CItemFont::SetFontEraseline}});

    Move<unsigned short>(
        *this, RegKey(REGSEC_FONT, "Size"), d, [&] { return font->GetFontSize(); },
        [&](unsigned short v) { font->SetFontSize(v); });
    Move<unsigned char>(
        *this, RegKey(REGSEC_FONT, "X-Scale"), d, [&] { return font->GetXScal(); },
        [&](unsigned char v) { font->SetXScal(v); });
    // The spacing counts tenths of a character per inch: 100 stands for 10, as in the fixed values
    // CopyMedItem sets for radio buttons and check boxes.
    Move<unsigned short>(
        *this, RegKey(REGSEC_FONT, "CPI 1"), d, [&] { return font->GetCharSpace(); },
        [&](unsigned short v) { font->SetCharSpace(v); });
    Move<unsigned short>(
        *this, RegKey(REGSEC_FONT, "CPI 2"), d, [&] { return font->GetCharSpace2(); },
        [&](unsigned short v) { font->SetCharSpace2(v); });
    // The two check flags travel apart from the spacing values, so a store holding one without the
    // other changes just that half of the pair.
    Move<int>(
        *this, RegKey(REGSEC_FONT, "CPI 1 Check"), d, [&] { return font->GetFontisspace(); },
        [&](int v) { font->SetFontisspace(v); });
    Move<int>(
        *this, RegKey(REGSEC_FONT, "CPI 2 Check"), d, [&] { return font->GetFontisspace2(); },
        [&](int v) { font->SetFontisspace2(v); });
    // Alignment and suppression sit in the layout section although they are font attributes here.
    // CopyMedItem overwrites both after this call for text boxes and for choice kinds.
    Move<unsigned char>(
        *this, RegKey(REGSEC_LAYOUT, "Layout"), d, [&] { return font->GetAlignment(); },
        [&](unsigned char v) { font->SetAlignment(v); });
    Move<int>(
        *this, RegKey(REGSEC_LAYOUT, "Prohibition of Suppress"), d, [&] { return font->IsFbSuppress(); },
        [&](int v) { font->SetFbSuppress(v); });
}

// The groups argument is a bit mask, and each set bit copies one independent block of keys; a mask
// of 0 touches neither store nor object. CopyMedItem passes the mask of the item's kind,
// CopyPpData passes all groups.
void CRegistryData::CopyItemFormat(CItemFormat* format, int direction, unsigned short groups) {
    if (format == nullptr) return;
    const int d = direction;
    CItemFormat* f = format;
    if (groups & REGFMT_LITERAL) {
        Move<CString>(
            *this, RegKey(REGSEC_STRING, "Static"), d, [&] { return f->GetLtrdata(); },
            [&](CString v) { f->SetLtrdata(v); });
        // Written as 16 bits, read back as the low 8.
        Move<unsigned char, unsigned short>(
            *this, RegKey(REGSEC_STRING, "Static Attribute"), d, [&] { return f->GetLtratr(); },
            [&](unsigned char v) { f->SetLtratr(v); });
    }
    // The picture text and its attribute move under the same bit, so a caller cannot ask for one
    // without the other. This block also serves numeric items, whose mask includes the date bit.
    if (groups & REGFMT_DATE) {
        Move<CString>(
            *this, RegKey(REGSEC_STRING, "Date"), d, [&] { return f->GetDatedata(); },
            [&](CString v) { f->SetDatedata(v); });
        Move<unsigned short>(
            *this, RegKey(REGSEC_STRING, "Date Attribute"), d, [&] { return f->GetDateatr(); },
            [&](unsigned short v) { f->SetDateatr(v); });
    }
    if (groups & REGFMT_TIME) {
        Move<CString>(
            *this, RegKey(REGSEC_STRING, "Time"), d, [&] { return f->GetTimedata(); },
            [&](CString v) { f->SetTimedata(v); });
        Move<unsigned short>(
            *this, RegKey(REGSEC_STRING, "Time Attribute"), d, [&] { return f->GetTimeatr(); },
            [&](unsigned short v) { f->SetTimeatr(v); });
    }
    if (groups & REGFMT_POSTAL) {
        Move<unsigned char>(
            *this, RegKey(REGSEC_STRING, "Post"), d, [&] { return f->GetPostatr(); },
            [&](unsigned char v) { f->SetPostatr(v); });
    }
    // Everything here lives in the number format section, unlike the groups above, which share the
    // string section. The type argument of each Move sets the width read and written, so changing
    // one changes what is exchanged with values already stored.
    if (groups & REGFMT_NUMERIC) {
        Move<unsigned short>(
            *this, RegKey(REGSEC_NUMFORMAT, "Attribute"), d, [&] { return f->GetEdatr(); },
            [&](unsigned short v) { f->SetEdatr(v); });
        Move<unsigned char>(
            *this, RegKey(REGSEC_NUMFORMAT, "Format Character"), d, [&] { return f->GetEdchar(); },
            [&](unsigned char v) { f->SetEdchar(v); });
        Move<unsigned char>(
            *this, RegKey(REGSEC_NUMFORMAT, "Decimal"), d, [&] { return f->GetUnder0(); },
            [&](unsigned char v) { f->SetUnder0(v); });
        Move<unsigned char>(
            *this, RegKey(REGSEC_NUMFORMAT, "Format"), d, [&] { return f->GetExtsepa(); },
            [&](unsigned char v) { f->SetExtsepa(v); });
        Move<unsigned char>(
            *this, RegKey(REGSEC_NUMFORMAT, "Sign Type"), d, [&] { return f->GetSigntype(); },
            [&](unsigned char v) { f->SetSigntype(v); });
        Move<CString>(
            *this, RegKey(REGSEC_NUMFORMAT, "Sign Char"), d, [&] { return f->GetSignchar(); },
            [&](CString v) { f->SetSignchar(v); });
        Move<int>(
            *this, RegKey(REGSEC_NUMFORMAT, "Sign Color Check"), d, [&] { return f->GetSigncolorflag(); },
            [&](int v) { f->SetSigncolorflag(v); });
        Move<unsigned char>(
            *this, RegKey(REGSEC_NUMFORMAT, "Sign Color"), d, [&] { return f->GetSigncolor(); },
            [&](unsigned char v) { f->SetSigncolor(v); });
        Move<int>(
            *this, RegKey(REGSEC_NUMFORMAT, "Dot Deter"), d, [&] { return f->GetDotDeter(); },
            [&](int v) { f->SetDotDeter(v); });
    }
}

// Radio buttons and check boxes reach this through the same CItemRC interface, so the kind has to
// tell which pair of entries applies.
void CRegistryData::CopyItemRC(CItemRC* choice, int direction, int kind) {
    if (choice == nullptr) return;
    const char* caption = nullptr;
    const char* select = nullptr;
    if (kind == MEDKIND_RADIO) {
        caption = "Radio Caption";
        select = "Radio SelectInfo";
    } else if (kind == MEDKIND_CHECK) {
        caption = "Check Caption";
        select = "Check SelectInfo";
    } else {
        // Leaving here for any other kind keeps the null entry names from reaching RegKey.
        return;
    }
    Move<CString>(
        *this, RegKey(REGSEC_RADIOCHECK, caption), direction, [&] { return choice->GetCaption(); },
        [&](CString v) { choice->SetCaption(v); });
    Move<CString>(
        *this, RegKey(REGSEC_RADIOCHECK, select), direction, [&] { return choice->GetSelectInfo(); },
        [&](CString v) { choice->SetSelectInfo(v); });
}

// --- a new form item -----------------------------------------------------------------------------

namespace {

// Maps an item kind to the mask CopyItemFormat takes. The literal bit is not among the results, so
// a new literal item gets its format kind in CopyMedItem but not the stored literal text.
unsigned short FormatGroupsOfKind(int kind) {
    switch (kind) {
    case MEDKIND_ANK:
    case MEDKIND_MIX: return REGFMT_POSTAL;
    case MEDKIND_DATE: return REGFMT_DATE;
    case MEDKIND_TIME: return REGFMT_TIME;
    // A numeric item takes two groups: its own number format and also the date picture with its
    // attribute, 0x-style bits joined in one mask.
    case MEDKIND_NUM: return REGFMT_NUMERIC | REGFMT_DATE;
    // The other kinds take no format keys: with 0 CopyItemFormat passes over every group.
    default: return 0;
    }
}

}  // namespace

// Fills a new item from the store and never writes to the store. Stored values go in first and the
// fixed values of the kind follow, so the order of the blocks matters: moved ahead of the copies,
// the resets for text boxes and choice kinds would be overwritten by the stored layout and
// spacing.
void CRegistryData::CopyMedItem(CObject* object) {
    // A null pointer and an object that is no form item both end as null here, and the call then
    // does nothing.
    CMedItem* item = dynamic_cast<CMedItem*>(object);
    if (item == nullptr) return;
    const int kind = item->GetKind();
    // The bundles are reached by cross-casts, so every kind that carries them
    // is served whatever its own class.
    CItemFont* font = dynamic_cast<CItemFont*>(item);
    // Either cast may give null for a kind without that bundle. The Copy functions return on null,
    // while the direct uses further down test the pointer themselves.
    CItemFormat* format = dynamic_cast<CItemFormat*>(item);

    // An OCR-B text takes no colour, font or format from the store, yet it still passes through
    // the text rules of the next block.
    if (item->IsText() && kind != MEDKIND_OCRB) {
        unsigned char color = 0;
        if (GetData(RegKey(REGSEC_FONT, "Color"), color)) item->CItemBase::SetItemColor(color);
        CopyItemFont(font, 1);
        CopyItemFormat(format, 1, FormatGroupsOfKind(kind));
    }

    if (item->IsText()) {
        CMedItemText* text = dynamic_cast<CMedItemText*>(item);
        // A text box starts with alignment and suppression at 0, replacing what CopyItemFont may
        // just have loaded from the layout section.
        if (item->IsTextBox()) {
            if (font != nullptr) {
                font->SetAlignment(0);
                font->SetFbSuppress(0);
            }
            // In a text box the alphanumeric and mixed kinds keep the word wrap they already have;
            // the other kinds have it switched off.
            if (text != nullptr && kind != MEDKIND_ANK && kind != MEDKIND_MIX) text->SetWordWrap(0);
        } else {
            // Outside a text box word wrap is off for every text kind.
            if (text != nullptr) text->SetWordWrap(0);
            if (IsChoiceKind(kind) && font != nullptr) {
                // 10 and 5 characters per inch, whatever the font section holds.
                font->SetAlignment(0);
                font->SetFbSuppress(0);
                font->SetFontisspace(0);
                font->SetFontisspace2(0);
                font->SetCharSpace(100);
                font->SetCharSpace2(50);
            }
        }
    }

    // The format kind follows the item kind for literals, dates and times. Other kinds keep the
    // format kind the object already holds.
    if (format != nullptr) {
        if (kind == MEDKIND_LTR)
            format->SetFmtkind(FMTKIND_LITERAL);
        else if (kind == MEDKIND_DATE)
            format->SetFmtkind(FMTKIND_DATE);
        else if (kind == MEDKIND_TIME)
            format->SetFmtkind(FMTKIND_TIME);
    }

    if (kind == MEDKIND_BAR) {
        if (CMedItemBar* bar = dynamic_cast<CMedItemBar*>(item)) {
            unsigned char v = 0;
            // The kind must be set before the length, because the length below is looked up from
            // the kind the object then has. Without a stored kind, the object's own kind decides.
            if (GetData(RegKey(REGSEC_BARCODE, "Kind"), v)) bar->SetBc(v);
            int length = GetBarLength(bar->GetBc());
            // A negative result means no length from the lookup, and 12 is used instead: -1 gives
            // 12, while 13 stays 13.
            bar->SetLength(static_cast<short>(length < 0 ? 12 : length));
            // The variable v is reused for each key, but a setter runs only after its own read
            // succeeded, so a value left from an earlier key is not passed on.
            if (GetData(RegKey(REGSEC_BARCODE, "BarCodeDirection"), v)) bar->SetBcdir(v);
            if (GetData(RegKey(REGSEC_BARCODE, "Attribute"), v)) bar->SetBcinf(v);
            // The two QR settings are taken whatever bar code kind was set above.
            if (GetData(RegKey(REGSEC_BARCODE, "QRCode Correct Ratio"), v)) bar->SetQRErrRevRat(v);
            if (GetData(RegKey(REGSEC_BARCODE, "QRCode Direction"), v)) bar->SetQRHand(v);
        }
    } else if (kind == MEDKIND_BARFIM) {
        if (CMedItemBar* bar = dynamic_cast<CMedItemBar*>(item)) {
            unsigned char v = 0;
            if (GetData(RegKey(REGSEC_BARFIM, "Kind"), v)) bar->SetBc(v);
            // This kind reads one key; its length, direction and attribute are fixed values and
            // ignore the bar code section.
            bar->SetLength(1);
            bar->SetBcdir(0);
            bar->SetBcinf(0);
        }
    } else if (IsChoiceKind(kind)) {
        // Caption and selection come from the entries of the item's own kind. The group name is a
        // separate step for radio buttons, since a check box belongs to no group here.
        CopyItemRC(dynamic_cast<CItemRC*>(item), 1, kind);
        if (kind == MEDKIND_RADIO) ApplyRadioGroup(*this, item);
    }
}

// --- the item property data ------------------------------------------------------------------------

namespace {

// Ties an entry of the field name section to the slot of the property data that holds the default
// name.
struct FieldName {
    const char* entry;
    CPropertyData::DefaultName name;
};

// CopyPpData walks this table in both directions, so one new row is both read and written. The
// entry texts are the stored key names: changing one cuts off the name already saved under it.
const FieldName kFieldNames[] = {
    {"Static", CPropertyData::NAME_STATIC},  {"Number", CPropertyData::NAME_NUM},
    {"Ank", CPropertyData::NAME_ANK},        {"OCR-B", CPropertyData::NAME_OCRB},
    {"Japan", CPropertyData::NAME_JAP},      {"Mix", CPropertyData::NAME_MIX},
    {"Bar Code", CPropertyData::NAME_BAR},   {"Built-in", CPropertyData::NAME_BUILT},
    {"Date", CPropertyData::NAME_DATE},      {"Time", CPropertyData::NAME_TIME},
    {"Filler", CPropertyData::NAME_FILLER},  {"Group", CPropertyData::NAME_GRP},
    {"Special", CPropertyData::NAME_SPC},    {"SpecialGroup", CPropertyData::NAME_SGP},
    {"Radio", CPropertyData::NAME_RADIO},    {"Check", CPropertyData::NAME_CHECK},
    {"RdioGroup", CPropertyData::NAME_RGRP},
};

}  // namespace

// Copies between the store and the property data. With all set, every section takes part;
// otherwise the kind of the data selects them. For example, a bar code alone skips the font part
// and moves only the bar code keys, and a single OCR-B item matches no section, so nothing is
// copied.
void CRegistryData::CopyPpData(CPropertyData* data, int direction, int all) {
    if (data == nullptr) return;
    const int d = direction;
    // With all groups no kind is known: the kind rules below see none.
    const int kind = all ? MEDKIND_NONE : data->GetKind();
    // The four kinds listed carry no font or format settings here. With all set the kind is not
    // asked.
    const bool fontGroup = all || !(kind == MEDKIND_MEDIA || kind == MEDKIND_BAR || kind == MEDKIND_OCRB ||
                                    kind == MEDKIND_BARFIM);

    if (fontGroup) {
        CopyItemBase(data, d);
        // Keys the kind does not use come out of the copy unchanged.
        std::vector<Snapshot> kept;
        // A snapshot has to be taken before CopyItemFont runs, as afterwards the store already
        // holds the new value. It matters when storing; on reading, CopyItemFont does not change
        // the store, and the object still receives these keys.
        auto keep = [&](int section, const char* entry) { kept.push_back(Remember(RegKey(section, entry))); };
        // Storing an alphanumeric item, for example, writes its second font and spacing like the
        // rest, and the snapshots then put the earlier values back, so the Japanese defaults
        // survive.
        if (kind == MEDKIND_ANK || kind == MEDKIND_NUM) {  // Latin only
            keep(REGSEC_FONT, "Font 2");
            keep(REGSEC_FONT, "CPI 2");
        } else if (kind == MEDKIND_JPN) {  // Japanese only
            keep(REGSEC_FONT, "Font 1");
            keep(REGSEC_FONT, "CPI 1");
        }
        // The text box test holds with all set too, whereas the choice test then sees no kind.
        // This keeps the alignment of a box from becoming the default for ordinary texts.
        if (data->IsTextBox() || IsChoiceKind(kind)) keep(REGSEC_LAYOUT, "Layout");
        // Choice kinds get fixed spacing in CopyMedItem. Keeping these four keys stops that
        // spacing from replacing the defaults of the other text kinds.
        if (IsChoiceKind(kind)) {
            keep(REGSEC_FONT, "CPI 1");
            keep(REGSEC_FONT, "CPI 2");
            keep(REGSEC_FONT, "CPI 1 Check");
            keep(REGSEC_FONT, "CPI 2 Check");
        }
        CopyItemFont(data, d);
        // Restoring must follow CopyItemFont directly or later, never before it. The format copy
        // after it uses other sections and does not touch the kept keys.
        for (const Snapshot& s : kept) Restore(s);
        // All format groups move here whatever the kind, unlike in CopyMedItem, which limits them
        // by kind.
        CopyItemFormat(data, d, REGFMT_ALL);
    }

    // Default names belong to no single kind, so a copy for one kind neither reads nor writes
    // them.
    if (all) {
        for (const FieldName& f : kFieldNames) {
            const CString key = RegKey(REGSEC_FIELDNAME, f.entry);
            if (d != 0) {
                CString v;
                // An absent entry skips just this row; the data keeps its name and the loop goes
                // on.
                if (!GetData(key, v)) continue;
                data->SetDefaultName(f.name, v);
                // The radio group name goes to two places on reading: the default name and the
                // current radio group. Storing takes it from the default name alone.
                if (f.name == CPropertyData::NAME_RGRP) data->SetRadioGroup(v);
            } else {
                SetData(key, data->GetDefaultName(f.name));
            }
        }
    }

    // Unlike CopyMedItem, this sets no length from the kind; the values move as they are.
    if (all || kind == MEDKIND_BAR) {
        Move<unsigned char>(
            *this, RegKey(REGSEC_BARCODE, "Kind"), d, [&] { return data->GetBc(); },
            [&](unsigned char v) { data->SetBc(v); });
        Move<unsigned char>(
            *this, RegKey(REGSEC_BARCODE, "Attribute"), d, [&] { return data->GetBcinf(); },
            [&](unsigned char v) { data->SetBcinf(v); });
        Move<unsigned char>(
            *this, RegKey(REGSEC_BARCODE, "BarCodeDirection"), d, [&] { return data->GetBcdir(); },
            [&](unsigned char v) { data->SetBcdir(v); });
        // Read as an int and narrowed to short for the object, written as a short.
        Move<int, short>(
            *this, RegKey(REGSEC_BARCODE, "Add Length"), d, [&] { return data->GetAddLen(); },
            [&](int v) { data->SetAddLen(static_cast<short>(v)); });
        Move<unsigned char>(
            *this, RegKey(REGSEC_BARCODE, "Add Record"), d, [&] { return data->GetAddRecType(); },
            [&](unsigned char v) { data->SetAddRecType(v); });
        Move<unsigned char>(
            *this, RegKey(REGSEC_BARCODE, "QRCode Correct Ratio"), d, [&] { return data->GetQRErrRevRat(); },
            [&](unsigned char v) { data->SetQRErrRevRat(v); });
        Move<unsigned char>(
            *this, RegKey(REGSEC_BARCODE, "QRCode Direction"), d, [&] { return data->GetQRDirection(); },
            [&](unsigned char v) { data->SetQRDirection(v); });
    }

    // The entry is called "Kind" as for bar codes, but section and attribute differ, so the two
    // kinds do not overwrite each other.
    if (all || kind == MEDKIND_BARFIM) {
        Move<unsigned char>(
            *this, RegKey(REGSEC_BARFIM, "Kind"), d, [&] { return data->GetBcFim(); },
            [&](unsigned char v) { data->SetBcFim(v); });
    }

    // The property data holds radio and check texts in separate attributes, so each pair has its
    // own copier in place of CopyItemRC, which serves objects with a single pair.
    auto radioPair = [&] {
        Move<CString>(
            *this, RegKey(REGSEC_RADIOCHECK, "Radio Caption"), d, [&] { return data->GetRCaption(); },
            [&](CString v) { data->SetRCaption(v); });
        Move<CString>(
            *this, RegKey(REGSEC_RADIOCHECK, "Radio SelectInfo"), d, [&] { return data->GetRSelectInfo(); },
            [&](CString v) { data->SetRSelectInfo(v); });
    };
    auto checkPair = [&] {
        Move<CString>(
            *this, RegKey(REGSEC_RADIOCHECK, "Check Caption"), d, [&] { return data->GetCCaption(); },
            [&](CString v) { data->SetCCaption(v); });
        Move<CString>(
            *this, RegKey(REGSEC_RADIOCHECK, "Check SelectInfo"), d, [&] { return data->GetCSelectInfo(); },
            [&](CString v) { data->SetCSelectInfo(v); });
    };
    // For a single kind just its own pair moves, so storing a radio button leaves the check box
    // texts in the store alone.
    if (all) {
        radioPair();
        checkPair();
    } else if (kind == MEDKIND_RADIO) {
        radioPair();
    } else if (kind == MEDKIND_CHECK) {
        checkPair();
    }
}
