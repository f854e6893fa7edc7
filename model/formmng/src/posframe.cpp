// The frame of print-line forms in the Preview view: the report header and
// footer and the page header and footer that pagination inserts by itself,
// and the check that the settings and partitions leave room for a layout.
#include <algorithm>

#include "posmng.h"

namespace {

int Top(const CMedGroup* group) { return group->GetPosInPage(); }

// The top of the partition's last print line.
int LastLine(const CMedGroup* group, int pitch) {
    return std::max(Top(group), Top(group) + static_cast<int>(group->GetHeight()) - pitch);
}

int Fail(int code, int* error) {
    if (error != nullptr) *error = code;
    return 0;
}

int FailNamed(int code, const CMedGroup* group, int* error, CString* name) {
    if (name != nullptr) *name = group->GetName();
    return Fail(code, error);
}

}  // namespace

// The frame partitions, by part kind; of several, the last one in the map.
CPosViewInfo::FrameGroups CPosViewInfo::FindFrameGroups() const {
    FrameGroups sp;
    if (m_groupMap == nullptr) return sp;
    CString key;
    void* value = nullptr;
    for (POSITION pos = m_groupMap->GetStartPosition(); pos != nullptr;) {
        m_groupMap->GetNextAssoc(pos, key, value);
        CMedGroup* group = static_cast<CMedGroup*>(value);
        switch (group->GetPartKind()) {
        case PARTKIND_REPORTHEAD: sp.reportHead = group; break;
        case PARTKIND_PAGEHEAD: sp.pageHead = group; break;
        case PARTKIND_PAGEFOOT: sp.pageFoot = group; break;
        case PARTKIND_REPORTFOOT: sp.reportFoot = group; break;
        default: break;
        }
    }
    return sp;
}

int CPosViewInfo::CheckDesInfo(int* error, CString* name) {
    if (m_desInfo == nullptr) return 1;
    if (m_desInfo->IsPrintLineMode() && !CheckFrame(FindFrameGroups(), error, name)) return 0;
    if (m_groupMap == nullptr) return 1;
    CString key;
    void* value = nullptr;
    for (POSITION pos = m_groupMap->GetStartPosition(); pos != nullptr;) {
        m_groupMap->GetNextAssoc(pos, key, value);
        CMedGroup* group = static_cast<CMedGroup*>(value);
        if (!CheckGroup(group, error)) {
            if (name != nullptr) *name = group->GetName();
            return 0;
        }
    }
    return 1;
}

// The frame partitions against the print lines and against each other. A
// header or footer that has a page of its own (a page break after the report
// header, before the report footer) does not meet the others.
int CPosViewInfo::CheckFrame(const FrameGroups& sp, int* error, CString* name) const {
    const int pitch = m_desInfo->GetLinePitch();
    const int start = m_desInfo->GetPrtStart();
    const int end = m_desInfo->GetPrtEnd();
    const CMedGroup* rh = sp.reportHead;
    const CMedGroup* ph = sp.pageHead;
    const CMedGroup* pf = sp.pageFoot;
    const CMedGroup* rf = sp.reportFoot;
    const bool rhShared = rh != nullptr && rh->GetAfterControl() != GRPCTRL_NEWPAGE;
    const bool rfShared = rf != nullptr && rf->GetBeforControl() != GRPCTRL_NEWPAGE;
    if (ph != nullptr && start < LastLine(ph, pitch)) return FailNamed(POSERR_PH_START, ph, error, name);
    if (!m_previewMode) {
        if (rhShared && start < LastLine(rh, pitch)) return FailNamed(POSERR_RH_START, rh, error, name);
        if (pf != nullptr && Top(pf) < end) return FailNamed(POSERR_PF_END, pf, error, name);
        if (rfShared && Top(rf) < end) return FailNamed(POSERR_RF_END, rf, error, name);
    }
    if (rhShared) {
        if (ph != nullptr && Top(ph) < LastLine(rh, pitch)) return Fail(POSERR_PH_RH, error);
        if (pf != nullptr && Top(pf) < LastLine(rh, pitch)) return Fail(POSERR_PF_RH, error);
    }
    if (rfShared) {
        if (pf != nullptr && Top(rf) < LastLine(pf, pitch) && Top(pf) < LastLine(rf, pitch))
            return Fail(POSERR_RF_PF, error);
        if (ph != nullptr && Top(rf) < LastLine(ph, pitch)) return Fail(POSERR_RF_PH, error);
    }
    return 1;
}

// One partition against the page: the body between the print lines, the
// rest within the page height.
int CPosViewInfo::CheckGroup(CMedGroup* group, int* error) const {
    const int height = static_cast<int>(group->GetHeight());
    const bool fixed = group->GetKind() == 0;
    if (GroupClass(group) == 1) {
        const int start = m_desInfo->GetPrtStart();
        if (fixed && Top(group) < start) return Fail(POSERR_FIXBODYSTART, error);
        const int y = fixed ? Top(group) : start;
        if (m_desInfo->GetPrtEnd() < y + height)
            return Fail(fixed ? POSERR_FIXBODYEND : POSERR_FLOATBODYEND, error);
        return 1;
    }
    int y = Top(group);
    if (!fixed)
        y = group->GetBeforControl() == GRPCTRL_LINES
                ? m_desInfo->GetLinePitch() * static_cast<int>(group->GetBeforPrint())
                : 0;
    if (m_desInfo->GetHeight() < y + height) return Fail(POSERR_HEIGHT, error);
    return 1;
}

