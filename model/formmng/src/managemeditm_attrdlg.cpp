// CManageMedItm: the attribute dialogs over the selection (the field font
// sheet of the selected text items, the drawing-object sheet of the selected
// partition graphics, the record sheet), the custom colours with their
// profile entries, and the font faces the form uses.
//
// The multi-object dialogs work in three steps. The sheet edits one property
// data whose change flags remember what the user touched. Every selected
// object is then tried on a property data of its own with those changes
// mixed in; only when all were tried, and the user agreed to leave out what
// cannot take the change, are the accepted objects copied and changed.
#include "managemeditm.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "cmnmessage.h"
#include "cmnsettings.h"
#include "colorsheet.h"
#include "itemsheet.h"
#include "laycheck.h"
#include "medrecord.h"
#include "medtext.h"
#include "plat/profile.h"
#include "propertydata.h"
#include "recsheet.h"
#include "selectiondlg.h"

namespace {

constexpr UINT kMsgNoMemory = 2;
constexpr UINT kMsgSlanted = 1017;
constexpr UINT kMsgTextNoFit = 4001;
constexpr UINT kMsgGraphRefused = 4004;
constexpr UINT kMsgTextBoxNoFit = 4006;
constexpr UINT kMsgNoGraph = 4011;
constexpr UINT kCustomColorCaption = 360;
constexpr int kColorCount = 32;
constexpr int kCustomFirst = 16;
constexpr int kCustomCount = 16;
constexpr int kCustomDefault = 0xFFFFFF;

// --- fonts of text items ------------------------------------------------------------------

// A text item the font sheet changes: not locked and not OCR-B (whose font
// is fixed). Null for anything else.
CMedItemText* FontTarget(CMedItem* item) {
    if (item->GetLockMode() != 0 || !item->IsText() || item->GetKind() == MEDKIND_OCRB) return nullptr;
    return dynamic_cast<CMedItemText*>(item);
}

// The item's values the font change works on: its base, record and font
// attributes, the text-box flag, the base-bottom flag (a one-line item keeps
// its text bottom when asked to) and, for a text box, its line pitch and
// margins. The unit comes last: the margin setters compare at the display
// unit, and a fresh data at no unit takes the item's own values exactly.
void FillFontData(CPropertyData& data, CMedItemText* text, int unit, int baseBottom) {
    const int textBox = text->IsTextBox();
    data.CItemBase::CopyItem(text, 0);
    data.CItemRecord::CopyItem(text, 0);
    data.CItemFont::CopyItem(text, 0);
    data.SetTextBox(textBox);
    data.SetItemBaseBottom(baseBottom == 1 && !textBox ? 1 : 0);
    if (textBox) {
        data.SetLineHeight(text->GetFontSize() + text->GetLineSpace());
        data.SetUpMargin(text->GetMargin(TEXTMARGIN_TOP));
        data.SetDownMargin(text->GetMargin(TEXTMARGIN_BOTTOM));
        data.SetLeftMargin(text->GetMargin(TEXTMARGIN_LEFT));
        data.SetRightMargin(text->GetMargin(TEXTMARGIN_RIGHT));
    }
    data.SetUnit(unit);
}

// The area a member's text may fill: its partition, from the partition's
// corner to the right edge of the edit area. Items stand relative to their
// partition, so the rectangle does too; an item outside every partition has
// the whole edit area.
CRect EditRectOf(CManageMedItm& mng, CMedItem* item) {
    const CSize edit = GetEditSize();
    CMedGroup* group = mng.SearchGroup(item);
    CRect part;
    if (group == nullptr || !mng.GetPartRect(group, part)) return CRect(0, 0, edit.cx, edit.cy);
    return CRect(0, 0, edit.cx - part.left, static_cast<int>(group->GetHeight()));
}

enum class FontFit { Fits, TextBoxFails, TextFails };

// Whether the member still holds its text with the sheet's changes: a text
// box by its lines and margins (at its present line pitch), any other text
// by its placement in its partition, repeats included.
FontFit TryFont(CManageMedItm& mng, CPropertyData& dialog, CMedItemText* text, int unit, int baseBottom,
                CDC* dc) {
    CPropertyData data;
    FillFontData(data, text, unit, baseBottom);
    dialog.DataMix(&data);
    if (text->IsTextBox()) return data.CheckRectItem() != 0 ? FontFit::TextBoxFails : FontFit::Fits;
    data.SetEditRect(EditRectOf(mng, text));
    CRepeatInfo info;
    info.AddInfo(0, 0, 0, 0, 0, 1, CString());
    text->GetParentRepInfo(info);
    data.SetCheckInfo(&info, 0);
    const int code = data.CheckArea(dc);
    const bool fails = code == STRLAY_OUT || code == STRLAY_RIGHT || code == STRLAY_BOTTOM;
    return fails ? FontFit::TextFails : FontFit::Fits;
}

// The questions of one run: each kind of failure is asked about once.
struct FontQuestions {
    bool askTextBox = true;
    bool askText = true;
};

// Asks about a failure the first time its kind is met; false when the user
// cancelled the whole change.
bool AcceptLeavingOut(CManageMedItm& mng, FontQuestions& questions, FontFit fit) {
    bool& ask = fit == FontFit::TextBoxFails ? questions.askTextBox : questions.askText;
    if (!ask) return true;
    ask = false;
    const UINT message = fit == FontFit::TextBoxFails ? kMsgTextBoxNoFit : kMsgTextNoFit;
    return mng.MngMessageBox(message, 0) != IDCANCEL;
}

// Applies the sheet's changes to one item: its font and base attributes
// come back from the mixed data. A text box keeps its line pitch; radio
// buttons and check boxes print in proportional spacing.
void ApplyFont(CPropertyData& dialog, CMedItemText* text, int unit, int baseBottom) {
    CPropertyData data;
    FillFontData(data, text, unit, baseBottom);
    const unsigned pitch = text->GetFontSize() + text->GetLineSpace();
    dialog.DataMix(&data);
    text->CItemFont::CopyItem(&data, 0);
    text->CItemBase::CopyItem(&data, 0);
    if (text->IsTextBox()) {
        const unsigned size = text->GetFontSize();
        text->SetLineSpace(pitch > size ? pitch - size : 0);
    }
    const int kind = text->GetKind();
    if (kind == MEDKIND_RADIO || kind == MEDKIND_CHECK) {
        text->SetFontisspace(0);
        text->SetCharSpace(100);
        text->SetFontisspace2(0);
        text->SetCharSpace2(50);
    }
}

// A copy of each item as it is; false (and no copy kept) when one could not
// be made, its message shown.
bool CopyItems(CManageMedItm& mng, CMedItemList& items, CMedItemList& copies) {
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* copy = mng.CreateCopyItem(items.GetNext(pos), 0);
        if (copy == nullptr) {
            seldlg::DeleteAll(copies);
            return false;
        }
        copies.AddTail(copy);
    }
    return true;
}

