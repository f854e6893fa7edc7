// Fuzz target: the form wizard's item-information file of any content. A
// load either fails and leaves no record items, or gives one record item per
// name, numbered in file order, each within its kind's limits.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzzsupport.h"
#include "mngwizitem.h"
#include "plat/msgseam.h"

namespace {

qivfuzz::ScratchFile g_input;

int Limit(CWizItemRec* rec) {
    switch (rec->GetKind()) {
    case WIZKIND_NUMERIC: return 18;
    case WIZKIND_MEDIA: return 240;
    case WIZKIND_BARCODE: return 9999;
    case WIZKIND_OCRB: return 999;
    case WIZKIND_MTEXT: return rec->IsTextBox() ? 9999 : 2997;
    default: return -1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::msgseam::SetMode(plat::msgseam::Mode::Log);
    plat::msgseam::SetLogSink([](std::string_view) {});
    g_input.Make("fuzz_wizard_iteminfo");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024 || !g_input.Write(data, size)) return 0;
    CMngWizItem mng;
    if (!mng.LoadItemInfoFile(g_input.path.c_str())) {
        if (!mng.m_RecItemList.IsEmpty() || !mng.m_RecNameList.IsEmpty()) std::abort();
        return 0;
    }
    if (mng.m_RecItemList.GetCount() != mng.m_RecNameList.GetCount() || mng.m_RecItemList.GetCount() > 2000)
        std::abort();
    int number = 0;
    for (POSITION pos = mng.m_RecItemList.GetHeadPosition(); pos != nullptr; ++number) {
        CWizItem* item = mng.m_RecItemList.GetNext(pos);
        auto* rec = DYNAMIC_DOWNCAST(CWizItemRec, item);
        if (rec == nullptr || rec->GetrecNumber() != number) std::abort();
        const int limit = Limit(rec);
        if (limit > 0 && (rec->GetLength() < 1 || rec->GetLength() > limit)) std::abort();
        if (rec->GetKind() == WIZKIND_NUMERIC && rec->GetUnder0() > rec->GetLength()) std::abort();
        if ((rec->GetKind() == WIZKIND_RADIO || rec->GetKind() == WIZKIND_CHECK) &&
            (rec->GetSelectInfo().IsEmpty() || rec->GetSelectInfo().GetLength() > 255))
            std::abort();
    }
    // Loading the same path again keeps the items as they are.
    mng.m_strItemInfoFile = g_input.path.c_str();
    if (!mng.LoadItemInfoFile(g_input.path.c_str())) std::abort();
    return 0;
}
