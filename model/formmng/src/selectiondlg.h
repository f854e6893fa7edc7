// What the attribute dialogs of the form item manager and of the overlay
// manager share: the context texts are measured on, the group rule that
// turns a selection into the units a change is accepted or refused by, and
// the way a graphic's line, shading and rounding go into a property data and
// come back after the sheet's changes were mixed in.
#pragma once

#include <cstdlib>

#include "cmndraw.h"
#include "itemgroup.h"
#include "mnggroupitem.h"
#include "ovdellipse.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "plat/dc.h"
#include "plat/print.h"
#include "plat/winapp.h"
#include "plat/wnd.h"
#include "propertydataovd.h"
#include "registrydata.h"

namespace seldlg {

// The context a font change is measured on: the default printer's, mapped
// to 720 units per inch as printing maps it, so that the check breaks lines
// as the print will; without a default printer the main window's screen
// context (none in a run without windows). Given back when the object goes,
// or earlier through Release.
class CMeasureDC {
public:
    CMeasureDC() {
        if (OpenPrinter()) return;
        m_window = AfxGetMainWnd();
        if (m_window != nullptr) m_dc = m_window->GetDC();
    }
    ~CMeasureDC() { Release(); }
    CMeasureDC(const CMeasureDC&) = delete;
    CMeasureDC& operator=(const CMeasureDC&) = delete;

    CDC* Get() const { return m_dc; }
    bool IsPrinter() const { return m_dc == &m_printer; }

    void Release() {
        if (m_dc == &m_printer)
            m_printer.DeleteDC();
        else if (m_dc != nullptr && m_window != nullptr)
            m_window->ReleaseDC(m_dc);
        m_dc = nullptr;
        m_window = nullptr;
    }

private:
    bool OpenPrinter() {
        // The defaults stay the application's: the dialog only borrows them
        // to name the printer and its settings.
        CPrintDialog printer(FALSE);
        if (!plat::gdi::GetPrinterDeviceDefaults(&printer.m_pd)) return false;
        HDC hdc = printer.CreatePrinterDC();
        if (hdc == nullptr) return false;
        if (!m_printer.Attach(hdc)) {
            ::DeleteDC(hdc);
            return false;
        }
        SetDrawPrintDC(hdc, 100, 100, 720);
        m_dc = &m_printer;
        return true;
    }

