// The options record and its profile section.
#include "kladeoptions.h"

#include "cmnmessage.h"
#include "plat/gdi.h"
#include "optsheet.h"
#include "plat/profile.h"

namespace {

// Load and Save both work in this one section, so an entry is found again only while its name is
// spelled the same in the two methods.
const char kSection[] = "Options\\General";

// GetProfileInt hands back an unsigned value. The cast restores the sign, so a stored -1 arrives
// as -1 and the "< 0" tests in Load can catch it.
int ReadInt(CWinApp* app, const char* entry, int fallback) {
    return static_cast<int>(app->GetProfileInt(kSection, entry, fallback));
}

}  // namespace

// Strings 387 and 388 are also the fallbacks in Load, so a fresh record and one loaded from an
// empty section name the same fonts.
CKladeOptions::CKladeOptions()
    : FieldColor(GetSysColor(COLOR_WINDOW)), FontJP(MyLoadString(388)), Font(MyLoadString(387)) {}

// A missing entry takes its fallback, and most range-checked entries return to that default when
// they are out of range. SaveStyle is the exception: a value other than 0 or 1 ends the load with
// FALSE, when EditMaskMode and OvdOffset are already replaced and all later members still hold
// their old values.
BOOL CKladeOptions::Load(CWinApp* app) {
    EditMaskMode = app->GetProfileString(kSection, "EditMaskMode", "BOOO");
    // A short string is replaced as a whole, not padded, so at least four characters are present
    // afterwards. A longer one is kept uncut.
    if (EditMaskMode.GetLength() < 4) EditMaskMode = "BOOO";
    OvdOffset = ReadInt(app, "OvdOffset", 72);
    // Read into a local first, so a rejected value never reaches the member.
    int saveStyle = ReadInt(app, "SaveStyle", 1);
    if (saveStyle != 0 && saveStyle != 1) return FALSE;
    SaveStyle = saveStyle;
    SucceedAttribute = ReadInt(app, "SucceedAttribute", 0);
    UseFieldColor = ReadInt(app, "UseFieldColor", 0);
    FieldColor = static_cast<COLORREF>(ReadInt(app, "FieldColor", 0x7FFFFFFF));
    UndoCount = ReadInt(app, "UndoCount", 10);
    // Both limits are allowed. A value outside them is not clamped: 257 becomes 10, not 256.
    if (UndoCount < 0 || UndoCount > 256) UndoCount = 10;
    MRUCount = ReadInt(app, "MRUCount", 5);
    if (MRUCount < 0 || MRUCount > 9) MRUCount = 5;
    ResizeHandle = ReadInt(app, "ResizeHandle", 6);
    // EditOptions has a choice for just these three sizes.
    if (ResizeHandle != 4 && ResizeHandle != 6 && ResizeHandle != 8) ResizeHandle = 6;
    RoundCorner = ReadInt(app, "RoundCorner", 72);
    if (RoundCorner < 0) RoundCorner = 72;
    Font = app->GetProfileString(kSection, "Font", MyLoadString(387));
    FontJP = app->GetProfileString(kSection, "FontJP", MyLoadString(388));
    MedChangeColorCheck = ReadInt(app, "MedChangeColorCheck", 0);
    MedChangeColor = static_cast<COLORREF>(ReadInt(app, "MedChangeColor", 0));
    OvdChangeColorCheck = ReadInt(app, "OvdChangeColorCheck", 1);
    // A COLORREF keeps blue in its third byte, so this fallback is pure blue, not red.
    OvdChangeColor = static_cast<COLORREF>(ReadInt(app, "OvdChangeColor", 0xFF0000));
    NoAdjust = ReadInt(app, "NoAdjust", 0) != 0 ? 1 : 0;
    // The mask comes before the range check, so only the low byte counts: 257 is taken as 1, while
    // -1 becomes 255 and then 0.
    OvdTarget = static_cast<BYTE>(ReadInt(app, "OvdTarget", 0) & 0xFF);
    if (OvdTarget > 3) OvdTarget = 0;
    IsBaseBottom = ReadInt(app, "IsBaseBottom", 0);
    IsFitPrint = ReadInt(app, "IsFitPrint", 1);
    IsPrintScale = ReadInt(app, "IsPrintScale", 1);
    IsPrintGrid = ReadInt(app, "IsPrintGrid", 0);
    UpSpace = ReadInt(app, "UpSpace", 0);
    LeftSpace = ReadInt(app, "LeftSpace", 0);
    return TRUE;
}

