// The form builder: the items of one wizard group, made by kind, sized,
// labelled and placed by the column, row or cell layout, or made record
// items without position from an item information file.
#include <algorithm>

#include "cmndraw.h"
#include "cmnmessage.h"
#include "cmnname.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "plat/winapp.h"
#include "plat/wnd.h"
#include "wizbuilder.h"
#include "wizitem.h"

namespace {

constexpr int kColumn = 72;
constexpr int kLine = 120;
constexpr int kTextHeight = 105;
constexpr int kMaxWidth = 16200;
// The most items the form may count. The test uses greater-than, so 2000 passes and 2001 fails.
constexpr int kItemLimit = 2000;

// Edit attributes of numeric items with a fixed pattern.
constexpr WORD kEditFree = 0x4000;

// Whether a numeric item of this length and these decimals fits its edit
// attribute; the first bit of the pattern decides.
bool FitsEditAttribute(WORD edit, int length, int decimals) {
    // The bits are tested in this order, and a set bit hides those below it. Pattern 0x401 with
    // length 8 and no decimals is refused at this line, although bit 1 alone would accept it. A
    // pattern with none of the four bits accepts every length and any decimals.
    if (edit & 0x400) return length == 6 && decimals == 0;
    if (edit & 4) return length == 8 && decimals == 0;
    if (edit & 2) return length == 8 && decimals == 0;
    if (edit & 1) return decimals == 0;
    return true;
}

// The decimals and the selection text through the wizard item's own class.
int WizDecimals(CWizItem* w) {
    if (w->IsKindOf(RUNTIME_CLASS(CWizItemNum))) return static_cast<CWizItemNum*>(w)->GetUnder0();
    if (w->IsKindOf(RUNTIME_CLASS(CWizItemRec))) return static_cast<CWizItemRec*>(w)->GetUnder0();
    return 0;
}

// Gives an empty string for classes that carry no selection text, so callers can pass any wizard
// item without checking its class first.
CString WizSelectInfo(CWizItem* w) {
    if (w->IsKindOf(RUNTIME_CLASS(CWizItemRC))) return static_cast<CWizItemRC*>(w)->GetSelectInfo();
    if (w->IsKindOf(RUNTIME_CLASS(CWizItemRec))) return static_cast<CWizItemRec*>(w)->GetSelectInfo();
    return CString();
}

// Media frames through the media class, barcode frames through the barcode
// class; columns and lines.
CSize WizFrame(CWizItem* w) {
    if (w->IsKindOf(RUNTIME_CLASS(CWizItemMedia))) return static_cast<CWizItemMedia*>(w)->GetFrame();
    if (w->IsKindOf(RUNTIME_CLASS(CWizItemBar))) return static_cast<CWizItemBar*>(w)->GetFrame();
    // Other classes have no frame of their own. MakeItem asks only for media and barcode kinds.
    return CSize(0, 0);
}

// The kinds a layout can give a position. For any other kind MakeItem returns null, MakePlaced
// fails, and the layout loop that asked stops there.
bool IsPlacedKind(int kind) {
    switch (kind) {
    case MEDKIND_ANK:
    case MEDKIND_NUM:
    case MEDKIND_JPN:
    case MEDKIND_MIX:
    case MEDKIND_MEDIA:
    case MEDKIND_BAR:
    case MEDKIND_OCRB:
    case MEDKIND_RADIO:
    case MEDKIND_CHECK: return true;
    default: return false;
    }
}

// The caption of a radio button or check box measured as the main window
// shows it: frame = (text length + 25, font size).
template <class Choice>
void FrameChoice(Choice* choice, CWizItem* w) {
    // Caption, selection text and font size are set before the measuring call below, because the
    // text length read back afterwards depends on them. A measured length of 400 gives a frame 425
    // wide.
    choice->SetCaption(w->GetName());
    choice->SetSelectInfo(WizSelectInfo(w));
    choice->CalcItemLen();
    choice->CItemFont::SetFontSize(kTextHeight);
    CClientDC dc(AfxGetMainWnd());
    SetDrawDC(dc.m_hDC, 100, 100, 720);
    choice->SetTextFrame(&dc);
    CSize frame(choice->GetTextlength() + 25, choice->GetFontSize());
    choice->SetItmFrame(frame);
}

int RightEdge(CMedItem* item) { return item->GetItmPos().x + item->GetItmFrame().cx; }

}  // namespace

