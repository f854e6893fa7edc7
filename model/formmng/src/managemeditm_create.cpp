// CManageMedItm: making items and partitions, copying and exchanging them.
// Nothing made here is inserted anywhere: the caller inserts, names and
// records it.
#include "cmnmessage.h"
#include "cmnsettings.h"
#include "managemeditm.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medrecord.h"
#include "medrect.h"
#include "medspecial.h"
#include "medtextkinds.h"
#include "registrydata.h"

namespace {

// The object of a kind, with what its constructor leaves to the manager.
CMedItem* MakeItem(int kind, int recType) {
    // These two record types decide the class before the kind is looked at: MEDKIND_ANK together
    // with RECTYPE_GROUP gives a CMedItemRec, not a CMedItemAnk.
    if (recType == RECTYPE_GROUP || recType == RECTYPE_FILLER)
        return new CMedItemRec(static_cast<BYTE>(recType));
    switch (kind) {
    case MEDKIND_ANK: {
        auto* ank = new CMedItemAnk;
        ank->SetOcrb(0);
        return ank;
    }
    case MEDKIND_NUM: return new CMedItemNum;
    case MEDKIND_JPN: return new CMedItemJpn;
    case MEDKIND_MIX: return new CMedItemMix;
    case MEDKIND_LTR:
    case MEDKIND_DATE:
    case MEDKIND_TIME: {
        auto* ltr = new CMedItemLtr;
        // Literals, dates and times share one class, and only the type value set here tells them
        // apart.
        ltr->SetType(kind == MEDKIND_LTR ? 0x44 : (kind == MEDKIND_DATE ? 0x4B : 0x4C));
        return ltr;
    }
    case MEDKIND_MEDIA: return new CMedItemMedia;
    case MEDKIND_BAR: return new CMedItemBar;
    case MEDKIND_OCRB: {
        // OCR-B is an alphanumeric item with its flag set. The font sheet passes over this kind,
        // so its font values have to be given here.
        auto* ocrb = new CMedItemAnk;
        ocrb->SetOcrb(1);
        ocrb->CItemFont::SetFontSize(120);
        ocrb->SetCharSpace(100);
        ocrb->SetFontisspace(1);
        return ocrb;
    }
    case MEDKIND_REC: return new CMedItemRec(static_cast<BYTE>(recType));
    case MEDKIND_BARFIM: return new CMedItemBarFIM;
    case MEDKIND_RADIO: return new CMedItemRadio;
    case MEDKIND_CHECK: return new CMedItemCheck;
    default: return new CMedItemSp;
    }
}

}  // namespace

CMedItem* CManageMedItm::CreateItem(int kind, int recType, int textBox) {
    CMedItem* item = nullptr;
    // An allocation failure is turned into a null item, so callers test the result and need not
    // catch anything. The message has been shown by then, and a caller should not show a second
    // one.
    TRY { item = MakeItem(kind, recType); }
    CATCH(CMemoryException, e) { item = nullptr; }
    END_CATCH
    if (item == nullptr) {
        MngMessageBox(2, 0);
        return nullptr;
    }
    // Text boxes exist for the alphanumeric, Japanese, mixed and literal
    // kinds only, never for record groups and fillers.
    const bool boxKind =
        kind == MEDKIND_ANK || kind == MEDKIND_JPN || kind == MEDKIND_MIX || kind == MEDKIND_LTR;
    // A request that does not qualify is dropped silently: asking for a text box with MEDKIND_DATE
    // returns an ordinary item, although dates use the same class as literals.
    if (textBox && boxKind && recType != RECTYPE_GROUP && recType != RECTYPE_FILLER) {
        if (auto* text = dynamic_cast<CMedItemText*>(item)) text->SetTextBox(1);
    }
    return item;
}

CMedItem* CManageMedItm::CreateNewItem(int kind, int recType, CRegistryData* store, int addon, int textBox) {
    int addLength = 0;
    if (addon) {
        unsigned char addRecord = 0;
        if (store != nullptr) {
            store->GetData(RegKey(REGSEC_BARCODE, "Add Length"), addLength);
            store->GetData(RegKey(REGSEC_BARCODE, "Add Record"), addRecord);
        }
        // An addon overrides the kind and record type passed in. Without a store both values stay
        // 0, so the item becomes a record of type 0 with length 0.
        kind = MEDKIND_REC;
        recType = addRecord;
    }
    CMedItem* item = CreateItem(kind, recType, textBox);
    if (item == nullptr) return nullptr;
    // The stored defaults go in before the colour table, length and addon flag, so that those
    // later settings win over whatever the store supplied.
    if (store != nullptr) store->CopyMedItem(item);
    if (item->IsText()) {
        if (auto* text = dynamic_cast<CMedItemText*>(item)) text->SetColortbl(GetMedColorHead());
    }
    if (addon) {
        item->SetLength(static_cast<short>(addLength));
        if (auto* rec = dynamic_cast<CMedItemRec*>(item)) rec->SetAddon(1);
    }
    return item;
}

