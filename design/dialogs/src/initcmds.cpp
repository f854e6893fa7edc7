// The Tools > Initial values commands: each opens its sheet or dialog on
// temporary data filled from the store, with a temporary store of the
// built-in defaults behind the reset buttons, and writes the result back
// into the store only after OK.
#include <cstring>

#include "cmnmessage.h"
#include "cmnpaper.h"
#include "colorsheet.h"
#include "grid.h"
#include "initvalue.h"
#include "meddesinfo.h"
#include "medgroup.h"
#include "plat/collections.h"
#include "plat/dialog.h"
#include "ppsmeddes.h"
#include "propertydata.h"
#include "propertydataovd.h"
#include "sheetitemfld.h"
#include "sheetovdfld.h"

namespace {

// Every command here follows one path: load a working object from m_regInit, build a second store
// with SetDefault for the reset buttons, run the dialog, and write back only on acceptance. A
// command returns 1 when it has written to the store and 0 when nothing was changed. The direction
// flags differ between the helpers: CopyPpData and its overlay variants load with 1 and save with
// 0, whereas SetRegistry, ExchangeRegistry and the colour exchange load with 0 or FALSE and save
// with 1 or TRUE.
const int kOvdFloat = 1;  // CopyPpDataOvdGraph: the partition ruled-line sections
const int kAllSections = 1;
// The overlay sheet's initial-value modes.
const int kModeOvdText = 4;
const int kModeGraph = 5;
const int kModeFloatLine = 6;

}  // namespace

int CInitValue::OnInitItem() {
    CPropertyData data;
    CSheetItemFld sheet("", nullptr, 0);
    COLORREF colors[32];
    ExchangeItemColor(colors, FALSE);
    data.SetQov25(m_regInit.GetOvdType() != 0);
    data.SetMode(3);
    data.SetUnit(GetGridUnit());
    data.SetMaxColor(32);
    data.SetColortbl(colors);
    m_regInit.CopyPpData(&data, 1, kAllSections);

    CRegistryData defaults;
    SetDefault(&defaults);
    sheet.SetPropertyData(&data, &defaults);
    // Kept as an int because SetDefault writes this entry through the int overload. The check box
    // is on only for 128; the overlay entry of the same name is a byte and uses 1.
    int underline = 0;
    m_regInit.GetData("Initial Value\\MedConst\\UnderLine Type", underline);
    data.SetChkULine(underline == 128);
    if (sheet.DoModal() != IDOK) return 0;
    m_regInit.CopyPpData(&data, 0, kAllSections);
    return 1;
}

// The overlay property sheet in an initial-value mode: 4 overlay text and
// 5 figures (the overlay palette, the sections of the store's overlay type),
// 6 partition ruled lines and frames (the item palette, no overlay type).
int CInitValue::RunOvdSheet(int mode) {
    CPropertyDataOvd data;
    CSheetOvdFld sheet("", nullptr, 0);
    COLORREF colors[32];
    const bool floating = mode == kModeFloatLine;
    const unsigned char type = floating ? 0 : m_regInit.GetOvdType();
    if (floating) {
        ExchangeItemColor(colors, FALSE);
    } else {
        ExchangeOvdColor(colors, FALSE);
    }
    data.SetMode(mode);
    if (floating) data.SetFloat(TRUE);
    data.SetUnit(GetGridUnit());
    // A nonzero overlay type is limited to 16 colours, the number of fixed entries at the front of
    // the table; type 0 also gets the 16 that can be edited.
    data.SetMaxColor(type == 0 ? 32 : 16);
    if (!floating) data.SetOvdType(type);
    if (mode == kModeGraph) data.SetSubKind(0);
    data.SetColortbl(colors);
    // Loading and saving share this one choice of sections, so what the sheet was filled from is
    // also what gets written.
    auto copy = [&](int direction) {
        if (mode == kModeOvdText) {
            m_regInit.CopyPpDataOvdStr(&data, direction);
        } else {
            m_regInit.CopyPpDataOvdGraph(&data, floating ? kOvdFloat : 0, direction, kAllSections);
        }
    };
    copy(1);

    CRegistryData defaults;
    SetDefault(&defaults);
    // SetDefault fills both the plain and the QOV2-5 sections, so the temporary store is given the
    // same overlay type as the live one.
    if (!floating) defaults.SetOvdType(type);
    sheet.SetPropertyData(&data, &defaults);
    if (mode == kModeOvdText) {
        unsigned char underline = 0;
        m_regInit.GetData("Initial Value\\OvdConst\\UnderLine Type", underline);
        data.SetChkULine(underline == 1);
    }
    if (sheet.DoModal() != IDOK) return 0;
    copy(0);
    return 1;
}

