// CManageOvdItm: the dialogs over the selection (the font of the selected
// texts, the line, shading and rounding of the selected graphics), the
// custom colours and the font faces the overlay uses.
//
// Both multi-object dialogs work in three steps. The sheet edits one
// property data whose change flags remember what the user touched. Every
// selected object is then tried on a property data of its own with those
// changes mixed in; only when all were tried, and the user agreed to leave
// out what cannot take the change, are the accepted objects copied and
// changed.
#include "manageovditm.h"

#include <set>
#include <string>

#include "cmnmessage.h"
#include "colorsheet.h"
#include "laycheck.h"
#include "ovdtext.h"
#include "selectiondlg.h"

namespace {

constexpr UINT kMsgSlanted = 1017;
constexpr UINT kMsgTextTooLong = 4001;
constexpr UINT kMsgTextOutside = 4003;
constexpr UINT kMsgGraphRefused = 4004;
constexpr UINT kMsgTextBoxNoFit = 4006;
constexpr UINT kMsgNoGraph = 4011;
constexpr UINT kCustomColorCaption = 361;
constexpr int kCustomFirst = 16;
constexpr int kCustomCount = 16;

using OvdList = CManageOvdItm::OvdList;

// The colours the sheets offer: all 32 in the native overlay, the basic 16
// in the printer overlay family.
int MaxColors(unsigned char ovdType) { return ovdType == 0 ? 32 : 16; }

// --- fonts of texts ------------------------------------------------------------------------

COvdItemStr* TextTarget(COvdItem* item) {
    if (item->GetLockMode() != 0 || item->GetCelKind() != OVD_CEL_TEXT) return nullptr;
    return dynamic_cast<COvdItemStr*>(item);
}

// The text's values the font change works on: base and font attributes, the
// text and its kind, and for a text box its line pitch and margins. The unit
// comes last: the margin setters compare at the display unit, and a fresh
// data at no unit takes the text's own values exactly.
void FillTextData(CPropertyDataOvd& work, COvdItemStr* text, int unit, unsigned char ovdType) {
    work.CItemBaseOvd::CopyItem(text, 0);
    work.CItemFontOvd::CopyItem(text);
    work.SetString(text->GetString());
    work.SetKind(text->GetKind());
    work.SetTextBox(text->IsTextBox());
    if (text->IsTextBox()) {
        work.SetLineHeight(text->GetFontSize() + text->GetLineSpace());
        work.SetUpMargin(text->GetMargin(OVD_MARGIN_TOP));
        work.SetDownMargin(text->GetMargin(OVD_MARGIN_BOTTOM));
        work.SetLeftMargin(text->GetMargin(OVD_MARGIN_LEFT));
        work.SetRightMargin(text->GetMargin(OVD_MARGIN_RIGHT));
    }
    work.SetOvdType(ovdType);
    work.SetUnit(unit);
}

// The refusal a text meets, as the message that asks about it; 0 when the
// text still fits. A text box is checked by its lines and margins at its
// present line pitch, any other text by its length and placement.
UINT TryFont(CPropertyDataOvd& dialog, COvdItemStr* text, int unit, unsigned char ovdType, CDC* dc) {
    CPropertyDataOvd work;
    FillTextData(work, text, unit, ovdType);
    dialog.DataMix(&work);
    if (text->IsTextBox()) return work.CheckRectItem() != 0 ? kMsgTextBoxNoFit : 0;
    const int code = work.CheckArea(dc);
    if (code == 0) return 0;
    return code == STRLAY_OVD_TOOLONG ? kMsgTextTooLong : kMsgTextOutside;
}

// The questions of one run: each refusal is asked about until the user has
// once agreed to leave such texts out.
class TextQuestions {
public:
    // false when the user cancelled the whole change.
    bool AcceptLeavingOut(UINT message) {
        bool& ask = message == kMsgTextBoxNoFit ? m_askTextBox : message == kMsgTextTooLong ? m_askTooLong
                                                                                            : m_askOutside;
        if (!ask) return true;
        if (frMessageBox(message, 0) == IDCANCEL) return false;
        ask = false;
        return true;
    }

private:
    bool m_askTextBox = true;
    bool m_askTooLong = true;
    bool m_askOutside = true;
};

// Applies the sheet's changes to one text: its base and font attributes come
// back from the mixed data, the text itself stays. A text box keeps its line
// pitch.
void ApplyFont(CPropertyDataOvd& dialog, COvdItemStr* text, int unit, unsigned char ovdType) {
    CPropertyDataOvd work;
    FillTextData(work, text, unit, ovdType);
    const unsigned pitch = text->GetFontSize() + text->GetLineSpace();
    dialog.DataMix(&work);
    text->CItemBaseOvd::CopyItem(&work, 0);
    text->CItemFontOvd::CopyItem(&work);
    if (text->IsTextBox()) {
        const unsigned size = text->GetFontSize();
        text->SetLineSpace(pitch > size ? pitch - size : 0);
    }
}

// --- graphics -------------------------------------------------------------------------------

// What the graphics check found.
struct GraphCheck {
    OvdList accepted;
    bool refused = false;
    bool slanted = false;
};

// A copy of each object as it is; false (and no copy kept) when one could
// not be made, its message shown.
bool CopyObjects(CManageOvdItm& mng, OvdList& objects, OvdList& copies) {
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        COvdItem* copy = mng.CreateCopyItem(objects.GetNext(pos));
        if (copy == nullptr) {
            seldlg::DeleteAll(copies);
            return false;
        }
        copies.AddTail(copy);
    }
    return true;
}

}  // namespace

// --- the font of the selected texts ------------------------------------------------------------

