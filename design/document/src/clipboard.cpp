// Copy and paste of form items, partition lines and frames, and overlay
// objects through the three clipboard blocks. A paste places the new
// objects relative to the paste point, checks them against the target
// partition and the edit width (the user decides what happens to those
// that do not fit), keeps the item limit, names the new items and adds
// everything in one undo step; every path that ends a paste deletes what it
// made, so the document is unchanged.
#include <utility>

#include "clipblock.h"
#include "cmnmessage.h"
#include "cmnname.h"
#include "cmnsettings.h"
#include "dochost.h"
#include "kladedoc.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "ovdline.h"
#include "plat/clipboard.h"
#include "plat/kernel.h"
#include "psflist.h"
#include "qivpsfio.h"
#include "undokinds.h"

// --- copy -----------------------------------------------------------------------------------------

int CKladeDoc::CopyToClipboard(int x, int y) {
    CByteArray medSide, ovdSide;
    MakeMedPSFData(medSide);
    MakeOvdPSFData(ovdSide);
    HGLOBAL blocks[3] = {};
    blocks[CB_ITEMS] = MakeMedItemCBData(x, y, medSide);
    // The form's side data travels once: with the items, else with the lines.
    if (blocks[CB_ITEMS] != nullptr) medSide.RemoveAll();
    // Gets an empty side array when the items block was made, the full one otherwise.
    // RebuildPastedGroups relies on this: it takes the side data of the items block and falls back
    // to that of the lines.
    blocks[CB_LINES] = MakeGraphItemCBData(x, y, medSide);
    blocks[CB_OVD] = MakeOvdItemCBData(x, y, ovdSide);
    // With no block made, the copy counts as done and the clipboard is never opened, so what it
    // held before stays there.
    if (!blocks[0] && !blocks[1] && !blocks[2]) return 1;
    CKladeDocHost* host = GetKladeDocHost();
    // Frees the blocks from this index on, that is, those the clipboard has not taken over.
    auto freeFrom = [&](int first) {
        for (int i = first; i < 3; ++i)
            if (blocks[i]) GlobalFree(blocks[i]);
    };
    if (!OpenClipboard(host ? host->GetClipboardWindow() : nullptr)) {
        freeFrom(0);
        return 0;
    }
    // Removes all earlier formats, so a paste cannot combine a block of this copy with a leftover
    // block of an older one.
    EmptyClipboard();
    for (int i = 0; i < 3; ++i) {
        if (blocks[i] == nullptr) continue;
        // After a refusal at 1, blocks 1 and 2 are freed here, while block 0 already belongs to
        // the system and must not be freed.
        if (SetClipboardData(GetCBFormat(i), blocks[i]) == nullptr) {
            freeFrom(i);
            CloseClipboard();
            return 0;
        }
        // The clipboard owns the block now; the shell only keeps its handle.
        if (host) host->SetClipData(i, blocks[i]);
    }
    CloseClipboard();
    return 1;
}

// These three tests see only whether the format is present. The contents are checked when the
// paste reads them, so a paste can still fail after TRUE.
BOOL CKladeDoc::CanPasteItems() { return IsClipboardFormatAvailable(GetCBFormat(CB_ITEMS)); }
BOOL CKladeDoc::CanPasteLines() { return IsClipboardFormatAvailable(GetCBFormat(CB_LINES)); }
BOOL CKladeDoc::CanPasteOvdItems() { return IsClipboardFormatAvailable(GetCBFormat(CB_OVD)); }

// --- body record group ----------------------------------------------------------------------------

void CKladeDoc::SetBodyParent(CMedItem* item) {
    // Only format types 2 to 4 get a body parent. In other forms, or without the data layout, the
    // item keeps the parent it has.
    const int type = m_MedMng.GetFormatType();
    CDenData* den = m_MedMng.GetDenData();
    if (type < 2 || type > 4 || den == nullptr || item == nullptr) return;
    if (!item->IsDefItem() || (item->GetType() & 0xF0) == 0x40) return;
    int y = item->GetItmPos().y;
    // A one-line text is judged by its bottom edge, other items by their top: a text at y 90 with
    // a frame 20 high counts as 110.
    if (item->IsText() && !item->IsTextBox()) y += item->GetItmFrame().cy;
    // Both limits are exclusive. An item exactly on the start or on the tail position is outside
    // the body and gets no parent.
    if (y <= den->m_strpos || y >= den->GetTailStrPos()) return;
    CMedItemList& list = m_MedMng.GetItemList();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CMedItem* candidate = list.GetNext(pos);
        // The first body group in list order is taken; if the list has none, the item is left
        // unchanged.
        if (m_MedMng.IsBodyRgrp(candidate)) {
            item->SetParent(candidate);
            return;
        }
    }
}