// The first failed write ends the method with FALSE. Entries written before it stay in the
// profile, as nothing is rolled back.
BOOL CKladeOptions::Save(CWinApp* app) const {
    if (!app->WriteProfileInt(kSection, "SaveStyle", SaveStyle) || SaveStyle == 0) return FALSE;
    const struct {
        const char* entry;
        int value;
    } ints[] = {
        {"SucceedAttribute", SucceedAttribute},
        {"UseFieldColor", UseFieldColor},
        {"FieldColor", static_cast<int>(FieldColor)},
        {"UndoCount", UndoCount},
        {"MRUCount", MRUCount},
        {"ResizeHandle", ResizeHandle},
        {"RoundCorner", RoundCorner},
    };
    for (const auto& e : ints)
        if (!app->WriteProfileInt(kSection, e.entry, e.value)) return FALSE;
    if (!app->WriteProfileString(kSection, "Font", Font) || !app->WriteProfileString(kSection, "FontJP", FontJP))
        return FALSE;
    // These entries follow the fonts in the same order in which Load reads them. None of them is
    // written if a font could not be.
    const struct {
        const char* entry;
        int value;
    } rest[] = {
        {"MedChangeColorCheck", MedChangeColorCheck},
        {"MedChangeColor", static_cast<int>(MedChangeColor)},
        {"OvdChangeColorCheck", OvdChangeColorCheck},
        {"OvdChangeColor", static_cast<int>(OvdChangeColor)},
        {"NoAdjust", NoAdjust ? 1 : 0},
        {"OvdTarget", OvdTarget},
        {"IsBaseBottom", IsBaseBottom},
        {"IsFitPrint", IsFitPrint},
        {"IsPrintScale", IsPrintScale},
        {"IsPrintGrid", IsPrintGrid},
        {"UpSpace", UpSpace},
        {"LeftSpace", LeftSpace},
    };
    for (const auto& e : rest)
        if (!app->WriteProfileInt(kSection, e.entry, e.value)) return FALSE;
    return TRUE;
}

// Copies the record into the sheet's pages, runs the sheet and copies the edited values back on
// OK. The profile is not touched here, so a change lasts beyond the run only if Save follows.
BOOL CKladeOptions::EditOptions(BOOL bNoActiveDoc) {
    (void)bNoActiveDoc;
    CPpsOpt sheet(MyLoadString(372));
    CPpgOptAtr& atr = sheet.m_pageAtr;
    atr.m_nSaveStyle = SaveStyle;
    atr.m_nSucceed = SucceedAttribute;
    atr.m_nUndoCount = UndoCount;
    atr.m_nMRUCount = MRUCount;
    CPpgOptView& view = sheet.m_pageView;
    view.m_nMedCheck = MedChangeColorCheck;
    view.m_crMed = MedChangeColor;
    view.m_nOvdCheck = OvdChangeColorCheck;
    view.m_crOvd = OvdChangeColor;
    // The page holds a choice, not a size: 4 gives 0, 8 gives 2, and 6 or anything else gives 1.
    // The line that reads m_nHandle back must stay the exact inverse.
    view.m_nHandle = ResizeHandle == 4 ? 0 : ResizeHandle == 8 ? 2 : 1;
    view.m_nUseField = UseFieldColor;
    view.m_crField = UseFieldColor ? FieldColor : GetSysColor(COLOR_WINDOW);
    view.m_nBaseBottom = IsBaseBottom;
    view.m_nGridUnit = GridUnit;
    view.m_nRoundCorner = RoundCorner;
    view.m_strFontJP = FontJP;
    view.m_strFont = Font;
    // The pages that are not shown still hold the record's values.
    sheet.m_pageCode.m_nNoAdjust = NoAdjust;
    sheet.m_pageOvd.m_nOvdTarget = OvdTarget;
    CPpgOptPrint& print = sheet.m_pagePrint;
    print.m_nFitPrint = IsFitPrint;
    print.m_nPrintScale = IsPrintScale;
    print.m_nPrintGrid = IsPrintGrid;
    print.m_nUnit = GridUnit;
    print.m_nUpSpace = UpSpace;
    print.m_nLeftSpace = LeftSpace;
    // No member has been changed up to here, so leaving the sheet in another way keeps the record
    // as it was.
    if (sheet.DoModal() != IDOK) return FALSE;
    // Only the attribute and view pages are read back. The values given to the code, overlay and
    // print pages do not return to the record.
    SaveStyle = atr.m_nSaveStyle;
    SucceedAttribute = atr.m_nSucceed;
    UndoCount = atr.m_nUndoCount;
    MRUCount = atr.m_nMRUCount;
    UseFieldColor = view.m_nUseField;
    FieldColor = view.m_crField;
    MedChangeColorCheck = view.m_nMedCheck;
    MedChangeColor = view.m_crMed;
    OvdChangeColorCheck = view.m_nOvdCheck;
    OvdChangeColor = view.m_crOvd;
    IsBaseBottom = view.m_nBaseBottom;
    ResizeHandle = view.m_nHandle == 0 ? 4 : view.m_nHandle == 2 ? 8 : 6;
    RoundCorner = view.m_nRoundCorner;
    FontJP = view.m_strFontJP;
    Font = view.m_strFont;
    return TRUE;
}
