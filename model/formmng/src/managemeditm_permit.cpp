// CManageMedItm: what the form's type allows. Each question is answered
// with 1 (allowed) or 0 from the format type, the class-IF flag of the form
// constants and the record structure of the items.
#include "cmnmessage.h"
#include "managemeditm.h"
#include "medbarcode.h"
#include "medrecord.h"

namespace {

// The high four bits of the type tell a literal: 0x41 is one, 0x31 is not. EnableShare reads the
// low four bits separately.
bool IsLiteral(CMedItem* item) { return (item->GetType() & 0xF0) == 0x40; }
bool IsRecordGroup(CMedItem* item) { return item->GetRectype() == RECTYPE_GROUP; }
// The flag alone is not enough: a record flagged as repeating with a count of 1 adds no level.
bool Repeats(CMedItem* item) { return item->GetRepflag() == 1 && item->GetRepcnt() > 1; }

bool IsAddonRecord(CMedItem* item) {
    if (item->GetKind() != MEDKIND_REC) return false;
    auto* rec = dynamic_cast<CMedItemRec*>(item);
    return rec != nullptr && rec->IsAddon();
}

bool IsAddonBarcode(CMedItem* item) {
    if (item->GetKind() != MEDKIND_BAR) return false;
    auto* bar = dynamic_cast<CMedItemBar*>(item);
    return bar != nullptr && bar->IsAddon();
}

// Repeating records from the item up through its parents.
int RepeatLevels(CMedItem* item) {
    // The item itself counts as well. A repeating item in a plain group inside a repeating group
    // gives 2.
    int levels = 0;
    for (CMedItem* at = item; at != nullptr; at = at->GetParent())
        if (Repeats(at)) ++levels;
    return levels;
}

}  // namespace

// --- the form -------------------------------------------------------------------------------------

int CManageMedItm::EnableInsertPart() { return (m_formatType == 0 || m_formatType == 5) ? 1 : 0; }
// This answer and the four after it follow EnableInsertPart, so a change to that rule changes all
// of them.
int CManageMedItm::EnableResizePart() { return EnableInsertPart(); }
int CManageMedItm::EnableDspPart() { return EnableInsertPart(); }
int CManageMedItm::EnableDspPartName() { return EnableInsertPart(); }
int CManageMedItm::EnableInsertFloatLine() { return EnableInsertPart(); }
int CManageMedItm::EnableFixMode() { return EnableInsertPart(); }
int CManageMedItm::EnableMovePartTree() { return m_formatType == 0 ? 1 : 0; }
int CManageMedItm::EnableChgPartName() { return m_formatType == 0 ? 1 : 0; }
int CManageMedItm::EnableInsertZip() { return (m_formatType != 4 && m_formatType != 5) ? 1 : 0; }
int CManageMedItm::EnableInsertId() { return 0; }
int CManageMedItm::EnableChgRecLevel() { return 0; }
int CManageMedItm::EnableChgPartPrintCtrl(CMedGroup*) { return m_formatType == 5 ? 1 : 0; }
// Hands out the mode field as it is, whatever the format type.
int CManageMedItm::EnableFloatLineOverPart() { return m_floatLineMode; }
int CManageMedItm::IsViewGrpcrass() { return (m_formatType == 2 || m_formatType == 3) ? 1 : 0; }
int CManageMedItm::IsClassIF() { return m_medConst.IsClassIF(); }

// --- partitions -------------------------------------------------------------------------------------

int CManageMedItm::EnableDeletePart(CMedGroup* group) {
    if (m_formatType == 0) return 1;
    // In format type 5 the partition is recognised by its name and not by its kind. One that bears
    // the same text with a number after it can be deleted.
    if (m_formatType != 5) return 0;
    // The detail partition of a format type 5 form stays.
    return (group != nullptr && group->GetName() == MyLoadString(475)) ? 0 : 1;
}

int CManageMedItm::EnableChgPartKind(CMedGroup* group) {
    // The group is looked at only in format type 5, where it must not be null. The other types
    // allow the change without reading it.
    return (m_formatType == 5 && group->GetPartKind() != PARTKIND_CTRLFOOT) ? 0 : 1;
}

int CManageMedItm::EnableChgPartStrPos(CMedGroup* group) {
    return (m_formatType == 5 && group->GetPartKind() == PARTKIND_REPORTHEAD) ? 0 : 1;
}

