// Fuzz target: the compiled forms of dialog templates, menus and accelerator
// tables. The first byte chooses the reader; whatever a reader accepts is
// walked completely, so that every length it trusted is used.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "windows/templates.h"

namespace {

size_t Walk(const std::vector<plat::wnd::detail::MenuTemplateItem>& items, int depth) {
    size_t n = 0;
    for (const auto& it : items) {
        n += it.text.size() + it.id + it.flags;
        if (depth < 64) n += Walk(it.children, depth + 1);
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const BYTE* body = data + 1;
    size_t n = size - 1;
    volatile size_t sink = 0;
    switch (data[0] % 3) {
    case 0: {
        plat::wnd::detail::DialogTemplate t;
        if (!plat::wnd::detail::ParseDialogTemplate(body, n, t)) return 0;
        sink = sink + t.caption.size() + t.face.size() + t.className.size();
        for (const auto& c : t.controls) {
            sink = sink + c.className.size() + c.text.size() + static_cast<size_t>(c.cx) * c.cy;
            for (const std::string& item : c.items) sink = sink + item.size();
        }
        break;
    }
    case 1: {
        std::vector<plat::wnd::detail::MenuTemplateItem> items;
        if (plat::wnd::detail::ParseMenuTemplate(body, n, items)) sink = sink + Walk(items, 0);
        break;
    }
    default: {
        std::vector<plat::wnd::detail::AccelTemplateEntry> entries;
        if (plat::wnd::detail::ParseAcceleratorTemplate(body, n, entries))
            for (const auto& e : entries) sink = sink + e.key + e.cmd + e.fVirt;
        break;
    }
    }
    (void)sink;
    return 0;
}