int CManageOvdItm::OverlayFontDlg(CPtrList* changed, CPtrList* before, int unit) {
    if (changed == nullptr || before == nullptr) return 0;
    CPropertyDataOvd dialog;
    dialog.SetUnit(unit);
    dialog.SetOvdType(m_ovdType);
    dialog.SetMode(OVD_MODE_FONTS);
    dialog.SetColortbl(m_colorTable);
    dialog.SetMaxColor(MaxColors(m_ovdType));
    dialog.SetChkULine(m_ulineMode == 1 ? 1 : 0);
    if (qivitems::RunOvdSheet(&dialog, nullptr) != IDOK) return 0;

    OvdList accepted;
    {
        seldlg::CMeasureDC measure;
        TextQuestions questions;
        for (POSITION pos = SelectItemList.GetHeadPosition(); pos;) {
            OvdList objects;
            seldlg::UnitOf(GroupMng, SelectItemList.GetNext(pos), objects);
            OvdList members;
            bool refused = false;
            for (POSITION at = objects.GetHeadPosition(); at && !refused;) {
                COvdItemStr* text = TextTarget(objects.GetNext(at));
                if (text == nullptr) continue;
                const UINT refusal = TryFont(dialog, text, unit, m_ovdType, measure.Get());
                if (refusal == 0) {
                    members.AddTail(text);
                    continue;
                }
                if (!questions.AcceptLeavingOut(refusal)) return 0;
                refused = true;
            }
            if (!refused) accepted.AddTail(&members);
        }
    }

    OvdList copies;
    if (!CopyObjects(*this, accepted, copies)) return 0;
    for (POSITION pos = accepted.GetHeadPosition(); pos;)
        ApplyFont(dialog, TextTarget(accepted.GetNext(pos)), unit, m_ovdType);
    changed->AddTail(&accepted);
    before->AddTail(&copies);
    return 1;
}

// --- the line, shading and rounding of the selected graphics ------------------------------------

int CManageOvdItm::DrawObjectDlg(CPtrList* changed, CPtrList* before, int unit, CRegistryData* initial) {
    if (changed == nullptr || before == nullptr) return 0;
    CPropertyDataOvd dialog;
    dialog.SetUnit(unit);
    dialog.SetOvdType(m_ovdType);
    dialog.SetDefault();
    dialog.SetMode(OVD_MODE_GRAPHS);
    dialog.SetColortbl(m_colorTable);
    dialog.SetMaxColor(MaxColors(m_ovdType));
    seldlg::ApplyStylePreset(dialog, initial, GetSection(REGSEC_OVD_ATTR, m_ovdType), m_ovdType);
    if (qivitems::RunOvdSheet(&dialog, nullptr) != IDOK) return 0;

    GraphCheck check;
    const bool wave = dialog.GetLineKind() == OVD_LINEKIND_WAVE;
    for (POSITION pos = SelectItemList.GetHeadPosition(); pos;) {
        OvdList objects;
        seldlg::UnitOf(GroupMng, SelectItemList.GetNext(pos), objects);
        OvdList members;
        bool refused = false, slanted = false;
        for (POSITION at = objects.GetHeadPosition(); at && !refused;) {
            COvdItemGraph* graph = seldlg::GraphTarget(objects.GetNext(at));
            if (graph == nullptr) continue;
            CPropertyDataOvd work;
            seldlg::FillGraphData(work, graph, unit, m_ovdType);
            dialog.DataMix(&work);
            if (work.CheckGrph() != 0) {
                refused = true;
                continue;
            }
            members.AddTail(graph);
            slanted = slanted || (wave && seldlg::IsSlanted(graph));
        }
        check.refused = check.refused || refused;
        if (refused) continue;
        check.accepted.AddTail(&members);
        check.slanted = check.slanted || slanted;
    }

    if (check.accepted.IsEmpty()) {
        frMessageBox(kMsgNoGraph, 0);
        return 0;
    }
    if (check.refused && frMessageBox(kMsgGraphRefused, 0) == IDCANCEL) return 0;
    if (check.slanted && frMessageBox(kMsgSlanted, 0) != IDOK) return 0;

    OvdList copies;
    if (!CopyObjects(*this, check.accepted, copies)) return 0;
    for (POSITION pos = check.accepted.GetHeadPosition(); pos;)
        seldlg::ApplyGraph(dialog, seldlg::GraphTarget(check.accepted.GetNext(pos)), unit, m_ovdType);
    changed->AddTail(&check.accepted);
    before->AddTail(&copies);
    return 1;
}

// --- custom colours and font faces ------------------------------------------------------------------

int CManageOvdItm::CustomColorDlg() {
    CPpsColor sheet(MyLoadString(kCustomColorCaption));
    for (int i = 0; i < kCustomCount; ++i)
        sheet.m_colorTable[i] = m_colorTable[kCustomFirst + i];
    if (sheet.DoModal() != IDOK) return 0;
    for (int i = 0; i < kCustomCount; ++i) m_colorTable[kCustomFirst + i] = sheet.m_colorTable[i];
    return 1;
}

int CManageOvdItm::CollectFontFace(CStringList& names) {
    std::set<std::string> faces;
    for (POSITION pos = OvdItemList.GetHeadPosition(); pos;) {
        COvdItem* item = OvdItemList.GetNext(pos);
        auto* text = item->GetCelKind() == OVD_CEL_TEXT ? dynamic_cast<COvdItemStr*>(item) : nullptr;
        if (text == nullptr) continue;
        faces.insert(text->GetFontName().str());
        faces.insert(text->GetFontName2().str());
    }
    for (const std::string& face : faces) names.AddHead(CString(face.c_str()));
    return static_cast<int>(faces.size());
}