// --- one item ----------------------------------------------------------------------------------------

CMedItem* CWizFormBuilder::MakeItem(CWizItem* w) {
    const int kind = w->GetKind();
    if (!IsPlacedKind(kind)) return nullptr;
    // Only mixed items become text boxes.
    const int textBox = kind == MEDKIND_MIX ? w->IsTextBox() : 0;
    // May return null, and so may MakeItem; until Commit the new item belongs to the caller, who
    // must delete it when giving up.
    CMedItem* item = m_pForm->CreateNewItem(kind, 0, m_pInitValues, 0, textBox);
    if (item == nullptr) return nullptr;
    if (auto* num = dynamic_cast<CMedItemNum*>(item); num && w->GetType() == WIZTYPE_NUMERIC) {
        // The decimals are stored before the edit attribute is checked, and the same value is used
        // for both. An item whose pattern demands length 6 but has length 5 loses the pattern and
        // gets the free attribute; the flag lets the builder remember that a replacement took
        // place.
        const int decimals = WizDecimals(w);
        num->SetUnder0(static_cast<BYTE>(decimals));
        if (!FitsEditAttribute(num->GetEdatr(), w->GetLength(), decimals)) {
            num->SetEdatr(kEditFree);
            m_bEditReplaced = TRUE;
        }
    }
    if (kind == MEDKIND_MEDIA || kind == MEDKIND_BAR) {
        // Converts the wizard's columns and lines into form units: 10 columns by 5 lines become
        // 720 by 600.
        CSize cells = WizFrame(w);
        CSize frame(cells.cx * kColumn, cells.cy * kLine);
        item->SetItmFrame(frame);
    }
    if (auto* radio = dynamic_cast<CMedItemRadio*>(item)) {
        FrameChoice(radio, w);
        m_pForm->SetAutoNameRGroup(radio, m_pInitValues, 0);
    } else if (auto* check = dynamic_cast<CMedItemCheck*>(item)) {
        FrameChoice(check, w);
    }
    return item;
}

// Media and barcodes keep the frame MakeItem gave them, radio buttons and
// check boxes their caption's frame; other items are as wide as their
// display length. No item is wider than 16200.
CSize CWizFormBuilder::SizeItem(CWizItem* w, CMedItem* item) {
    CSize frame = item->GetItmFrame();
    const int type = w->GetType();
    const int kind = item->GetKind();
    if (type != WIZTYPE_MEDIA && type != WIZTYPE_BARCODE) {
        auto* text = dynamic_cast<CMedItemText*>(item);
        // The width measured from the caption stays; only the height is brought to that of the
        // other text items.
        if (kind == MEDKIND_RADIO || kind == MEDKIND_CHECK) {
            frame.cy = kTextHeight;
        } else {
            // The length must be set before the display length is read, since an edited text may
            // show more characters than it holds. A display length of 10 gives a width of 720.
            // Items that are not text use the wizard length directly.
            item->SetLength(w->GetLength());
            frame = CSize((text ? text->GetDsplength() : w->GetLength()) * kColumn, kTextHeight);
        }
        if (text) text->CItemFont::SetFontSize(kTextHeight);
    }
    // The limit equals 225 columns. It applies to media and barcodes too: a frame of 230 columns,
    // 16560 wide, is cut to 16200.
    frame.cx = std::min<int>(frame.cx, kMaxWidth);
    item->SetItmFrame(frame);
    return frame;
}

// A literal with the wizard item's name, as wide as the name's bytes, at
// most maxColumns.
CMedItem* CWizFormBuilder::MakeLabel(CWizItem* w, int maxColumns) {
    auto* label = dynamic_cast<CMedItemLtr*>(m_pForm->CreateNewItem(MEDKIND_LTR, 0, m_pInitValues, 0, 0));
    if (label == nullptr) return nullptr;
    // The wizard name becomes the visible text, while the literal's own item name is generated, so
    // it does not take the name meant for the data item.
    label->SetPltdata(w->GetName());
    m_pForm->SetAutoName(label, m_pInitValues, 0);
    label->CItemFont::SetFontSize(kTextHeight);
    // Only the frame is limited, not the text. With a limit of 14 columns, a name of 20 bytes gets
    // 1008 instead of 1440.
    CSize frame(std::min(w->GetName().GetLength(), maxColumns) * kColumn, kTextHeight);
    frame.cx = std::min<int>(frame.cx, kMaxWidth);
    label->SetItmFrame(frame);
    return label;
}