// --- partition graphics -----------------------------------------------------------------------

// A new graphic of the class of the original with all its attributes; null
// after message 2 when memory ran out.
COvdItemGraph* CopyGraph(CManageMedItm& mng, COvdItemGraph* graph) {
    COvdItemGraph* copy = nullptr;
    TRY {
        switch (graph->GetKind()) {
        case OVD_KIND_LINE: copy = new COvdItemLine; break;
        case OVD_KIND_RECT: copy = new COvdItemRect; break;
        default: copy = new COvdItemEllipse; break;
        }
    }
    CATCH(CMemoryException, e) { copy = nullptr; }
    END_CATCH
    if (copy == nullptr) {
        mng.MngMessageBox(kMsgNoMemory, 0);
        return nullptr;
    }
    copy->CopyItem(graph, 0);
    return copy;
}

bool CopyGraphs(CManageMedItm& mng, CGraphItemList& graphs, CGraphItemList& copies) {
    for (POSITION pos = graphs.GetHeadPosition(); pos;) {
        COvdItemGraph* copy = CopyGraph(mng, graphs.GetNext(pos));
        if (copy == nullptr) {
            seldlg::DeleteAll(copies);
            return false;
        }
        copies.AddTail(copy);
    }
    return true;
}

// What the graphics check found.
struct GraphCheck {
    CGraphItemList accepted;
    bool refused = false;
    bool slanted = false;
};

}  // namespace

// --- the field font sheet ------------------------------------------------------------------------