// --- automatic entries --------------------------------------------------------------

POSITION CPosViewInfo::InsertAuto(CMedGroup* group, POSITION pos, int after) {
    POSITION at = InsertGroup(group->GetName(), 1, pos, after);
    if (at != nullptr) m_list.GetAt(at)->SetAutoItem(1);
    return at;
}

// Makes the frame entries anew from the start on (none: the whole list) and
// returns where placement must start.
POSITION CPosViewInfo::InsertAutoEntries(POSITION start) {
    if (start != nullptr) start = GetPrevCtrl(start, 1);
    if (start != nullptr && m_list.GetAt(start)->GetPage() == 0) start = nullptr;
    for (POSITION pos = start != nullptr ? start : m_list.GetHeadPosition(); pos != nullptr;) {
        POSITION here = pos;
        const CPosDispInfo* entry = m_list.GetNext(pos);
        if (entry->GetKind() == POSCTRL_GROUP && entry->IsAutoItem()) Destroy(here);
    }
    if (m_list.IsEmpty()) return nullptr;
    const FrameGroups sp = FindFrameGroups();
    // Whether the page header follows the report header on its page, and the
    // report footer shares its page with the page frame.
    int headerFlows = 1;
    int footerFlows = 1;
    POSITION reportHead = nullptr;
    if (start == nullptr && sp.reportHead != nullptr) {
        reportHead = InsertAuto(sp.reportHead, nullptr, 0);
        if (reportHead == nullptr) return nullptr;
        headerFlows = sp.reportHead->GetAfterControl() == GRPCTRL_LINES ? 1 : 0;
    }
    if (sp.reportFoot != nullptr) {
        if (InsertAuto(sp.reportFoot, nullptr, 1) == nullptr) return nullptr;
        footerFlows = sp.reportFoot->GetBeforControl() == GRPCTRL_NEWPAGE ? 0 : 1;
    }
    if (start == nullptr && sp.pageHead != nullptr && headerFlows) {
        if (InsertAuto(sp.pageHead, reportHead, reportHead != nullptr ? 1 : 0) == nullptr) return nullptr;
    }
    if (!PlacePass(start)) return nullptr;
    if (!InsertPageChanges(start, sp, headerFlows, footerFlows)) return nullptr;
    if (sp.pageFoot != nullptr && !(sp.reportFoot != nullptr && footerFlows == 0)) {
        POSITION at = nullptr;
        if (sp.reportFoot != nullptr && Top(sp.pageFoot) <= Top(sp.reportFoot))
            at = InsertAuto(sp.pageFoot, m_list.GetTailPosition(), 0);
        else
            at = InsertAuto(sp.pageFoot, nullptr, 1);
        if (at == nullptr) return nullptr;
    }
    return start;
}

// A page footer closes and a page header opens every page change of the
// placed list.
int CPosViewInfo::InsertPageChanges(POSITION from, const FrameGroups& sp, int headerFlows, int footerFlows) {
    POSITION pos = from != nullptr ? from : m_list.GetHeadPosition();
    if (pos == nullptr) return 1;
    const int blockBreaks = m_desInfo->GetBlockInfo()->IsBlock();
    const CPosDispInfo* first = m_list.GetNext(pos);
    const CMedGroup* opener = first->GetKind() == POSCTRL_GROUP ? first->GetMedGroup() : nullptr;
    int prevPage = first->GetPage();
    unsigned char prevKind = first->GetKind();
    bool firstPage = true;
    while (pos != nullptr) {
        POSITION here = pos;
        const CPosDispInfo* entry = m_list.GetNext(pos);
        // Entries placement passes over keep no page of their own.
        const unsigned char kind = entry->GetKind();
        if (kind != POSCTRL_GROUP && kind != POSCTRL_PAGE && !(kind == POSCTRL_BLOCK && blockBreaks))
            continue;
        const CMedGroup* group = kind == POSCTRL_GROUP ? entry->GetMedGroup() : nullptr;
        if (entry->GetPage() != prevPage) {
            const bool headerPage = prevKind == POSCTRL_GROUP && sp.reportHead != nullptr &&
                                    opener == sp.reportHead && !headerFlows;
            if (sp.pageFoot != nullptr && !headerPage && InsertAuto(sp.pageFoot, here, 0) == nullptr)
                return 0;
            const bool footerPage = group != nullptr && group == sp.reportFoot && !footerFlows;
            if (sp.pageHead != nullptr && !footerPage && InsertAuto(sp.pageHead, here, 0) == nullptr)
                return 0;
            opener = group;
            firstPage = false;
        } else if (firstPage) {
            opener = nullptr;
        }
        prevPage = entry->GetPage();
        prevKind = kind;
    }
    return 1;
}
