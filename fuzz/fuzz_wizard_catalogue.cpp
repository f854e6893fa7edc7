// Fuzz target: the form wizard's item catalogue file ("Rvlnwiz.ini") of any
// content. Every item read must lie in its kind's range after the reader's
// corrections; the catalogue is then saved and read back, and the second
// reading must give items of the first (a value that no profile line can
// hold, such as one with a line end, is not written).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzzsupport.h"
#include "mngwizitem.h"
#include "plat/msgseam.h"

namespace {

qivfuzz::ScratchFile g_input;
std::string g_saved;

void CheckItem(CWizItem* item) {
    const int length = item->GetLength();
    switch (item->GetKind()) {
    case WIZKIND_TEXT:
    case WIZKIND_MTEXT:
    case WIZKIND_OCRB:
        if (length < 1 || length > 256) std::abort();
        break;
    case WIZKIND_JTEXT:
        if (length < 2 || length > 256 || length % 2 != 0) std::abort();
        break;
    case WIZKIND_NUMERIC: {
        auto* num = DYNAMIC_DOWNCAST(CWizItemNum, item);
        if (num == nullptr || length < 1 || length > 18 || num->GetUnder0() > length) std::abort();
        break;
    }
    case WIZKIND_MEDIA:
    case WIZKIND_BARCODE: {
        auto* media = DYNAMIC_DOWNCAST(CWizItemMedia, item);
        auto* bar = DYNAMIC_DOWNCAST(CWizItemBar, item);
        if (media == nullptr && bar == nullptr) std::abort();
        const CSize frame = media != nullptr ? media->GetFrame() : bar->GetFrame();
        if (frame.cx < 1 || frame.cx > 20 || frame.cy < 1 || frame.cy > 12) std::abort();
        break;
    }
    case WIZKIND_RADIO:
    case WIZKIND_CHECK: {
        auto* rc = DYNAMIC_DOWNCAST(CWizItemRC, item);
        if (rc == nullptr || rc->GetSelectInfo().IsEmpty() || rc->GetSelectInfo().GetLength() > 255)
            std::abort();
        break;
    }
    default: std::abort();
    }
}

std::string Describe(CMngWizItem& mng) {
    std::string out;
    for (POSITION pos = mng.m_ItemList.GetHeadPosition(); pos != nullptr;) {
        CWizItem* item = mng.m_ItemList.GetNext(pos);
        CheckItem(item);
        out += std::to_string(item->GetCategory()) + ":" + item->GetName().str() + "=" +
               std::to_string(item->GetKind()) + "," + std::to_string(item->GetLength()) + "\n";
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    plat::msgseam::SetMode(plat::msgseam::Mode::Log);
    plat::msgseam::SetLogSink([](std::string_view) {});
    g_input.Make("fuzz_wizard_catalogue");
    g_saved = qivfuzz::ScratchFolder("fuzz_wizard_catalogue_saved") + "/saved.ini";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024 || !g_input.Write(data, size)) return 0;
    std::remove(g_saved.c_str());
    std::string first;
    {
        CMngWizItem mng;
        if (!mng.LoadIniFile(g_input.path.c_str())) return 0;
        first = Describe(mng);
        if (!mng.SaveIniFile(g_saved.c_str())) return 0;
    }
    // What was written reads back as it was: the names, kinds and lengths of the first reading.
    CMngWizItem again;
    if (!again.LoadIniFile(g_saved.c_str())) return 0;
    const std::string second = Describe(again);
    for (size_t at = 0; at < second.size();) {
        const size_t end = second.find('\n', at);
        const std::string line = second.substr(at, end - at + 1);
        if (first.find(line) == std::string::npos) std::abort();
        at = end + 1;
    }
    return 0;
}