// --- paste ----------------------------------------------------------------------------------------

namespace {

template <class LIST>
void DeleteAll(LIST& list) {
    while (!list.IsEmpty()) delete list.RemoveHead();
}

// Takes the pointer out of the list without deleting the object. The result tells whether the list
// held it, which callers use to decide who may delete it.
template <class LIST, class T>
bool RemoveFrom(LIST& list, T object) {
    POSITION pos = list.Find(object);
    if (pos == nullptr) return false;
    list.RemoveAt(pos);
    return true;
}

// The answer a check has so far: not asked, skip the failing objects, or
// the paste ended.
enum CheckAnswer { CHECK_ASK = 0, CHECK_SKIP = 1, CHECK_END = 2 };

// One check of the placement: its two messages and the check whose answer
// it shares.
struct PlacementCheck {
    // Shown when the object is the only one of the paste, which then ends.
    UINT single;
    // Asked when there are several objects; Cancel ends the paste, another answer skips the
    // failing ones.
    UINT several;
    CheckAnswer answer = CHECK_ASK;
    PlacementCheck* paired = nullptr;
};

}  // namespace

// The state of one paste: its lists own the new objects until they are
// added to the form or deleted.
struct CKladeDoc::PasteRun {
    CKladeDoc& doc;
    // Owned by the run until FinishPaste gives it to the undo manager and clears the pointer.
    CUndoRecord* record = nullptr;
    // A failing object moves from its list to the matching dropped list, so it is in one of the
    // two. The destructor does not empty the dropped lists; DropPastedObjects has to run before
    // the run ends.
    CMedItemList items, addons, droppedItems;
    CGraphItemList lines, droppedLines;
    CManageOvdItm::OvdList objects, droppedObjects;
    CByteArray itemSide, lineSide, ovdSide;
    // The partition checks share one answer and the repeat checks another. Skipping after 1502
    // also silences 1501, but 1505 and 1504 are still asked.
    PlacementCheck outside{1512, 1502}, right{1511, 1501}, repBottom{1515, 1505}, repRight{1514, 1504};
    // Once set, the remaining checks are passed over and nothing is added to the form.
    bool ended = false;
    bool addonInRepeat = false;
    // Null when the paste point lies in no partition. Items and lines then cannot be pasted,
    // overlay objects can.
    CMedGroup* target = nullptr;
    CRect part;
    int width = 0;

    explicit PasteRun(CKladeDoc& owner) : doc(owner) {
        outside.paired = &right;
        right.paired = &outside;
        repBottom.paired = &repRight;
        repRight.paired = &repBottom;
    }
    // Deletes whatever was not handed over, which lets PasteFromClipboard return early at any
    // point before the group recording starts. Add-on items have a list of their own, as their bar
    // codes only point to them.
    ~PasteRun() {
        DeleteAll(items);
        DeleteAll(addons);
        DeleteAll(lines);
        DeleteAll(objects);
        delete record;
    }
    // A copied run would delete the same objects and the same undo record a second time.
    PasteRun(const PasteRun&) = delete;
    PasteRun& operator=(const PasteRun&) = delete;

    // Add-on items are not counted, so one bar code together with its add-on is still a single
    // object.
    bool Single() const { return items.GetCount() + lines.GetCount() + objects.GetCount() == 1; }
    int Bottom() const { return part.top + static_cast<int>(target ? target->GetHeight() : 0); }