int CManageMedItm::EnableSetPrintChgPage(CMedGroup* group) {
    // All three conditions are needed, and the group is read last, so it may be null unless the
    // form is of type 5 with the class-IF flag.
    return (m_formatType == 5 && IsClassIF() && group->GetPartKind() == PARTKIND_CTRLHEAD) ? 1 : 0;
}

int CManageMedItm::IsDispGroupRepNumDialog(CMedGroup* group) {
    if (group == nullptr || group->GetKind() != 1) return 0;
    return (m_formatType != 5 || group->GetPartKind() == PARTKIND_DETAIL) ? 1 : 0;
}

// --- items ---------------------------------------------------------------------------------------------

int CManageMedItm::IsBodyRgrp(CMedItem* item) {
    // Null is accepted and gives 0, so callers need no test of their own.
    if (item == nullptr || !IsRecordGroup(item)) return 0;
    auto* rec = dynamic_cast<CMedItemRec*>(item);
    return (rec != nullptr && rec->IsBody()) ? 1 : 0;
}

int CManageMedItm::IsRepeatExpand(CMedItem* item) {
    return (IsBodyRgrp(item) && (m_formatType == 2 || m_formatType == 3)) ? 0 : 1;
}

int CManageMedItm::EnableInsertRgrp(CMedItem* item) {
    // Only a top-level record that is neither a group nor repeating qualifies.
    return (!IsRecordGroup(item) && item->GetParent() == nullptr && !Repeats(item)) ? 1 : 0;
}

int CManageMedItm::EnableDeleteItem(CMedItem* item) {
    return (!IsBodyRgrp(item) && !IsAddonRecord(item)) ? 1 : 0;
}

// Renaming follows the rule for deleting: body groups and add-on records are fixed in both
// respects.
int CManageMedItm::EnableChgItemName(CMedItem* item) { return EnableDeleteItem(item); }

int CManageMedItm::EnableCreateDefItem(CMedItem* item) {
    return (item->GetKind() == MEDKIND_REC && !IsRecordGroup(item) && !IsAddonRecord(item)) ? 1 : 0;
}

int CManageMedItm::EnableDefItemToRec(CMedItem* item) {
    return (item->IsDefItem() && !IsLiteral(item) && !item->GetShareItem() && !IsAddonBarcode(item)) ? 1 : 0;
}

int CManageMedItm::EnableMoveRec(CMedItem* item, CMedItem* target) {
    if (!IsRecordGroup(item)) return 1;
    // A record group may only go to a target that is itself top-level and no group, which keeps
    // groups from being nested by a move. Without a target the move is refused.
    return (target != nullptr && target->GetParent() == nullptr && !IsRecordGroup(target)) ? 1 : 0;
}

int CManageMedItm::EnableShare(CMedItem* item) {
    const int kind = item->GetKind();
    const int low = item->GetType() & 0x0F;
    if (item->GetLockMode() != 0 || kind == MEDKIND_RADIO || kind == MEDKIND_CHECK || IsLiteral(item))
        return 0;
    if (low < 1 || low > 4) return 0;
    // RepeatLevels starts at the item, so an item that repeats itself is refused just like one
    // inside a repeating group.
    return RepeatLevels(item) == 0 ? 1 : 0;
}

int CManageMedItm::HasBodyAbove(CMedItem* item) {
    // The search starts at the parent, so a body group does not count as lying below itself.
    for (CMedItem* at = item->GetParent(); at != nullptr; at = at->GetParent())
        if (IsBodyRgrp(at)) return 1;
    return 0;
}

// Despite the name, a repetition of the item itself counts too. EnableSetBreak depends on this and
// refuses a repeating item in format type 5.
int CManageMedItm::RepeatsAbove(CMedItem* item) { return RepeatLevels(item) != 0 ? 1 : 0; }

int CManageMedItm::EnablePrintGrp(CMedItem* item, CMedGroup* group) {
    if (!item->IsText()) return 0;
    // Types 2 and 3 decide by the record tree and ignore the partition; type 5 decides by the
    // partition and ignores the tree.
    if (m_formatType == 2 || m_formatType == 3) return HasBodyAbove(item);
    if (m_formatType == 5) return (group != nullptr && group->GetPartKind() == PARTKIND_DETAIL) ? 1 : 0;
    return 0;
}

