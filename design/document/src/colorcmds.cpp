// The colour, hatch and line commands of the format toolbar on the
// selected objects: colours on form items, partition lines and overlay
// objects; hatch, line kind and line width on figures only. Each change is
// one undo record of the attribute's kind, holding the objects and their
// copies as they were; a group changes whole or not at all.
#include <cstdlib>
#include <functional>
#include <type_traits>

#include "cmnmessage.h"
#include "dochost.h"
#include "kladedoc.h"
#include "laycheck.h"
#include "medgroup.h"
#include "meditem.h"
#include "ovdgroup.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "undokinds.h"

namespace {

bool IsLine(COvdItem* figure) {
    auto* graph = dynamic_cast<COvdItemGraph*>(figure);
    return graph != nullptr && graph->GetGraphKind() == 0;
}

// A rectangle of sub-kind 0 (all four sides).
bool IsPlainRect(COvdItem* object) {
    auto* rect = dynamic_cast<COvdItemRect*>(object);
    return rect != nullptr && rect->GetKind() == OVD_KIND_RECT && rect->GetSubKind() == 0;
}

// The members of a selection taken group by group: a grouped member only
// when the walk meets its group's base object, then the whole group.
template <class LIST, class VISIT>
void ForEachGroup(LIST& selected, CMngGroupItem* groups, VISIT visit) {
    for (POSITION pos = selected.GetHeadPosition(); pos;) {
        auto* member = selected.GetNext(pos);
        using Member = std::remove_pointer_t<decltype(member)>;
        LIST group;
        if (COvdItemGrp* root = groups->GetRootGroup(static_cast<COvdItem*>(member))) {
            if (root->GetBaseItem() != member) continue;
            CManageOvdItm::OvdList all;
            groups->Expand(root, &all);
            for (POSITION g = all.GetHeadPosition(); g;)
                if (auto* m = dynamic_cast<Member*>(all.GetNext(g))) group.AddTail(m);
        } else {
            group.AddTail(member);
        }
        visit(group);
    }
}

}  // namespace

// --- colours --------------------------------------------------------------------------------------

int CKladeDoc::SetSelItemColor(int kind, int index) {
    CMedItemList items;
    CGraphItemList lines;
    if (kind == UNDO_ITEMCOLOR) {
        CMedItemList& selected = m_MedMng.GetSelectList();
        for (POSITION pos = selected.GetHeadPosition(); pos;) {
            CMedItem* item = selected.GetNext(pos);
            if (item->IsText() && !item->GetLockMode() && item->GetKind() != MEDKIND_OCRB)
                items.AddTail(item);
        }
    }
    CGraphItemList& selectedLines = m_MedMng.GetSelectGraphList();
    for (POSITION pos = selectedLines.GetHeadPosition(); pos;) {
        COvdItemGraph* line = selectedLines.GetNext(pos);
        if (!line->GetLockMode() && (kind == UNDO_ITEMCOLOR || line->GetGraphKind() != 0))
            lines.AddTail(line);
    }
    if (items.IsEmpty() && lines.IsEmpty()) return 0;
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) return 0;
    record->SetKind(kind, m_MedMng.GetEditMode());
    ClearSelect(1);
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        CMedItem* item = items.GetNext(pos);
        CMedItem* before = m_MedMng.CreateCopyItem(item, FALSE);
        if (before == nullptr) continue;
        item->SetItemColor(index);
        CMedGroup* group = m_MedMng.SearchGroup(item);
        m_UndoMng.AddMedItemPart(item, group, record, FALSE);
        m_UndoMng.AddMedItemPart(before, group, record, TRUE);
        m_MedMng.AddMedItemSelect(item);
    }
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        COvdItemGraph* line = lines.GetNext(pos);
        auto* before = dynamic_cast<COvdItemGraph*>(m_OvdMng.CreateCopyItem(line));
        if (before == nullptr) continue;
        if (kind == UNDO_ITEMCOLOR)
            line->SetForColor(index);
        else
            line->SetBkColor(index);
        CMedGroup* group = m_MedMng.SearchGroup(line);
        m_UndoMng.AddGraphItemPart(line, group, record, FALSE);
        m_UndoMng.AddGraphItemPart(before, group, record, TRUE);
        m_MedMng.AddGraphItemSelect(line);
    }
    return PushAttributeRecord(record);
}

