// The reader of a layout view's side data. The input's first byte picks the
// view and the form (bit 0x08: a print-line form whose Preview adds its frame
// by itself); the rest, split at line feeds, is the view's stored control
// list. Loading must either lay the view out from the list or refuse it and
// leave the view exactly as it was; a view that loaded is written back.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "posfixture.h"
#include "qivpsfio.h"

namespace {

// Entries a fuzzed list may ask for: past the longest display list a view
// lays out, and few enough to lay out quickly.
constexpr long kMaxEntries = 1200;

std::vector<std::string> Image(CPosViewInfo* info) {
    std::unique_ptr<CPosCtrlList> image(info->MakeImage());
    std::vector<std::string> lines;
    if (image == nullptr) return lines;
    for (POSITION pos = image->GetItemList().GetHeadPosition(); pos != nullptr;)
        lines.push_back(CPosCtrlList::FormatLine(*image->GetItemList().GetNext(pos)).str());
    lines.push_back(std::to_string(info->GetCurrentPage()) + "/" + std::to_string(info->GetCount()));
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 8192) return 0;
    const BYTE views[] = {POSVIEW_ALL, POSVIEW_FIX, POSVIEW_PREVIEW, POSVIEW_CURRENT};
    const BYTE view = views[data[0] & 3];
    const bool frame = (data[0] & 8) != 0;

    CStringList lines;
    long entries = 0;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;
    for (size_t start = 0; start <= length;) {
        size_t end = start;
        while (end < length && text[end] != '\n') ++end;
        CString line(text + start, static_cast<int>(end - start));
        CPosCtrlItem item;
        if (CPosCtrlList::ParseLine(line, item)) entries += item.GetCount();
        if (entries > kMaxEntries) return 0;
        lines.AddTail(line);
        start = end + 1;
    }

    posfix::Form f({{.name = "RH", .height = 100, .pos = 0, .partKind = frame ? PARTKIND_REPORTHEAD : 0},
                    {.name = "PH", .height = 100, .pos = 100, .partKind = frame ? PARTKIND_PAGEHEAD : 0},
                    {.name = "PF", .height = 100, .pos = 850, .partKind = frame ? PARTKIND_PAGEFOOT : 0},
                    {.name = "D", .height = 300, .partKind = PARTKIND_DETAIL},
                    {.name = "A", .height = 50, .after = GRPCTRL_NEWPAGE}},
                   frame ? 5 : 0);
    if (frame) f.PrintLines(200, 800, 800, 800);
    if (data[0] & 4) f.Blocks({0, 300});
    f.ArmAndShow(POSVIEW_PREVIEW);
    f.mng.UpdateOutInfo(POSVIEW_EVERY);
    CPosViewInfo* info = f.mng.GetViewInfo(view);
    const std::vector<std::string> before = Image(info);

    CPsfio store;
    store.ChgKey("/Item/View/Preview");
    store.SetData("CtrlList", &lines);
    if (data[0] & 0x10) store.SetData("Page", static_cast<int>(data[0]) - 0x40);
    if (!f.mng.PSFLoad(&store, "/Item/View/Preview", view)) {
        if (Image(info) != before) std::abort();
        return 0;
    }
    CPsfio written;
    if (f.mng.PSFSave(&written, "/Item/View/Preview", view) != 1) std::abort();
    return 0;
}
