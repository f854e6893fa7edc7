// The overlay manager's members: defaults, lifetime, the object list and the
// accessors that do more than read or write a member.
#include "manageovditm.h"

#include <algorithm>
#include <cstring>

namespace {

// The basic colours as COLORREF (0x00BBGGRR); the printer overlay family uses
// only these 16.
constexpr COLORREF kBasicColors[16] = {
    0x000000, 0x00FF00, 0x0000FF, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    0xC0C0C0, 0x008000, 0x000080, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080,
};
constexpr unsigned long kCustomDefault = 0xFFFFFF;
constexpr size_t kCreateDateBytes = 12;

}  // namespace

CManageOvdItm::CManageOvdItm() {
    GroupMng.Initialize(2);
    std::copy(std::begin(kBasicColors), std::end(kBasicColors), m_colorTable);
    std::fill(m_colorTable + 16, m_colorTable + 32, kCustomDefault);
}

CManageOvdItm::~CManageOvdItm() {
    // Only the object list owns; the members then go in reverse order of
    // declaration: strings, the group manager (and its groups), the lists.
    POSITION pos = OvdItemList.GetHeadPosition();
    while (pos != nullptr) delete OvdItemList.GetNext(pos);
    OvdItemList.RemoveAll();
}

void CManageOvdItm::AddOvdItem(COvdItem* item) { OvdItemList.AddTail(item); }

int CManageOvdItm::InsertOvdItemListAfter(COvdItem* item, COvdItem* after, int toTail) {
    if (toTail != 0) {
        OvdItemList.AddTail(item);
        return 1;
    }
    if (after == nullptr) {
        OvdItemList.AddHead(item);
        return 1;
    }
    POSITION at = OvdItemList.Find(after);
    if (at != nullptr)
        OvdItemList.InsertAfter(at, item);
    else
        OvdItemList.AddTail(item);
    return 1;
}

void CManageOvdItm::DelOvdItem(COvdItem* item) {
    POSITION at = OvdItemList.Find(item);
    if (at != nullptr) OvdItemList.RemoveAt(at);
}

unsigned long CManageOvdItm::GetQov5ImgLen(int index) const {
    if (index < 0 || index >= OVD_QOV5_IMGLEN_MAX) return OVD_QOV5_IMGLEN_NONE;
    return m_qov5ImgLen[index];
}

BOOL CManageOvdItm::SetQov5ImgLen(int index, unsigned long length) {
    if (index < 0 || index >= OVD_QOV5_IMGLEN_MAX) return FALSE;
    m_qov5ImgLen[index] = static_cast<uint32_t>(length);
    return TRUE;
}

void CManageOvdItm::GetCreateDateString(char* out) const {
    if (out != nullptr) std::memcpy(out, m_createDate, kCreateDateBytes);
}

void CManageOvdItm::SetCreateDateString(char* in) {
    if (in == nullptr) return;
    std::memcpy(m_createDate, in, kCreateDateBytes);
    m_createDate[kCreateDateBytes] = '\0';
}