int CKladeDoc::SetSelOvdColor(int kind, int index) {
    const unsigned char type = m_OvdMng.GetOvdType();
    CManageOvdItm::OvdList objects;
    for (POSITION pos = m_OvdMng.SelectItemList.GetHeadPosition(); pos;) {
        COvdItem* object = m_OvdMng.SelectItemList.GetNext(pos);
        if (object->GetLockMode()) continue;
        bool takes = false;
        if (kind == UNDO_OVDCOLOR)
            takes = object->GetCelKind() != OVD_CEL_IMAGE || type == 1;
        else if (type == 0)
            takes = object->GetCelKind() == OVD_CEL_FIGURE && !IsLine(object);
        else
            takes = IsPlainRect(object);
        if (takes) objects.AddTail(object);
    }
    if (objects.IsEmpty()) return 0;
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) return 0;
    record->SetKind(kind, m_MedMng.GetEditMode());
    ClearSelect(1);
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        COvdItem* object = objects.GetNext(pos);
        COvdItem* before = m_OvdMng.CreateCopyItem(object);
        if (before == nullptr) continue;
        if (kind == UNDO_OVDCOLOR)
            object->SetForColor(index);
        else
            object->SetBkColor(index);
        record->AddToList18(object);
        record->AddToList19(before);
        m_OvdMng.AddOvdItemSelect(object);
    }
    return PushAttributeRecord(record);
}

// Pushes a record that holds something (else frees it), with the hints
// that put the trackers on the changed objects.
int CKladeDoc::PushAttributeRecord(CUndoRecord* record) {
    if (record->m_list0.IsEmpty() && record->m_list21.IsEmpty() && record->m_list18.IsEmpty()) {
        m_UndoMng.FreeRecord(record, FALSE);
        return 0;
    }
    m_UndoMng.AddUndo(record, TRUE);
    const bool items = !m_MedMng.GetSelectList().IsEmpty(), lines = !m_MedMng.GetSelectGraphList().IsEmpty(),
               objects = !m_OvdMng.SelectItemList.IsEmpty();
    if (items && !lines && !objects)
        UpdateAllViews(nullptr, HINT_TRACKITEM, m_MedMng.GetSelectList().GetHead());
    if (!items && lines && !objects)
        UpdateAllViews(nullptr, HINT_TRACKOVD, m_MedMng.GetSelectGraphList().GetHead());
    if (!items && !lines && objects)
        UpdateAllViews(nullptr, HINT_TRACKOVD, m_OvdMng.SelectItemList.GetHead());
    UpdateAllViews(nullptr, HINT_SELECTION, nullptr);
    return 1;
}

// --- figures --------------------------------------------------------------------------------------

int CKladeDoc::CheckGraphItem(COvdItem* figure, int kind, int width, int lineDsp, int code) {
    CPoint start = figure->GetItmStrPos(), end = figure->GetItmEndPos();
    if (figure->GetFloat()) {
        if (auto* line = dynamic_cast<COvdItemGraph*>(figure)) {
            CRect part(0, 0, 0, 0);
            if (CMedGroup* group = m_MedMng.SearchGroup(line)) m_MedMng.GetPartRect(group, part);
            start += part.TopLeft();
            end += part.TopLeft();
        }
    }
    auto* border = dynamic_cast<CItemBorder*>(figure);
    const bool line = IsLine(figure);
    const bool ownQov = figure->GetOvdType() != 0;
    if (code == UNDO_LINEWIDTH) {
        int failed = 0;
        if (line) {
            CLineCheck check;
            check.SetAttributes(&start, &end);
            failed = check.Check();
        } else {
            CRectCheck check;
            check.SetAttributes(&start, &end, width, border ? border->GetLineDsp() : 0);
            failed = check.Check();
        }
        int result = failed ? 4004 : 0;
        if (!failed && border && border->GetLineKind() == 11 && width < 20) result = 4004;
        if (!failed && border && border->GetLineKind() == 12 && width != 2 && width != 5) result = 4004;
        if (ownQov && width < 3) result = 1023;
        return result;
    }
    if (code == UNDO_HATCH && !line) {
        CRectCheck check;
        check.SetAttributes(&start, &end, border ? border->GetLineWidth() : 0, lineDsp);
        if (check.Check()) return 4004;
    }
    if (code == UNDO_LINEKIND) {
        if (kind == 12 && !line) return 4004;
        if (kind == 12 && start.x != end.x && start.y != end.y) return 1017;
        if (ownQov && !((kind >= 1 && kind <= 4) || kind == 6)) return 4004;
    }
    return 0;
}

struct CKladeDoc::FigureRun {
    int code = 0, kind = 0, width = 0, hatch = 0, lineDsp = 0, wave = 0;
    bool target = false;
    bool straighten = false, error = false, thin = false;
};