    // A failed check: TRUE when the object is dropped. A single object ends
    // the paste after its message; otherwise Cancel ends it and any other
    // answer skips this and every later object failing the check or its
    // pair.
    bool Fail(PlacementCheck& check) {
        // An earlier answer is looked at before anything is shown, so the user is asked at most
        // once for each pair of checks.
        if (check.answer == CHECK_SKIP) return true;
        if (check.answer == CHECK_END || ended) return true;
        if (Single()) {
            frMessageBox(check.single, 0);
            ended = true;
            return true;
        }
        const CheckAnswer answer = frMessageBox(check.several, 0) == IDCANCEL ? CHECK_END : CHECK_SKIP;
        // The pair gets the answer as well: after OK for an object below the partition, a later
        // one past the right edge is dropped without a question.
        check.answer = check.paired->answer = answer;
        if (answer == CHECK_END) ended = true;
        return true;
    }
};

namespace {

// A text item's font size as a distance in internal units.
int FontHeight(CMedItem* item) {
    // Gives 0 for an item that is not a text, so the height arithmetic of the caller leaves such
    // an item in place.
    auto* text = dynamic_cast<CMedItemText*>(item);
    return text ? text->GetFontSize() : 0;
}

}  // namespace

void CKladeDoc::AdjustSinglePaste(PasteRun& run, int atPoint) {
    // Several objects keep their positions relative to each other, so only a lone item is moved to
    // the baseline or the grid.
    if (run.items.GetCount() != 1 || !run.lines.IsEmpty() || !run.objects.IsEmpty()) return;
    CMedItem* item = run.items.GetHead();
    CMedGroup* target = run.target;
    CRect part(0, 0, 0, 0);
    // The partition and width are worked out here because the caller fills run.part and run.width
    // only after this call.
    if (target) m_MedMng.GetPartRect(target, part);
    const int bottom = part.top + static_cast<int>(target ? target->GetHeight() : 0);
    const int width = GetEditSize().cx;
    // Snapping needs a target partition, a paste at a point and a grid that is set to force
    // positions.
    const bool snap = target && atPoint == 1 && m_Grid.IsForce();
    CPoint pos = item->GetItmPos();
    const bool oneLine = item->IsText() && !item->IsTextBox();
    const int font = FontHeight(item);
    if (oneLine && m_nBaseBottom) {
        // With the base at the bottom, the paste point marks the lower edge of the text, so the
        // top goes up by the font size. With the partition at 100 and a font of 30, a point at 110
        // gives 80, which is raised to 100.
        pos.y -= font;
        if (target && pos.y < part.top) pos.y = part.top;
        if (snap) {
            if (pos.y < part.top + font) pos.y = part.top + font;
            // The rectangle starts one font size below the partition because that size is
            // subtracted again after the snap; otherwise the text could end above the partition.
            m_Grid.Compulsion(pos, CRect(part.left, part.top + font, width, bottom));
            pos.y -= font;
        }
    } else if (snap) {
        // The rectangle is shortened by the item's height, since the snapped point is its top:
        // with a bottom of 500 and a height of 40, the grid gets 460 as its lower limit.
        const int height = oneLine ? font : item->GetItmFrame().cy;
        m_Grid.Compulsion(pos, CRect(part.left, part.top, width, bottom - height));
    }
    // The qualified call sets the position through the base class, past any override in the item's
    // own class.
    item->CItemBase::SetItmPos(pos);
}