    CDC m_printer;
    CWnd* m_window = nullptr;
    CDC* m_dc = nullptr;
};

// --- the group rule -----------------------------------------------------------------------

// What one selected entry stands for: itself outside groups; when it is the
// base item of its group, every member of the group's root; nothing for the
// group's other members, which their base item brings.
inline void UnitOf(const CMngGroupItem& groups, CMedItem* entry, CMngGroupItem::MedList& unit) {
    CMedItemGrp* root = groups.GetRootGroup(entry);
    if (root == nullptr)
        unit.AddTail(entry);
    else if (root->GetBaseItem() == entry)
        groups.Expand(root, &unit);
}

inline void UnitOf(const CMngGroupItem& groups, COvdItem* entry, CMngGroupItem::OvdList& unit) {
    COvdItemGrp* root = groups.GetRootGroup(entry);
    if (root == nullptr)
        unit.AddTail(entry);
    else if (root->GetBaseItem() == entry)
        groups.Expand(root, &unit);
}

// --- graphics -------------------------------------------------------------------------------

// A line, rectangle or ellipse that is not locked: what the drawing-object
// sheet changes. Null for anything else.
inline COvdItemGraph* GraphTarget(COvdItem* item) {
    if (item == nullptr || item->GetLockMode() != 0 || item->GetCelKind() != OVD_CEL_FIGURE) return nullptr;
    const int kind = item->GetKind();
    if (kind != OVD_KIND_LINE && kind != OVD_KIND_RECT && kind != OVD_KIND_ELLIPSE) return nullptr;
    return dynamic_cast<COvdItemGraph*>(item);
}

// A line whose end differs from its start in both directions.
inline bool IsSlanted(COvdItemGraph* graph) {
    if (graph->GetKind() != OVD_KIND_LINE) return false;
    const CPoint s = graph->GetItmStrPos(), e = graph->GetItmEndPos();
    return s.x != e.x && s.y != e.y;
}

// The graphic's values the sheet's changes are mixed into: kind, base and
// line attributes, the shading of a rectangle or ellipse, the sub-kind and
// corner rounding of a rectangle. The unit is set last: the rounding
// setters compare at the display unit, and a fresh data at no unit takes the
// graphic's own radii exactly.
inline void FillGraphData(CPropertyDataOvd& work, COvdItemGraph* graph, int unit, unsigned char ovdType) {
    work.SetKind(graph->GetKind());
    work.CItemBaseOvd::CopyItem(graph, 0);
    work.CItemBorder::CopyItem(graph);
    if (auto* rect = dynamic_cast<COvdItemRect*>(graph)) {
        work.CItemHatch::CopyItem(rect);
        work.SetSubKind(rect->GetSubKind());
        work.SetLupRound(rect->GetLupRound());
        work.SetLdownRound(rect->GetLdownRound());
        work.SetRupRound(rect->GetRupRound());
        work.SetRdownRound(rect->GetRdownRound());
    } else if (auto* ellipse = dynamic_cast<COvdItemEllipse*>(graph)) {
        work.CItemHatch::CopyItem(ellipse);
    }
    work.SetOvdType(ovdType);
    work.SetUnit(unit);
}

// Applies the sheet's changes to one graphic. A wave line (line kind 12)
// is drawn straight only: a slanted line is straightened along its longer
// extent, and a graphic that is not a line keeps the line kind it had.
inline void ApplyGraph(CPropertyDataOvd& dialog, COvdItemGraph* graph, int unit, unsigned char ovdType) {
    CPropertyDataOvd work;
    FillGraphData(work, graph, unit, ovdType);
    const unsigned char lineKind = graph->GetLineKind();
    const bool wave = dialog.GetLineKind() == OVD_LINEKIND_WAVE;
    if (wave && IsSlanted(graph)) {
        const CPoint s = graph->GetItmStrPos();
        CPoint e = graph->GetItmEndPos();
        if (std::abs(e.x - s.x) >= std::abs(e.y - s.y))
            e.y = s.y;
        else
            e.x = s.x;
        // Exactly, not at the display unit's precision.
        work.CItemBaseOvd::SetItmEndPos(e);
    }
    dialog.DataMix(&work);
    graph->CItemBaseOvd::CopyItem(&work, 0);
    graph->CItemBorder::CopyItem(&work);
    if (auto* rect = dynamic_cast<COvdItemRect*>(graph)) {
        rect->CItemHatch::CopyItem(&work);
        rect->SetLupRound(work.GetLupRound());
        rect->SetLdownRound(work.GetLdownRound());
        rect->SetRupRound(work.GetRupRound());
        rect->SetRdownRound(work.GetRdownRound());
    } else if (auto* ellipse = dynamic_cast<COvdItemEllipse*>(graph)) {
        ellipse->CItemHatch::CopyItem(&work);
    }
    if (wave && graph->GetKind() != OVD_KIND_LINE) graph->SetLineKind(lineKind);
}

// The stored dash pattern the drawing-object sheet starts from: "Style
// Count" and the six 16-bit values (low byte first) of "Style Pattern" under
// the section. The native overlay keeps them as its style, the printer
// overlay family as four segment lengths. Keys the store lacks leave the
// data as it is.
inline void ApplyStylePreset(CPropertyDataOvd& dialog, CRegistryData* store, const CString& section,
                             unsigned char ovdType) {
    if (store == nullptr) return;
    const CString prefix = section + "\\";
    unsigned short count = 0;
    if (store->GetData(prefix + "Style Count", count)) dialog.SetStyleCount(count);
    unsigned char bytes[2 * OVD_STYLE_MAX] = {};
    if (!store->GetData(prefix + "Style Pattern", bytes, static_cast<int>(sizeof bytes))) return;
    unsigned short values[OVD_STYLE_MAX];
    for (int i = 0; i < OVD_STYLE_MAX; ++i)
        values[i] = static_cast<unsigned short>(bytes[2 * i] | bytes[2 * i + 1] << 8);
    if (ovdType == 0)
        dialog.CItemBorder::SetStyle(values, dialog.GetStyleCount());
    else
        dialog.SetStyleLeng(values[0], values[1], values[2], values[3]);
}

// Deletes the objects of a list of copies and empties it.
template <class List>
void DeleteAll(List& list) {
    while (!list.IsEmpty()) delete list.RemoveHead();
}

}  // namespace seldlg