void CKladeDoc::CollectFigures(FigureRun& run, CGraphItemList& lines, CManageOvdItm::OvdList& objects) {
    const std::function<void(CGraphItemList&)> lineGroup = [&](CGraphItemList& group) {
        CGraphItemList take;
        for (POSITION pos = group.GetHeadPosition(); pos;) {
            COvdItemGraph* member = group.GetNext(pos);
            if (member->GetLockMode()) continue;
            const int r = CheckGraphItem(member, run.kind, run.width, run.lineDsp, run.code);
            if (r == 0) {
                if ((run.code != UNDO_HATCH || !IsLine(member)) && !run.target && member->GetOvdType() == 0)
                    take.AddTail(member);
            } else if (r == 1017) {
                run.straighten = true;
                take.AddTail(member);
            } else {
                run.error = true;
                return;
            }
        }
        lines.AddTail(&take);
    };
    ForEachGroup(m_MedMng.GetSelectGraphList(), m_MedMng.GetMngGroupItem(), lineGroup);
    const unsigned char type = m_OvdMng.GetOvdType();
    const std::function<void(CManageOvdItm::OvdList&)> ovdGroup = [&](CManageOvdItm::OvdList& group) {
        CManageOvdItm::OvdList take;
        for (POSITION pos = group.GetHeadPosition(); pos;) {
            COvdItem* member = group.GetNext(pos);
            if (member->GetLockMode() || member->GetCelKind() != OVD_CEL_FIGURE) continue;
            const int r = CheckGraphItem(member, run.kind, run.width, run.lineDsp, run.code);
            if (r == 0) {
                bool accept = false;
                if (type == 0)
                    accept = (run.code != UNDO_HATCH || !IsLine(member)) && !run.target &&
                             member->GetOvdType() == 0;
                else if (run.code != UNDO_HATCH)
                    accept = true;
                else
                    accept = IsPlainRect(member) && (member->GetOvdType() != 0) == run.target;
                if (accept) take.AddTail(member);
            } else if (r == 1017) {
                run.straighten = true;
                take.AddTail(member);
            } else if (r == 1023) {
                run.thin = true;
            } else {
                run.error = true;
                return;
            }
        }
        objects.AddTail(&take);
    };
    ForEachGroup(m_OvdMng.SelectItemList, &m_OvdMng.GroupMng, ovdGroup);
}

void CKladeDoc::ApplyFigure(COvdItem* figure, const FigureRun& run, bool partitionLine) {
    auto* border = dynamic_cast<CItemBorder*>(figure);
    if (border == nullptr) return;
    switch (run.code) {
    case UNDO_HATCH:
        if (figure->GetKind() == OVD_KIND_RECT || figure->GetKind() == OVD_KIND_ELLIPSE) {
            if (auto* hatch = dynamic_cast<CItemHatch*>(figure))
                hatch->SetHatchshade(static_cast<char>(run.hatch));
        }
        border->SetLineDsp(run.lineDsp);
        break;
    case UNDO_LINEKIND:
        border->SetLineKind(static_cast<unsigned char>(run.kind));
        if (run.kind == 12) {
            CPoint s = figure->GetItmStrPos(), e = figure->GetItmEndPos();
            if (s.x != e.x && s.y != e.y) {
                if (std::abs(e.x - s.x) > std::abs(e.y - s.y))
                    e.y = s.y;
                else
                    e.x = s.x;
                CRect rect(s, e);
                rect.NormalizeRect();
                figure->SetItmRect(rect, s, e);
            }
            const int width = border->GetLineWidth();
            if (width != 2 && width != 5) border->SetLineWidth(width <= 3 ? 2 : 5);
            border->SetWaveWidth(static_cast<unsigned short>(run.wave));
        } else if (run.kind == 11) {
            if (border->GetLineWidth() < 20) border->SetLineWidth(20);
        } else if (run.kind == 6) {
            const int section = partitionLine ? REGSEC_FLOAT_ATTR : REGSEC_OVD_ATTR;
            const int level = partitionLine ? 0 : figure->GetOvdType();
            unsigned short count = 0;
            unsigned char bytes[12] = {};
            m_RegData.GetData(RegKey(section, "Style Count", level), count);
            m_RegData.GetData(RegKey(section, "Style Pattern", level), bytes, 12);
            unsigned short pattern[6];
            for (int i = 0; i < 6; ++i)
                pattern[i] = static_cast<unsigned short>(bytes[2 * i] | bytes[2 * i + 1] << 8);
            border->SetLineStyle(pattern, count);
        }
        break;
    case UNDO_LINEWIDTH: border->SetLineWidth(run.width); break;
    default: break;
    }
}