void CKladeDoc::CheckPastedItems(PasteRun& run) {
    CMedItemList order;
    // The walk uses a copy of the pointers, because failing items are taken out of run.items on
    // the way.
    order.AddTail(&run.items);
    for (POSITION pos = order.GetHeadPosition(); pos && !run.ended;) {
        CMedItem* item = order.GetNext(pos);
        bool drop = false;
        // From here on the item's position is relative to the partition found. SetBodyParent needs
        // that position, and the rectangles below add the partition's corner to get back to form
        // coordinates.
        CMedGroup* part = m_MedMng.SetItemPos(item, item->GetItmPos());
        if (part) SetBodyParent(item);
        CRect placed(0, 0, 0, 0);
        if (part) m_MedMng.GetPartRect(part, placed);
        CRect rect = item->GetItmRect();
        rect.OffsetRect(placed.TopLeft());
        // A partition other than the target fails too. Touching the bottom is allowed: with a top
        // of 200 and a height of 300, an item may end at 500 but not at 501.
        if (part == nullptr || part != run.target || rect.bottom > run.Bottom()) {
            drop = run.Fail(run.outside);
        } else if (rect.right > run.width) {
            drop = run.Fail(run.right);
        } else if (item->GetRepflag() || item->GetParent()) {
            // An item that may not repeat in its new place loses its repeat settings first, so
            // that the measurement below no longer counts them.
            if (item->GetRepflag() && !m_MedMng.EnableRepRec(item)) {
                item->SetRepflag(0);
                item->SetRepcnt(0);
                item->SetRepdir(0);
                item->SetReplim(0);
                item->SetRepw(0);
                item->SetReph(0);
            }
            // Only noted here; the caller refuses the whole paste with one message after all
            // checks, instead of asking for each bar code.
            auto* bar = dynamic_cast<CMedItemBar*>(item);
            if (bar && bar->IsAddon() && item->GetParent() && item->GetParent()->GetRepflag())
                run.addonInRepeat = true;
            CRect all;
            // Items with a repeat or a parent are measured again by the item manager, and this
            // larger check has its own messages. An item that already failed above does not get
            // here.
            m_MedMng.GetItmRect(item, all, 1);
            all.OffsetRect(placed.TopLeft());
            if (all.bottom > run.Bottom()) {
                drop = run.Fail(run.repBottom);
            } else if (all.right > run.width) {
                drop = run.Fail(run.repRight);
            }
        }
        // The dropped list takes over the item, also when the paste has just ended, and
        // DropPastedObjects deletes it.
        if (drop && RemoveFrom(run.items, item)) run.droppedItems.AddTail(item);
    }
}

void CKladeDoc::CheckPastedLines(PasteRun& run) {
    CGraphItemList order;
    order.AddTail(&run.lines);
    const BOOL overPart = m_MedMng.EnableFloatLineOverPart();
    for (POSITION pos = order.GetHeadPosition(); pos && !run.ended;) {
        COvdItemGraph* line = order.GetNext(pos);
        // Both ends are read before SetItem passes the partition's corner to the line, because the
        // test below compares them with the partition in form coordinates.
        const CPoint s = line->GetItmStrPos(), e = line->GetItmEndPos();
        line->SetItem(s, e, run.part.TopLeft());
        bool drop = false;
        // Only the height is tested, and an end exactly on the top or bottom edge is still inside.
        // The other limits are left to StandUpCheck.
        auto outside = [&](CPoint p) { return p.y < run.part.top || p.y > run.Bottom(); };
        if (!overPart && (outside(s) || outside(e))) {
            drop = run.Fail(run.outside);
        } else if (line->StandUpCheck(0, CPoint(0, 0))) {
            drop = run.Fail(run.right);
        }
        if (drop && RemoveFrom(run.lines, line)) run.droppedLines.AddTail(line);
    }
}

void CKladeDoc::CheckPastedObjects(PasteRun& run) {
    CManageOvdItm::OvdList objects;
    objects.AddTail(&run.objects);
    for (POSITION pos = objects.GetHeadPosition(); pos && !run.ended;) {
        COvdItem* object = objects.GetNext(pos);
        // A result other than 0 means the object does not fit. The order matters: Fail may show a
        // message, so it is reached only for such an object, and the removal comes after the
        // answer. No partition is involved, so this check also runs without a target.
        if (object->StandUpCheck(0, CPoint(0, 0)) && run.Fail(run.right) && RemoveFrom(run.objects, object))
            run.droppedObjects.AddTail(object);
    }
}

// More than the form's 2000 items, counted once and with their repeats.
bool CKladeDoc::PasteExceedsLimit(PasteRun& run) {
    // Three items, one of them repeated 20 times, count as 22. With 1978 already in the form that
    // gives 2000, which is allowed; 1979 would be refused.
    int repeated = 0;
    for (POSITION pos = run.items.GetHeadPosition(); pos;) {
        CMedItem* item = run.items.GetNext(pos);
        repeated += item->GetRepflag() ? item->GetRepcnt() : 1;
    }
    return run.items.GetCount() + run.addons.GetCount() + m_MedMng.GetItemCount(1) > MEDITEM_MAX ||
           repeated + m_MedMng.GetItemCount(0) > MEDITEM_MAX;
}