// Makes an item and, when labelColumns is above 0 and headings are wanted, its label. Either both
// exist on return or neither does: if the label fails, the item is deleted again. Positions are
// left to the caller, and nothing has entered the form or a partition yet. The frame is handed
// back so that the layout can trim it and advance by it.
BOOL CWizFormBuilder::MakePlaced(CWizItem* w, int labelColumns, Placed& p, CSize& frame) {
    p.item = MakeItem(w);
    if (p.item == nullptr) return FALSE;
    if (labelColumns > 0 && Headings() && (p.label = MakeLabel(w, labelColumns)) == nullptr) {
        delete p.item;
        p.item = nullptr;
        return FALSE;
    }
    p.item->SetItemName(w->GetName());
    frame = SizeItem(w, p.item);
    return TRUE;
}

// Puts an item under a repeating record as level 2, with a repeat width and height of 1. Without a
// parent the item is left unchanged, so layouts can call this unconditionally.
void CWizFormBuilder::SetParentRecord(CMedItem* item, CMedItem* parent) {
    if (parent == nullptr) return;
    item->SetLevel(2);
    item->SetParent(parent);
    item->SetRepw(1);
    item->SetReph(1);
}

// Hands a placed item, its label and a barcode's add-on to the partitions and the form. After TRUE
// they belong there; after FALSE all of them have been taken out and deleted, so the caller must
// not touch p again and should end its loop. The user has been told by then, either here or in
// CheckItemLimit. labelPart may be null only when there is no label.
BOOL CWizFormBuilder::Commit(Placed& p, CMedGroup* part, CMedGroup* labelPart, CMedItem* parent) {
    part->AddItem(p.item, 0);
    BOOL kept = m_pForm->InsertMedItemListAfter(p.item, nullptr, TRUE) != MEDINSERT_REFUSED;
    if (kept && p.label != nullptr) {
        labelPart->AddItem(p.label, 0);
        kept = m_pForm->InsertMedItemListAfter(p.label, nullptr, TRUE) != MEDINSERT_REFUSED;
    }
    if (kept && p.item->GetKind() == MEDKIND_BAR) {
        // The add-on goes into the form but into no partition, which is why its removal below
        // passes no partition.
        p.addon = AddBarcodeAddon(static_cast<CMedItemBar*>(p.item), parent);
        if (p.addon != nullptr)
            kept = m_pForm->InsertMedItemListAfter(p.addon, nullptr, TRUE) != MEDINSERT_REFUSED;
    }
    // A list that refuses an item is full: the limit's message says so.
    if (!kept)
        frMessageBox(491, 0);
    else if (CheckItemLimit())
        return TRUE;
    // The barcode's link is cleared first, so that it never points to a deleted add-on. The add-on
    // then goes before the barcode itself.
    if (auto* bar = dynamic_cast<CMedItemBar*>(p.item)) bar->SetAddonItem(nullptr);
    RemoveItem(p.addon, nullptr);
    RemoveItem(p.item, part);
    RemoveItem(p.label, labelPart);
    return FALSE;
}

// Makes the record item that accompanies a barcode and links the two. Null means no add-on, which
// is not an error for Commit. When one was asked for but cannot be made, or the barcode sits in a
// repeating record, the request is also unchecked so that the barcode does not claim an add-on it
// lacks.
CMedItem* CWizFormBuilder::AddBarcodeAddon(CMedItemBar* barcode, CMedItem* parent) {
    if (!barcode->IsAddon()) return nullptr;
    if (parent != nullptr && parent->GetRepflag()) {
        barcode->UncheckAddon();
        return nullptr;
    }
    auto* addon = dynamic_cast<CMedItemRec*>(m_pForm->CreateNewItem(MEDKIND_REC, 0, m_pInitValues, TRUE, 0));
    if (addon == nullptr) {
        barcode->UncheckAddon();
        return nullptr;
    }
    // The names already in the form are passed along so that the generated name can be told apart
    // from them.
    CStringList names;
    m_pForm->GetItemNameList(names, nullptr);
    addon->SetItemName(AutoAddName(barcode->GetItemName(), &names));
    barcode->SetAddonItem(addon);
    return addon;
}

