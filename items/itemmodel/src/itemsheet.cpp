// The factory through which form items build their property sheet.
#include "itemsheet.h"

#include <mutex>
#include <utility>

namespace qivitems {

namespace {
std::mutex g_factoryLock;
ItemSheetFactory& Factory() {
    static ItemSheetFactory factory;
    return factory;
}
}  // namespace

ItemSheetFactory SetItemSheetFactory(ItemSheetFactory factory) {
    std::lock_guard<std::mutex> lock(g_factoryLock);
    return std::exchange(Factory(), std::move(factory));
}

std::unique_ptr<ItemSheet> CreateItemSheet(const char* title, CWnd* parent, UINT firstPage) {
    ItemSheetFactory factory;
    {
        std::lock_guard<std::mutex> lock(g_factoryLock);
        factory = Factory();
    }
    if (!factory) return nullptr;
    return factory(title != nullptr ? title : "", parent, firstPage);
}

}  // namespace qivitems