// The dropped objects are deleted; the groups they came in are dissolved
// (every level), so that no group holds a member that is not pasted, and
// their other members are pasted on their own.
void CKladeDoc::DropPastedObjects(PasteRun& run) {
    // With nothing dropped, the rebuilt groups and the current selection stay as they are.
    if (run.droppedItems.IsEmpty() && run.droppedLines.IsEmpty() && run.droppedObjects.IsEmpty()) return;
    // The selection serves as the argument of ReleaseGroupItem, so it must hold the dropped
    // objects and nothing else.
    m_MedMng.ClearSelect();
    m_MedMng.ClearGraphSelect();
    m_OvdMng.ClearSelect();
    for (POSITION p = run.droppedItems.GetHeadPosition(); p;)
        m_MedMng.AddMedItemSelect(run.droppedItems.GetNext(p));
    for (POSITION p = run.droppedLines.GetHeadPosition(); p;)
        m_MedMng.AddGraphItemSelect(run.droppedLines.GetNext(p));
    for (POSITION p = run.droppedObjects.GetHeadPosition(); p;)
        m_OvdMng.AddOvdItemSelect(run.droppedObjects.GetNext(p));
    // The groups are dissolved while the dropped objects still exist, as the groups refer to them
    // as members.
    m_MedMng.ReleaseGroupItem(1, nullptr, nullptr);
    m_OvdMng.ReleaseGroupItem(1, nullptr);
    m_MedMng.UpdateStateSelect();
    m_OvdMng.UpdateStateOvdSelect();
    // The selection still points to the dropped objects and has to be emptied before they are
    // deleted.
    m_MedMng.ClearSelect();
    m_MedMng.ClearGraphSelect();
    m_OvdMng.ClearSelect();
    // A dropped bar code goes with its add-on item.
    while (!run.droppedItems.IsEmpty()) {
        CMedItem* item = run.droppedItems.RemoveHead();
        RemoveFrom(run.items, item);
        if (auto* bar = dynamic_cast<CMedItemBar*>(item); bar && bar->GetAddonItem()) {
            // The add-on is deleted only if the run still holds it, and before its bar code,
            // through which it is found. Taking it out of the list keeps the destructor from
            // deleting it again.
            if (RemoveFrom(run.addons, static_cast<CMedItem*>(bar->GetAddonItem())))
                delete bar->GetAddonItem();
        }
        delete item;
    }
    while (!run.droppedLines.IsEmpty()) {
        COvdItemGraph* line = run.droppedLines.RemoveHead();
        RemoveFrom(run.lines, line);
        delete line;
    }
    while (!run.droppedObjects.IsEmpty()) {
        COvdItem* object = run.droppedObjects.RemoveHead();
        RemoveFrom(run.objects, object);
        delete object;
    }
}

// The groups the copied objects formed among themselves, again among the
// new ones.
void CKladeDoc::RebuildPastedGroups(PasteRun& run) {
    const CByteArray& medSide = run.itemSide.GetSize() ? run.itemSide : run.lineSide;
    CPsfio store;
    // Side data that is absent or cannot be loaded is no error: the objects are then pasted
    // without their groups.
    if (medSide.GetSize() && store.MemLoad(medSide.GetData(), static_cast<DWORD>(medSide.GetSize()))) {
        CPSFMedList items;
        items.Add(&run.items);
        CPSFOvdList lines;
        lines.Add(&run.lines);
        m_MedMng.PSFGroup(&store, &items, &lines, 0);
        m_MedMng.UpdateStateSelect();
    }
    CPsfio ovdStore;
    if (run.ovdSide.GetSize() &&
        ovdStore.MemLoad(run.ovdSide.GetData(), static_cast<DWORD>(run.ovdSide.GetSize()))) {
        CPSFOvdList objects;
        objects.Add(&run.objects);
        m_OvdMng.PSFGroup(&ovdStore, &objects, 0);
        m_OvdMng.UpdateStateOvdSelect();
    }
}