int CManageMedItm::FieldFontDlg(CMedItemList* changed, CMedItemList* before, int unit, int baseBottom,
                                int qov25) {
    if (changed == nullptr || before == nullptr) return 0;
    CPropertyData dialog;
    dialog.SetUnit(unit);
    dialog.SetMode(PROPMODE_MULTI);
    dialog.SetColortbl(m_medColor);
    dialog.SetMaxColor(kColorCount);
    dialog.SetQov25(qov25);
    dialog.SetChkULine(IsChkULine());
    {
        std::unique_ptr<qivitems::ItemSheet> sheet = qivitems::CreateItemSheet("", nullptr, 0);
        if (!sheet || sheet->SetPropertyData(&dialog, nullptr) == 0) return 0;
        if (sheet->DoModal() != IDOK) return 0;
    }

    CMedItemList accepted;
    {
        seldlg::CMeasureDC measure;
        FontQuestions questions;
        for (POSITION pos = m_selectItems.GetHeadPosition(); pos;) {
            CMedItemList objects;
            seldlg::UnitOf(m_mngGroup, m_selectItems.GetNext(pos), objects);
            CMedItemList members;
            bool refused = false;
            for (POSITION at = objects.GetHeadPosition(); at && !refused;) {
                CMedItemText* text = FontTarget(objects.GetNext(at));
                if (text == nullptr) continue;
                const FontFit fit = TryFont(*this, dialog, text, unit, baseBottom, measure.Get());
                if (fit == FontFit::Fits) {
                    members.AddTail(text);
                    continue;
                }
                if (!AcceptLeavingOut(*this, questions, fit)) return 0;
                refused = true;
            }
            if (!refused) accepted.AddTail(&members);
        }
    }

    CMedItemList copies;
    if (!CopyItems(*this, accepted, copies)) return 0;
    for (POSITION pos = accepted.GetHeadPosition(); pos;)
        ApplyFont(dialog, FontTarget(accepted.GetNext(pos)), unit, baseBottom);
    changed->AddTail(&accepted);
    before->AddTail(&copies);
    return 1;
}

// --- the drawing-object sheet ---------------------------------------------------------------------

int CManageMedItm::DrawObjectDlg(CGraphItemList* changed, CGraphItemList* before, int unit,
                                 CRegistryData* store) {
    if (changed == nullptr || before == nullptr) return 0;
    // The sheet works on a copy of the drawing colours for as long as it runs.
    COLORREF colors[kColorCount];
    std::copy(m_medColor, m_medColor + kColorCount, colors);
    CPropertyDataOvd dialog;
    dialog.SetUnit(unit);
    dialog.SetDefault();
    dialog.SetMode(OVD_MODE_GRAPHS);
    dialog.SetColortbl(colors);
    dialog.SetMaxColor(kColorCount);
    dialog.SetFloat(1);
    seldlg::ApplyStylePreset(dialog, store, GetSection(REGSEC_FLOAT_ATTR, 0), 0);
    if (qivitems::RunOvdSheet(&dialog, nullptr) != IDOK) return 0;

    GraphCheck check;
    const CSize edit = GetEditSize();
    for (POSITION pos = m_selectGraphs.GetHeadPosition(); pos;) {
        CMngGroupItem::OvdList objects;
        seldlg::UnitOf(m_mngGroup, m_selectGraphs.GetNext(pos), objects);
        CGraphItemList members;
        bool refused = false, slanted = false;
        for (POSITION at = objects.GetHeadPosition(); at && !refused;) {
            COvdItemGraph* graph = seldlg::GraphTarget(objects.GetNext(at));
            if (graph == nullptr) continue;
            CPropertyDataOvd work;
            seldlg::FillGraphData(work, graph, unit, 0);
            dialog.DataMix(&work);
            // A floating line stays inside its partition unless the form
            // lets it run over partitions.
            CRect area(0, 0, edit.cx, edit.cy);
            CMedGroup* group = SearchGroup(graph);
            if (!EnableFloatLineOverPart() && group != nullptr) area.bottom = static_cast<int>(group->GetHeight());
            work.SetCheckRect(area);
            if (work.CheckGrph() != 0) {
                refused = true;
                continue;
            }
            members.AddTail(graph);
            slanted = slanted || seldlg::IsSlanted(graph);
        }
        check.refused = check.refused || refused;
        if (refused) continue;
        check.accepted.AddTail(&members);
        check.slanted = check.slanted || slanted;
    }
    const bool wave = dialog.GetLineKind() == OVD_LINEKIND_WAVE;

    if (check.accepted.IsEmpty()) {
        MngMessageBox(kMsgNoGraph, 0);
        return 0;
    }
    if (check.refused && MngMessageBox(kMsgGraphRefused, 0) == IDCANCEL) return 0;
    if (wave && check.slanted && MngMessageBox(kMsgSlanted, 0) != IDOK) return 0;

    CGraphItemList copies;
    if (!CopyGraphs(*this, check.accepted, copies)) return 0;
    for (POSITION pos = check.accepted.GetHeadPosition(); pos;)
        seldlg::ApplyGraph(dialog, check.accepted.GetNext(pos), unit, 0);
    changed->AddTail(&check.accepted);
    before->AddTail(&copies);
    return 1;
}