// Called after insertion, so the item just added is counted. Either of the form's two counts can
// exceed the limit. The message is shown here, and callers only need to undo their item.
BOOL CWizFormBuilder::CheckItemLimit() {
    if (m_pForm->GetItemCount(1) > kItemLimit || m_pForm->GetItemCount(0) > kItemLimit) {
        frMessageBox(491, 0);
        return FALSE;
    }
    return TRUE;
}

// Detaches the item from the form and the partition before deleting it, so neither keeps a
// dangling pointer. Null is accepted, which lets Commit pass labels and add-ons that were never
// made.
void CWizFormBuilder::RemoveItem(CMedItem* item, CMedGroup* part) {
    if (item == nullptr) return;
    m_pForm->DelMedItem(item);
    if (part != nullptr) part->DelItem(item);
    delete item;
}

// --- the sample item of an empty repeat body ---------------------------------------------------------

CWizItem* CWizFormBuilder::AddSampleItem(CWizGroup* group, CMedItem* parent) {
    // Only a repeat body needs a sample: without a parent, or with items present, nothing is
    // added. The caller must pass the result to DropSampleItem after its loop.
    if (parent == nullptr || !group->m_ItemList.IsEmpty()) return nullptr;
    CWizItem* sample = nullptr;
    TRY { sample = new CWizItem; }
    CATCH(CMemoryException, e) { sample = nullptr; }
    END_CATCH
    if (sample == nullptr) {
        frMessageBox(2, 0);
        return nullptr;
    }
    sample->SetName("sample");
    sample->SetLength(4);
    sample->SetType(WIZTYPE_MIXED);
    sample->SetKind(WIZKIND_MTEXT);
    // The sample joins the group's list so that the ordinary layout loop handles it like a real
    // item.
    group->m_ItemList.AddHead(sample);
    m_bSampleAdded = TRUE;
    return sample;
}

// Removes only the wizard's temporary description. The form item built from it stays in the form.
// Null, meaning no sample was added, does nothing.
void CWizFormBuilder::DropSampleItem(CWizGroup* group, CWizItem* sample) {
    if (sample == nullptr) return;
    if (POSITION at = group->m_ItemList.Find(sample)) group->m_ItemList.RemoveAt(at);
    delete sample;
}

// --- the layouts -------------------------------------------------------------------------------------

void CWizFormBuilder::AddItems(CMedGroup* part, CWizGroup* group, int top, int bottom, int cross) {
    // Items must end above the partition's last unit, so a partition from 0 to 1000 is laid out
    // against 999.
    bottom -= 1;
    int columnStart = 0;
    int y = top;
    int right = 0;
    for (POSITION pos = group->m_ItemList.GetHeadPosition(); pos;) {
        CWizItem* w = group->m_ItemList.GetNext(pos);
        Placed p;
        CSize frame;
        if (!MakePlaced(w, 14, p, frame)) break;
        // The offset of 1008 is 14 columns of 72, the widest label MakePlaced may make here, so a
        // label never runs into its item.
        CPoint at(columnStart + 1008, y);
        p.item->SetItmPos(at);
        // True when no further line fits below this item, which makes it the last of its column.
        // With bottom at 999 and text items, the one at 720 ends at 825 and leaves room; the one
        // at 840 ends at 945, beyond 879, and closes the column.
        const BOOL full = y + frame.cy > bottom - kLine;
        if (full && y + frame.cy >= bottom) {
            // Trims an item that would cross the bottom: a height of 600 at y 720 becomes 279. The
            // height stays at least 1.
            frame.cy = std::max(bottom - y, 1);
            p.item->SetItmFrame(frame);
        }
        right = std::max(right, RightEdge(p.item));
        p.item->SetGrpCRSS(static_cast<WORD>(cross), 0);
        if (p.label != nullptr) {
            CPoint labelAt(columnStart, y);
            p.label->SetItmPos(labelAt);
            p.label->SetGrpCRSS(static_cast<WORD>(cross), 0);
        }
        y += std::max<int>(frame.cy, kLine);
        if (full) {
            // The next column starts one character to the right of the widest item so far: an item
            // at 1008 with width 720 ends at 1728, so the column begins at 1800.
            columnStart = right + kColumn;
            y = top;
            right = 0;
        }
        if (!Commit(p, part, part, nullptr)) break;
    }
    if (right > m_pWizard->m_FormSize.cx) m_bBeyondWidth = TRUE;
}