// Names, places and records the new items; an item the item list refuses
// is taken out of its partition and freed.
void CKladeDoc::InsertPastedItems(PasteRun& run) {
    // The pasted items replace the selection, each being selected once the form has accepted it.
    m_MedMng.ClearSelect();
    m_MedMng.ClearGraphSelect();
    const bool noAddByte = (m_MedMng.GetMedConst()->Byte(29) & 0x08) != 0;
    while (!run.items.IsEmpty()) {
        // From here the run no longer owns the item, so each path below must either leave it in
        // the form or delete it.
        CMedItem* item = run.items.RemoveHead();
        m_MedMng.SetAutoName(item, &m_RegData, 1);
        if (item->GetKind() == MEDKIND_RADIO) m_MedMng.SetAutoNameRGroup(item, &m_RegData, 0);
        // The partition takes the item before the item list does, which is why a refusal has to
        // undo this step with DelItem. The target is not null here: without one, the caller has
        // moved all items to the dropped list.
        run.target->AddItem(item, 0);
        if (m_MedMng.InsertMedItemList(item, nullptr, 1, m_nBaseBottom, 1) == MEDINSERT_REFUSED) {
            run.target->DelItem(item);
            if (auto* bar = dynamic_cast<CMedItemBar*>(item); bar && bar->GetAddonItem()) {
                if (RemoveFrom(run.addons, static_cast<CMedItem*>(bar->GetAddonItem())))
                    delete bar->GetAddonItem();
            }
            delete item;
            continue;
        }
        m_MedMng.AddMedItemSelect(item);
        auto* text = dynamic_cast<CMedItemText*>(item);
        if (text && item->GetKind() == MEDKIND_MIX && text->GetFmtkind() == 8 && !noAddByte)
            text->SetFmtkind(0);
        // A print group that is not possible in the target partition is cleared together with its
        // text.
        if (text && text->IsPrintGrp() && !m_MedMng.EnablePrintGrp(item, run.target)) {
            text->SetPrintGrp(0);
            text->SetPrintGrpStr(CString());
        }
        UpdateAllViews(nullptr, HINT_MEDITEM, item);
        m_UndoMng.AddMedItemPart(item, run.target, run.record, FALSE);
        // Comes last because the add-on's name is built from the bar code's new name.
        if (auto* bar = dynamic_cast<CMedItemBar*>(item); bar && bar->IsAddon()) InsertAddOn(run, bar);
    }
}

void CKladeDoc::InsertAddOn(PasteRun& run, CMedItemBar* bar) {
    CMedItemRec* addon = bar->GetAddonItem();
    // An add-on the run does not hold is not inserted. The bar code then loses both the pointer
    // and the mark, so that the two agree.
    if (addon == nullptr || !RemoveFrom(run.addons, static_cast<CMedItem*>(addon))) {
        bar->SetAddonItem(nullptr);
        bar->UncheckAddon();
        return;
    }
    CStringList names;
    // The names are collected anew for each add-on, so those given earlier in this paste are taken
    // into account.
    m_MedMng.GetItemNameList(names, nullptr);
    addon->SetItemName(AutoAddName(bar->GetItemName(), &names));
    if (m_MedMng.InsertMedItemListAfter(addon, nullptr, 1) == MEDINSERT_REFUSED) {
        // The add-on has already left the run's list, so it must be deleted here; the bar code
        // stays pasted without it.
        delete addon;
        bar->SetAddonItem(nullptr);
        bar->UncheckAddon();
        return;
    }
    // Records the add-on in the same undo step as its bar code.
    run.record->AddToList8(addon);
}