int CKladeDoc::SetFigureAttr(int kind, int width, int hatch, int lineDsp, int wave, int code) {
    if (GetSelectKind(FALSE) == 0) {
        // Nothing selected: the default of the next new figure.
        if (m_nTool == 44) SetTool(0);
        if (code == UNDO_HATCH) SetDefHatch(static_cast<char>(hatch), lineDsp);
        if (code == UNDO_LINEKIND) SetDefLineKind(kind);
        if (code == UNDO_LINEWIDTH) SetDefLineWidth(width);
        return 1;
    }
    FigureRun run;
    run.code = code;
    run.kind = kind;
    run.width = width;
    run.hatch = hatch;
    run.lineDsp = lineDsp;
    run.wave = wave;
    run.target = IsOvdTypeTarget();
    CGraphItemList lines;
    CManageOvdItm::OvdList objects;
    CollectFigures(run, lines, objects);
    if (run.error || run.thin) {
        if (lines.IsEmpty() && objects.IsEmpty()) {
            frMessageBox(run.thin && !run.error ? 1023 : 4011, 0);
            return 0;
        }
        if (frMessageBox(4004, 0) == IDCANCEL) return 0;
    }
    if (run.straighten && frMessageBox(1017, 0) == IDCANCEL) return 0;
    if (lines.IsEmpty() && objects.IsEmpty()) return 0;
    UpdateAllViews(nullptr, HINT_SELECTION, nullptr);
    CUndoRecord* record = m_UndoMng.NewRecord();
    if (record == nullptr) return 0;
    record->SetKind(code, m_MedMng.GetEditMode());
    ClearSelect(1);
    for (POSITION pos = lines.GetHeadPosition(); pos;) {
        COvdItemGraph* line = lines.GetNext(pos);
        auto* before = dynamic_cast<COvdItemGraph*>(m_OvdMng.CreateCopyItem(line));
        if (before == nullptr) continue;
        ApplyFigure(line, run, true);
        CMedGroup* group = m_MedMng.SearchGroup(line);
        m_UndoMng.AddGraphItemPart(line, group, record, FALSE);
        m_UndoMng.AddGraphItemPart(before, group, record, TRUE);
        m_MedMng.AddGraphItemSelect(line);
    }
    m_MedMng.GetMngGroupItem()->ResetGroupInfo();
    for (POSITION pos = objects.GetHeadPosition(); pos;) {
        COvdItem* object = objects.GetNext(pos);
        COvdItem* before = m_OvdMng.CreateCopyItem(object);
        if (before == nullptr) continue;
        ApplyFigure(object, run, false);
        record->AddToList18(object);
        record->AddToList19(before);
        m_OvdMng.AddOvdItemSelect(object);
    }
    m_OvdMng.GroupMng.ResetGroupInfo();
    return PushAttributeRecord(record);
}

// --- commands -------------------------------------------------------------------------------------

void CKladeDoc::OnColorCommand(UINT nID) {
    ResetEditState(0);
    CKladeDocHost* host = GetKladeDocHost();
    CFormatValues values;
    if (host) host->GetFormatValues(values);
    if (GetSelectKind(FALSE) == 0) {
        // Nothing selected: the default colour of the next new object.
        if (m_nTool == 44) SetTool(0);
        switch (nID) {
        case 223: SetDefItemColor(values.wellColor); break;
        case 224: SetDefItemBackColor(values.wellColor); break;
        case 225: SetDefOvdColor(values.wellColor); break;
        default: SetDefOvdBackColor(values.wellColor); break;
        }
    } else if (nID == 223 || nID == 224) {
        SetSelItemColor(nID == 223 ? UNDO_ITEMCOLOR : UNDO_ITEMBACKCOLOR, values.wellColor);
        if (nID == 223 && host) host->ShowItemColor(m_MedMng.GetMngDrawColor(values.wellColor));
    } else {
        SetSelOvdColor(nID == 225 ? UNDO_OVDCOLOR : UNDO_OVDBACKCOLOR, values.wellColor);
    }
    UpdateToolBars();
}

void CKladeDoc::OnHatchPattern() {
    ResetEditState(0);
    CKladeDocHost* host = GetKladeDocHost();
    CFormatValues values;
    if (host) host->GetFormatValues(values);
    SetFigureAttr(0, 0, values.hatch, values.hatchValid, 0, UNDO_HATCH);
}

void CKladeDoc::OnLineKind() {
    ResetEditState(0);
    CKladeDocHost* host = GetKladeDocHost();
    CFormatValues values;
    if (host) host->GetFormatValues(values);
    SetFigureAttr(values.lineKind, 0, 0, 0, values.lineKind == 12 ? values.lineValue : 0, UNDO_LINEKIND);
    UpdateToolBars();
}

void CKladeDoc::OnLineWidth() {
    ResetEditState(0);
    CKladeDocHost* host = GetKladeDocHost();
    CFormatValues values;
    if (host) host->GetFormatValues(values);
    SetFigureAttr(0, values.lineWidth, 0, 0, 0, UNDO_LINEWIDTH);
    UpdateToolBars();
}

// The rounding button: pressed, the selection goes and the rounding tool
// is taken; released, no tool.
void CKladeDoc::OnRoundCorner() {
    ResetEditState(0);
    CKladeDocHost* host = GetKladeDocHost();
    if (host && host->IsFormatButtonChecked(32877)) {
        ResetEditState(2);
        SetTool(44);
    } else {
        SetTool(0);
    }
}