// Sets the items side by side in one row, each with its heading above. headPart decides where
// headings go: the same partition, a separate one, or nowhere when null. With a parent the items
// become fields of its repeating record.
void CWizFormBuilder::AddRowItems(CMedGroup* part, CWizGroup* group, CMedGroup* headPart, int top, int bottom,
                                  CMedItem* parent, int cross) {
    bottom -= 1;
    int x = 0;
    // When headings share the partition they take its first line, so the items start 120 lower.
    const int y = headPart == part ? top + kLine : top;
    CWizItem* sample = AddSampleItem(group, parent);
    for (POSITION pos = group->m_ItemList.GetHeadPosition(); pos;) {
        CWizItem* w = group->m_ItemList.GetNext(pos);
        Placed p;
        CSize frame;
        // Passing 0 columns keeps MakePlaced from making a label; the heading is made below, where
        // its partition is known.
        if (!MakePlaced(w, 0, p, frame)) break;
        CPoint at(x, y);
        p.item->SetItmPos(at);
        if (y + frame.cy >= bottom) {
            frame.cy = std::max(bottom - y, 1);
            p.item->SetItmFrame(frame);
        }
        p.item->SetGrpCRSS(static_cast<WORD>(cross), 0);
        SetParentRecord(p.item, parent);
        int labelWidth = 0;
        if (headPart != nullptr) {
            labelWidth = std::min(w->GetName().GetLength(), 16) * kColumn;
            if (Headings()) {
                p.label = MakeLabel(w, 16);
                if (p.label == nullptr) {
                    // Only this item is dropped; the next one follows.
                    delete p.item;
                    // Nothing has been inserted and x has not moved, so the row closes up without
                    // a gap.
                    continue;
                }
                CPoint labelAt(
                    x, headPart == part ? y - kLine : static_cast<int>(headPart->GetHeight()) - kLine);
                p.label->SetItmPos(labelAt);
                if (parent != nullptr) {
                    // The heading repeats across the record's columns.
                    p.label->SetRepflag(parent->GetRepflag());
                    // Only the horizontal count is taken from the parent, so the heading appears
                    // once per record column and not again for each record down the page.
                    p.label->SetRepdir(1);
                    p.label->SetRepcnt(parent->GetRepX());
                    p.label->SetReplim(parent->GetRepX());
                    p.label->SetRepw(parent->GetRepw());
                    p.label->SetReph(parent->GetReph());
                    p.label->SetGrpCRSS(WIZCROSS_HEAD, 0);
                } else {
                    p.label->SetGrpCRSS(static_cast<WORD>(cross), 0);
                }
            }
        }
        // The wider of item and heading sets the step. A 4-column item, 288 wide, under a 12-byte
        // name moves x by 864. The name's width counts even when headings are switched off.
        x += headPart != nullptr ? std::max<int>(frame.cx, labelWidth) : frame.cx;
        if (!Commit(p, part, headPart, parent)) break;
    }
    DropSampleItem(group, sample);
    if (x > m_pWizard->m_FormSize.cx) m_bBeyondWidth = TRUE;
}

