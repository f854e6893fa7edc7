// The partition record reader and the check of a loaded form header. A
// partition read from any 32 bytes, written and read again, must come back
// the same; a header with any level and flags is checked without fault.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "medconst.h"
#include "medgroup.h"

namespace {

// Answers with constants and with two lists that nothing here fills, so what the header checks see
// varies only with the input bytes.
class Host : public CMedConstHost {
public:
    CTypedPtrList<CPtrList, CMedItem*>& GetItemList() override { return m_items; }
    CTypedPtrList<CPtrList, CMedGroup*>& GetGroupList() override { return m_groups; }
    int GetFormatType() override { return 5; }
    int IsBlock() override { return 0; }
    int GetBarChkBarcode() override { return 0; }
    int IsDummyListEmpty() override { return 1; }
    int GetFormData(CMedFormData&) override { return 0; }
    int MngMessageBox(unsigned int, int) override { return 1; }
    int PosCreateInfo(int) override { return 1; }
    int PosSetDesInfo(tagmedConst*) override { return 1; }
    void PosSetGroupList() override {}
    void PosShowGroup(const CString&) override {}
    int PosUpdateOutInfo() override { return 1; }

    CTypedPtrList<CPtrList, CMedItem*> m_items;
    CTypedPtrList<CPtrList, CMedGroup*> m_groups;
};

// Compares through the getters, not byte by byte, so record bits that no getter used here shows
// may differ without failing.
bool SamePartition(CMedGroup& a, CMedGroup& b) {
    CGrid* ga = a.GetGrid();
    CGrid* gb = b.GetGrid();
    // For kind 1 the position is left out of the comparison.
    bool pos = a.GetKind() == 1 || a.GetPosInPage() == b.GetPosInPage();
    // Grid settings count only if a has its own grid; a grid gained or lost still fails through
    // the IsOwnGrid comparison below.
    bool grid = !a.IsOwnGrid() || (ga->GetUnit() == gb->GetUnit() && ga->GetColor() == gb->GetColor() &&
                                   ga->GetLine() == gb->GetLine() && ga->GetSpace() == gb->GetSpace() &&
                                   ga->GetDivision() == gb->GetDivision() && ga->m_display == gb->m_display &&
                                   ga->m_force == gb->m_force);
    return pos && grid && a.GetKind() == b.GetKind() && a.GetHeight() == b.GetHeight() &&
           a.GetChgPageOutput() == b.GetChgPageOutput() && a.GetBeforControl() == b.GetBeforControl() &&
           a.GetAfterControl() == b.GetAfterControl() && a.GetBeforPrint() == b.GetBeforPrint() &&
           a.GetAfterPrint() == b.GetAfterPrint() && a.GetPartKind() == b.GetPartKind() &&
           a.IsOwnGrid() == b.IsOwnGrid();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < sizeof(medGroup)) return 0;
    medGroup rec;
    std::memcpy(&rec, data, sizeof rec);
    // This first read is the reference, not the raw bytes: values the reader adjusts are accepted
    // as long as the second trip keeps them.
    CMedGroup group(&rec);
    medGroup out;
    group.GetContent(out);
    CMedGroup again(&out);
    if (!SamePartition(group, again)) std::abort();

    data += sizeof rec;
    size -= sizeof rec;
    // checkInMed gets a pointer without a length, so at least 20 bytes must follow the header.
    if (size < sizeof(tagmedConst) + 20) return 0;
    // Declared before constants, which is given its address, and so destroyed after it.
    Host host;
    CMedConst constants(&host);
    // Overwrites the header in place, past any setter, so that arbitrary field values reach both
    // checks.
    std::memcpy(&constants.GetMedConst(), data, sizeof(tagmedConst));
    constants.checkInMed(data + sizeof(tagmedConst));
    constants.CheckPrintLine(4);
    return 0;
}