CMedItem* CManageMedItm::CreateCopyItem(CMedItem* item, int mask) {
    // The record type is passed along with the kind because MakeItem needs both to choose the same
    // class again. The item itself must not be null.
    CMedItem* copy = CreateItem(item->GetKind(), item->GetRectype(), 0);
    if (copy != nullptr) copy->CopyItem(item, mask);
    return copy;
}

void CManageMedItm::dataExchangeMedItem(CMedItem* a, CMedItem* b) {
    // The contents change places while both objects stay where they are, so lists holding their
    // pointers remain valid. The same mask is used in all three copies. Without the temporary
    // neither item has been touched, and CreateItem has already shown the message.
    CMedItem* temp = CreateCopyItem(a, 0x10000);
    if (temp == nullptr) return;
    a->CopyItem(b, 0x10000);
    b->CopyItem(temp, 0x10000);
    delete temp;
}

CMedGroup* CManageMedItm::CreateGroup() {
    CMedGroup* group = nullptr;
    TRY { group = new CMedGroup; }
    CATCH(CMemoryException, e) { group = nullptr; }
    END_CATCH
    if (group == nullptr) MngMessageBox(2, 0);
    return group;
}

CMedGroup* CManageMedItm::CreateNewGroup(CRegistryData* store) {
    CMedGroup* group = CreateGroup();
    if (group == nullptr) return nullptr;
    if (store != nullptr) group->SetRegistry(store, 0);
    // What the edit area leaves beside the partitions already there.
    const long room = static_cast<long>(GetEditSize().cy) - static_cast<long>(CalcGroupHeight());
    // The stored height is cut to the room left. With an edit height of 1000 and partitions taking
    // 900, a default of 240 becomes 100; if they already take 1050, the room is -50 and the height
    // becomes 0. The signed arithmetic is what lets that negative case be seen.
    if (room < static_cast<long>(group->GetHeight()))
        group->SetHeight(static_cast<unsigned int>(room < 0 ? 0 : room));
    const int mediumHeight = static_cast<short>(m_medConst.GetMedConst().Word(MEDCONST_MEDHEIGHT));
    if (group->GetKind() != 0) {
        if (static_cast<int>(group->GetHeight()) > mediumHeight)
            group->SetHeight(static_cast<unsigned int>(mediumHeight));
        return group;
    }
    // A partition at a fixed place on the page stays on the medium.
    if (group->GetPosInPage() > mediumHeight)
        group->SetPosInPage(static_cast<unsigned short>(mediumHeight - 60));
    // The position is corrected first because the height limit depends on it. On a medium of 1000,
    // a position of 1200 becomes 940, and a height of 200 is then cut to 60.
    if (group->GetPosInPage() + static_cast<int>(group->GetHeight()) > mediumHeight)
        group->SetHeight(static_cast<unsigned int>(mediumHeight - group->GetPosInPage()));
    return group;
}

CMedGroup* CManageMedItm::CreateCopyGroup(CMedGroup* group) {
    CMedGroup* copy = CreateGroup();
    if (copy != nullptr) copy->CopyGrp(group, 0);
    return copy;
}

void CManageMedItm::dataExchangeMedGroup(CMedGroup* a, CMedGroup* b) {
    CMedGroup* temp = nullptr;
    TRY { temp = new CMedGroup; }
    CATCH(CMemoryException, e) { temp = nullptr; }
    END_CATCH
    if (temp == nullptr) {
        // Shown whatever the message flags: the exchange is the user's command.
        frMessageBox(2, 0);
        return;
    }
    // As with items, only the contents are exchanged, and the temporary must take a's before b's
    // overwrite them.
    temp->CopyGrp(a, 0);
    a->CopyGrp(b, 0);
    b->CopyGrp(temp, 0);
    delete temp;
}

int CManageMedItm::GetChildMedItemList(CMedItemList& list, CMedItem* group, int expandShares) {
    // The group heads its own list, even when it is not found in m_itemList; in that case it is
    // the only entry added.
    list.AddTail(group);
    POSITION pos = m_itemList.Find(group);
    if (pos == nullptr) return 1;
    m_itemList.GetNext(pos);
    while (pos != nullptr) {
        CMedItem* item = m_itemList.GetNext(pos);
        // The order of m_itemList matters here: a type such as 0x44 masks to 0x40 and ends the
        // walk, so children standing behind such an item are not collected.
        if ((item->GetType() & 0xF0) == 0x40) break;
        // Deeper descendants are skipped at this level because the recursive call adds them. For
        // G, A in G, H in G, B in H and C in G, the result is G, A, H, B, C, with B added once by
        // the call for H.
        if (item->GetParent() != group) continue;
        if (item->GetRectype() == RECTYPE_GROUP) {
            GetChildMedItemList(list, item, 0);
        } else if (expandShares && item->GetShareItem()) {
            // The items found under the shared name take the place of this child. Nested groups
            // are collected with expandShares 0, so this applies to direct children of the
            // starting group only.
            CMedItemList shares;
            SearchShareItem(item->GetItemName(), shares);
            list.AddTail(&shares);
        } else {
            list.AddTail(item);
        }
    }
    return 1;
}