// Fills one cell from the top down, starting a new column inside the cell when the current one is
// full. Labels stand left of their items, and with a parent both repeat with the record.
void CWizFormBuilder::AddCellItems(CMedGroup* part, CWizGroup* group, CPoint origin, CSize cell,
                                   CMedItem* parent, int cross) {
    int x0 = origin.x;
    int y = origin.y;
    const int cellBottom = origin.y + cell.cy;
    int right = 0;
    CWizItem* sample = AddSampleItem(group, parent);
    for (POSITION pos = group->m_ItemList.GetHeadPosition(); pos;) {
        CWizItem* w = group->m_ItemList.GetNext(pos);
        Placed p;
        CSize frame;
        if (!MakePlaced(w, 10, p, frame)) break;
        // 720 is 10 columns, the label limit passed above. Without headings the items start at the
        // column's left edge.
        CPoint at(Headings() ? x0 + 720 : x0, y);
        p.item->SetItmPos(at);
        // Looks one line ahead. In a cell 720 high starting at 0, the text item at 480 ends at 705
        // with its extra line and is not last; the one at 600 reaches 825 and closes the column,
        // untrimmed because it ends at 705 itself.
        const BOOL full = y + frame.cy + kLine >= cellBottom;
        if (full && y + frame.cy >= cellBottom) {
            frame.cy = cellBottom - y;
            if (frame.cy <= 0) frame.cy = std::min<int>(cell.cy, 720);
            p.item->SetItmFrame(frame);
        }
        right = std::max(right, RightEdge(p.item));
        p.item->SetGrpCRSS(static_cast<WORD>(cross), 0);
        SetParentRecord(p.item, parent);
        if (p.label != nullptr) {
            CPoint labelAt(x0, y);
            p.label->SetItmPos(labelAt);
            p.label->SetGrpCRSS(static_cast<WORD>(cross), 0);
            if (parent != nullptr) {
                // The heading repeats with the record.
                p.label->SetRepflag(parent->GetRepflag());
                // Unlike a row heading, the label takes over the parent's direction and full
                // count, because it stands beside its item in every repetition.
                p.label->SetRepdir(parent->GetRepdir());
                p.label->SetRepcnt(parent->GetRepcnt());
                p.label->SetReplim(parent->GetReplim());
                p.label->SetRepw(parent->GetRepw());
                p.label->SetReph(parent->GetReph());
            }
        }
        y += std::max<int>(frame.cy, kLine);
        if (full) {
            x0 = right + kColumn;
            y = origin.y;
            right = 0;
        }
        if (!Commit(p, part, part, parent)) break;
    }
    DropSampleItem(group, sample);
    if (right >= origin.x + cell.cx) m_bBeyondWidth = TRUE;
}

// --- record items of an item information file --------------------------------------------------------

CMedItemRec* CWizFormBuilder::MakeRecordItem(CWizItem* w) {
    // Numeric items get record type 1, all others 0. Null is returned when memory runs out, and
    // the caller reports it.
    const BYTE type = w->GetKind() == MEDKIND_NUM ? 1 : 0;
    CMedItemRec* record = nullptr;
    TRY { record = new CMedItemRec(type); }
    CATCH(CMemoryException, e) { record = nullptr; }
    END_CATCH
    if (record != nullptr) record->SetRectype(type);
    return record;
}

void CWizFormBuilder::AddRecordItems(CMedGroup* part, CWizGroup* group, CMedItem* parent, int cross) {
    (void)part;  // record items have no position and belong to no partition
    for (POSITION pos = group->m_ItemList.GetHeadPosition(); pos;) {
        CWizItem* w = group->m_ItemList.GetNext(pos);
        CMedItemRec* record = MakeRecordItem(w);
        if (record == nullptr) {
            // The flag limits this message to one showing, however many items fail. The loop goes
            // on with the next item.
            if (m_bShowRecordError) frMessageBox(7029, 0);
            m_bShowRecordError = FALSE;
            continue;
        }
        record->SetItemName(w->GetName());
        SetParentRecord(record, parent);
        const int kind = w->GetKind();
        record->SetRecItmKind(kind);
        switch (kind) {
        // Numeric items store their decimals and then share the length handling of the kinds
        // below.
        case MEDKIND_NUM: record->SetDecimal(static_cast<BYTE>(WizDecimals(w))); [[fallthrough]];
        case MEDKIND_MIX:
        case MEDKIND_MEDIA:
        case MEDKIND_BAR:
        case MEDKIND_OCRB:
            if (w->IsTextBox()) record->SetRecTextBox(TRUE);
            record->SetLength(w->GetLength());
            break;
        case MEDKIND_RADIO:
        case MEDKIND_CHECK: {
            CString info = WizSelectInfo(w);
            record->SetRecSelectInfo(info);
            // The length is three times that of the selection text: 12 characters give 36.
            record->SetLength(static_cast<short>(3 * info.GetLength()));
            break;
        }
        default: break;
        }
        record->SetGrpCRSS(static_cast<WORD>(cross), 0);
        if (m_pForm->InsertMedItemListAfter(record, nullptr, TRUE) == MEDINSERT_REFUSED) {
            frMessageBox(491, 0);
            // A refused record was not taken by the form, so a plain delete is enough. Past the
            // limit it is already inside, and RemoveItem must take it out first.
            delete record;
            break;
        }
        if (!CheckItemLimit()) {
            RemoveItem(record, nullptr);
            break;
        }
    }
}