int CKladeDoc::PasteFromClipboard(int x, int y, int atPoint, CMedGroup* target) {
    PasteRun run(*this);
    // Created before anything is read, so without a record nothing has to be cleaned up.
    run.record = m_UndoMng.NewRecord();
    if (run.record == nullptr) return 0;
    run.record->SetKind(UNDO_PASTE, m_MedMng.GetEditMode());
    // Other documents take overlay objects only. An absent format is no failure for the readers;
    // it leaves the list empty.
    if (IsMedDoc()) {
        if (!ReadMedItemCBData(run.items, run.addons, x, y, run.itemSide)) return 0;
        if (m_MedMng.EnableInsertFloatLine() && !ReadGraphItemCBData(run.lines, x, y, run.lineSide)) return 0;
    }
    if (!ReadOvdItemCBData(run.objects, x, y, run.ovdSide)) return 0;

    CMngGroupItem* medGroups = m_MedMng.GetMngGroupItem();
    CMngGroupItem* ovdGroups = &m_OvdMng.GroupMng;
    // Recording starts before the groups are rebuilt, so that making and dissolving them can be
    // cancelled together. After this, each way out must stop or cancel both recordings.
    medGroups->RecStart();
    ovdGroups->RecStart();
    RebuildPastedGroups(run);

    run.target = target ? target : m_MedMng.SearchGroup(CPoint(x, y));
    // Must come before the checks, which have to judge the adjusted position.
    AdjustSinglePaste(run, atPoint);
    run.width = GetEditSize().cx;
    if (run.target) m_MedMng.GetPartRect(run.target, run.part);
    // Items and lines need a partition. If there are overlay objects too, the user may go on with
    // those alone.
    if (run.target == nullptr && (!run.items.IsEmpty() || !run.lines.IsEmpty())) {
        if (run.objects.IsEmpty()) {
            frMessageBox(1513, 0);
            run.ended = true;
        } else if (frMessageBox(1503, 0) == IDCANCEL) {
            run.ended = true;
        } else {
            // The pointers are added to the dropped list and then cleared from the first one, so
            // that just one list owns each object.
            run.droppedItems.AddTail(&run.items);
            run.items.RemoveAll();
            run.droppedLines.AddTail(&run.lines);
            run.lines.RemoveAll();
        }
    }
    if (!run.ended && run.target) CheckPastedItems(run);
    if (!run.ended && run.target) CheckPastedLines(run);
    if (!run.ended) CheckPastedObjects(run);
    if (run.addonInRepeat && !run.ended) {
        frMessageBox(508, 0);
        run.ended = true;
    }
    // Tested after the placement checks, so that dropped items do not use up the limit.
    if (!run.ended && PasteExceedsLimit(run)) {
        frMessageBox(1500, 0);
        run.ended = true;
    }
    // Also needed when the paste has ended, because the destructor does not delete the dropped
    // objects. It precedes RecCancel so that the release of the groups is cancelled as well.
    DropPastedObjects(run);
    if (run.ended) {
        medGroups->RecCancel();
        ovdGroups->RecCancel();
        return 0;
    }
    // Everything was dropped: the groups made among the new objects go with
    // them, so that no group step outlives the objects it names.
    if (run.items.IsEmpty() && run.lines.IsEmpty() && run.objects.IsEmpty()) {
        medGroups->RecCancel();
        ovdGroups->RecCancel();
        m_MedMng.ClearSelect();
        m_MedMng.ClearGraphSelect();
        m_OvdMng.ClearSelect();
        return 1;
    }
    for (auto [groups, mark] : {std::pair{medGroups, 0}, std::pair{ovdGroups, 1}}) {
        // The undo record is marked for a group manager only if its groups really changed;
        // otherwise its recording is discarded.
        if (groups->IsModify()) {
            groups->RecStop();
            groups->ResetGroupInfo();
            if (mark == 0) run.record->SetMedGroupUndo(TRUE);
            if (mark == 1) run.record->SetOvdGroupUndo(TRUE);
        } else {
            groups->RecCancel();
        }
    }
    return FinishPaste(run);
}

int CKladeDoc::FinishPaste(PasteRun& run) {
    // Remembered now, as the list is empty by the time the tree hint is sent.
    const bool anyItems = !run.items.IsEmpty();
    bool pasted = false;
    if (anyItems) {
        InsertPastedItems(run);
        pasted = true;
    }
    while (!run.lines.IsEmpty()) {
        COvdItemGraph* line = run.lines.RemoveHead();
        // The partition takes over the line, which has just left the run's list.
        run.target->AddItem(line);
        m_MedMng.AddGraphItemSelect(line);
        UpdateAllViews(nullptr, HINT_OVDITEM, line);
        m_UndoMng.AddGraphItemPart(line, run.target, run.record, FALSE);
        pasted = true;
    }
    m_OvdMng.ClearSelect();
    while (!run.objects.IsEmpty()) {
        COvdItem* object = run.objects.RemoveHead();
        m_OvdMng.AddOvdItem(object);
        m_OvdMng.AddOvdItemSelect(object);
        UpdateAllViews(nullptr, HINT_OVDITEM, object);
        run.record->AddToList18(object);
        pasted = true;
    }
    if (pasted) {
        // The single undo step is added once everything is in place. The pointer is then cleared,
        // or the destructor would delete a record the undo manager holds.
        m_UndoMng.AddUndo(run.record, TRUE);
        run.record = nullptr;
    }
    if (anyItems) UpdateAllViews(nullptr, HINT_TREE, nullptr);
    return 1;
}