int CInitValue::OnInitOvdString() { return RunOvdSheet(kModeOvdText); }

int CInitValue::OnInitGraph() { return RunOvdSheet(kModeGraph); }

int CInitValue::OnInitFloatLine() { return RunOvdSheet(kModeFloatLine); }

// Only entries 16 to 31 are edited; the 16 before them are the fixed palette and are never saved.
int CInitValue::RunColorSheet(UINT title, BOOL overlay) {
    CPpsColor sheet(MyLoadString(title), nullptr, 0);
    COLORREF colors[32];
    COLORREF initial[32];
    CRegistryData defaults;
    SetDefault(&defaults);
    if (overlay) {
        ExchangeOvdColor(colors, FALSE);
        ExchangeOvdColor(initial, FALSE, &defaults);
    } else {
        ExchangeItemColor(colors, FALSE);
        ExchangeItemColor(initial, FALSE, &defaults);
    }
    // The size of the sheet's table governs both copies. It may hold at most 16 entries, since
    // only that many remain in colors from this point.
    std::memcpy(sheet.m_colorTable, colors + 16, sizeof sheet.m_colorTable);
    sheet.SetInitColor(initial + 16);
    if (sheet.DoModal() != IDOK) return 0;
    std::memcpy(colors + 16, sheet.m_colorTable, sizeof sheet.m_colorTable);
    if (overlay) {
        ExchangeOvdColor(colors, TRUE);
    } else {
        ExchangeItemColor(colors, TRUE);
    }
    return 1;
}

int CInitValue::OnInitItemColor() { return RunColorSheet(369, FALSE); }

int CInitValue::OnInitOvdColor() { return RunColorSheet(370, TRUE); }

int CInitValue::OnInitGrid() {
    COLORREF colors[32];
    ExchangeItemColor(colors, FALSE);
    CGrid grid;
    grid.SetRegistry(&m_regInit, 0);
    CRegistryData defaults;
    SetDefault(&defaults);
    CGrid initial;
    initial.SetRegistry(&defaults, 0);
    // Cancelling leaves the edits in the local grid, which is dropped without touching the store.
    if (!grid.PropertyGrid(colors, 1, &initial)) return 0;
    grid.SetRegistry(&m_regInit, 1);
    return 1;
}

int CInitValue::OnInitPartition() {
    CMedGroup partition;
    partition.SetRegistry(&m_regInit, 0);
    CRegistryData defaults;
    SetDefault(&defaults);
    CMedGroup initial;
    initial.SetRegistry(&defaults, 0);
    initial.SetPartKind(0);

    // The stored height of the form is the upper limit for the partition, and INIT_MIN_PARTHEIGHT
    // the lower one; CInitValue::Load enforces the same minimum on values read from the profile.
    CSize paper(0, 0);
    m_regInit.GetData("Initial Value\\MedConst\\Size", paper);
    CStringList names(10);
    DWORD colors[32] = {};
    if (partition.PropertyDlg(colors, 0, &names, paper.cy, INIT_MIN_PARTHEIGHT, paper.cy, 0, GetGridUnit(), 1,
                              1, 1, 0, 1, &initial) != 1)
        return 0;
    partition.SetRegistry(&m_regInit, 1);
    return 1;
}

int CInitValue::OnInitMedDes() {
    CMedDesInfo info;
    CPpsMedDes sheet("", nullptr, 0);
    info.SetUnit(GetGridUnit());
    info.SetMode(3);
    info.SetOvdType(0);
    info.SetEnableResizePart(TRUE);
    info.SetHorzMargin(GetMargin(0));
    info.SetVertMargin(GetMargin(1));
    int start = 0;
    int height = 0;
    m_regInit.GetData("Initial Value\\Partition\\Start Position", start);
    m_regInit.GetData("Initial Value\\Partition\\Height", height);
    // The minimum is where the stored partition ends: with the defaults, start 0 plus height 1440
    // gives 1440.
    info.SetMinPartHeight(start + height);
    info.SetShortCodeFlag(FALSE);
    info.ExchangeRegistry(&m_regInit, FALSE);

    CRegistryData defaults;
    SetDefault(&defaults);
    // A sheet without its pages is not run.
    if (!sheet.SetMedPages(&info, &defaults)) return 0;
    if (sheet.DoModal() != IDOK) return 0;
    info.ExchangeRegistry(&m_regInit, TRUE);
    return 1;
}