int CManageMedItm::EnableSetBreak(CMedItem* item) {
    // Repetition matters only in format type 5. In type 2 with the class-IF flag, a repeating item
    // can still have a break.
    if (m_formatType == 5 && IsClassIF() && !IsRecordGroup(item)) return RepeatsAbove(item) ? 0 : 1;
    return (m_formatType == 2 && IsClassIF() && !IsRecordGroup(item)) ? 1 : 0;
}

int CManageMedItm::EnableRepRec(CMedItem* item) {
    if (IsRecordGroup(item)) {
        // Outside format type 0 only the body group can repeat.
        if (m_formatType != 0 && !IsBodyRgrp(item)) return 0;
        CMedItemList members;
        GetChildMedItemList(members, item, 0);
        // The head must go before the loop, because the tests below are meant for the members. One
        // shared, add-on or break member is enough to refuse the whole group.
        members.RemoveHead();  // the group itself
        for (POSITION pos = members.GetHeadPosition(); pos;) {
            CMedItem* member = members.GetNext(pos);
            if (member->GetShareItem() || IsAddonBarcode(member) || IsAddonRecord(member) ||
                member->IsBreak())
                return 0;
        }
    } else {
        if (item->GetParent() != nullptr) return 0;
        // Format type 1 lets any kind of top-level item through here; the other types let only
        // literals through.
        if (m_formatType != 1 && !IsLiteral(item)) return 0;
        if (item->GetShareItem() || IsAddonRecord(item)) return 0;
    }
    // The refusals above hold for repeating records too. Past them, only the nesting depth can
    // still stop a new repetition.
    const bool repeating = Repeats(item);
    // A repetition that exists can always be changed or removed.
    if (EnableOccers(item, repeating ? 0 : 1)) return 1;
    return repeating ? 1 : 0;
}

int CManageMedItm::EnableOccers(CMedItem* item, int adding) {
    if (!IsClassIF()) return 1;
    // A new repetition adds one level, so it is measured against one less. An item with 2 levels
    // may get another and ends with 3; one that has 3 may not.
    const int allowed = adding ? 2 : 3;
    if (!IsRecordGroup(item)) return RepeatLevels(item) > allowed ? 0 : 1;
    CMedItemList members;
    GetChildMedItemList(members, item, 0);
    for (POSITION pos = members.GetHeadPosition(); pos;) {
        CMedItem* member = members.GetNext(pos);
        // Each member counts its levels up through this group and the group's parents, so the
        // deepest one decides. Group members are passed over, and a group without other items is
        // allowed.
        if (!IsRecordGroup(member) && RepeatLevels(member) > allowed) return 0;
    }
    return 1;
}

// In a format type 5 form with a report head, the items of one record must lie either all in that
// partition or all outside it. Forms without a report head, and top-level items that are no group,
// are not restricted.
int CManageMedItm::EnableAddGroupItem(CMedItem* item, CMedGroup* group, int countItself) {
    if (m_formatType != 5) return 1;
    bool hasReportHead = false;
    for (POSITION pos = m_groupList.GetHeadPosition(); pos && !hasReportHead;)
        hasReportHead = m_groupList.GetNext(pos)->GetPartKind() == PARTKIND_REPORTHEAD;
    if (!hasReportHead) return 1;
    CMedItem* record = item->GetParent();
    // A top-level group stands as its own record; otherwise the direct parent is taken, not the
    // outermost one.
    if (record == nullptr && IsRecordGroup(item)) record = item;
    if (record == nullptr || group == nullptr) return 1;
    CMedItemList members;
    GetChildMedItemList(members, record, 1);
    bool inHead = false, elsewhere = false;
    for (POSITION pos = members.GetHeadPosition(); pos;) {
        CMedItem* member = members.GetNext(pos);
        // With countItself 0 the item's present place is ignored, so an only member can change
        // sides.
        if (member == item && !countItself) continue;
        // Record items lie in no partition and take no side.
        CMedGroup* at = SearchGroup(member);
        if (at == nullptr) continue;
        (at->GetPartKind() == PARTKIND_REPORTHEAD ? inHead : elsewhere) = true;
    }
    // If another member lies in the detail partition, a report head target gives 0 and a detail
    // target gives 1. A record already on both sides is refused either way.
    if (group->GetPartKind() == PARTKIND_REPORTHEAD) return elsewhere ? 0 : 1;
    return inHead ? 0 : 1;
}