// --- the record sheet ----------------------------------------------------------------------------------

int CManageMedItm::RecPropertyDlg(CPropertyData* data, CMedItem* record) {
    if (data == nullptr || record == nullptr) return 0;
    if (record->GetRectype() != RECTYPE_GROUP) return record->PropertyDlg(data);

    const int body = IsBodyRgrp(record);
    CSheetGrpFld sheet("");
    GetChildMedItemList(sheet.m_itemList, record, 0);
    sheet.m_medItemMng = this;
    sheet.m_recordItem = record;
    sheet.m_formItemCount = static_cast<unsigned short>(GetItemCount(0));
    sheet.m_repeatAllowed = body ? 0 : EnableRepRec(record);
    sheet.m_nameEditable = EnableChgItemName(record);
    sheet.m_bodyRecord = body;
    if (body && m_denData != nullptr) data->SetBodyStart(m_denData->m_strpos);

    data->CItemBase::CopyItem(record, 0);
    data->CItemRecord::CopyItem(record, 0);
    // A group that does not repeat yet offers its own extent as its pitches.
    // They go into the data, not the group: a cancelled sheet changes nothing.
    if (record->GetRepcnt() == 0) {
        const CSize frame = GetRepeatFrame(record);
        data->CItemRecord::SetRepw(static_cast<WORD>(frame.cx));
        data->CItemRecord::SetReph(static_cast<WORD>(frame.cy));
    }
    if (sheet.SetPropertyData(data) == 0) return 0;
    if (sheet.DoModal() != IDOK) return 0;

    record->CItemBase::CopyItem(data, 0);
    record->CItemRecord::CopyItem(data, 0);
    if (body && m_denData != nullptr) {
        CDenData& den = *m_denData;
        den.m_strpos = data->GetBodyStart();
        den.m_pitch = record->GetReph();
        den.m_width = record->GetRepw();
        den.m_count = record->GetRepcnt();
        den.m_lineCnt = record->GetReplim();
        den.m_dir = record->GetRepdir();
        // Across first the rows are the lines the count fills; down first a
        // line is a column, as long as its count. A limit of 0 wraps nowhere.
        int rows = 0;
        const int count = den.m_count, limit = den.m_lineCnt;
        if (den.m_dir != 0)
            rows = limit != 0 ? (count + limit - 1) / limit : (count != 0 ? 1 : 0);
        else
            rows = limit != 0 ? limit : count;
        den.m_len = static_cast<unsigned short>(den.m_pitch * rows);
    }
    return 1;
}

// --- custom colours and font faces ---------------------------------------------------------------------

int CManageMedItm::CustomColorDlg() {
    CPpsColor sheet(MyLoadString(kCustomColorCaption));
    for (int i = 0; i < kCustomCount; ++i) sheet.m_colorTable[i] = m_medColor[kCustomFirst + i];
    if (sheet.DoModal() != IDOK) return 0;
    for (int i = 0; i < kCustomCount; ++i) m_medColor[kCustomFirst + i] = sheet.m_colorTable[i];
    return 1;
}

int CManageMedItm::SetRegistryColor(CWinApp* app, const char* section, int write) {
    if (app == nullptr || section == nullptr) return 0;
    for (int n = 0; n < kCustomCount; ++n) {
        CString entry;
        entry.Format("%02d", n);
        DWORD& color = m_medColor[kCustomFirst + n];
        if (write) {
            if (!app->WriteProfileInt(section, entry, static_cast<int>(color))) return 0;
        } else {
            color = static_cast<DWORD>(app->GetProfileInt(section, entry, kCustomDefault));
        }
    }
    return 1;
}

int CManageMedItm::CollectFontFace(CStringList& names) {
    std::set<std::string> faces;
    for (POSITION pos = m_itemList.GetHeadPosition(); pos;) {
        CMedItem* item = m_itemList.GetNext(pos);
        auto* text = item->IsText() ? dynamic_cast<CMedItemText*>(item) : nullptr;
        if (text == nullptr) continue;
        const int kind = text->GetKind();
        // A Japanese item has no Latin font; the second font belongs to the
        // kinds that print double-byte text.
        if (kind != MEDKIND_JPN) faces.insert(text->GetFontName().str());
        if (text->IsLtr() || kind == MEDKIND_JPN || kind == MEDKIND_MIX || kind == MEDKIND_RADIO ||
            kind == MEDKIND_CHECK)
            faces.insert(text->GetFontName2().str());
    }
    for (const std::string& face : faces) names.AddTail(CString(face.c_str()));
    return static_cast<int>(faces.size());
}
