// A form's items built in memory, each with a value buffer, for the engine's
// tests and fuzz targets, and the operators called by their code as the run
// calls them. Free of any test framework, so fuzz targets use it too.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "qivalloc.h"
#include "qivlib2.h"
#include "qivmedtbl.h"

namespace enginetest {

class ItemTable {
public:
    ItemTable() = default;
    ItemTable(const ItemTable&) = delete;
    ItemTable& operator=(const ItemTable&) = delete;
    ~ItemTable() {
        for (auto& item : m_items)
            if (item->pWork) Kefrfree(item->pWork);
    }

    // An item of length x occurrences bytes, all zero, with room for an
    // attribute prefix before its value.
    MEDTBL* Add(const std::string& name, int kind, int length, int places = 0, int rep = 0) {
        auto item = std::make_unique<MEDTBL>();
        std::memset(item.get(), 0, sizeof(MEDTBL));
        std::strncpy(item->caName, name.c_str(), sizeof item->caName - 1);
        item->cDataKind = static_cast<BYTE>(kind);
        item->sLength = static_cast<uint16_t>(length);
        item->sSlotLength = static_cast<uint16_t>(length);
        item->sPlaces = static_cast<uint16_t>(places);
        item->sRep = static_cast<uint16_t>(rep);
        auto buffer = std::make_unique<std::string>(ValueBytes(*item) + 8, '\0');
        item->pValue = buffer->data() + 8;
        m_buffers.push_back(std::move(buffer));
        m_items.push_back(std::move(item));
        return m_items.back().get();
    }
    MEDTBL* Numeric(const std::string& name, int length, int places = 0, int rep = 0) {
        return Add(name, MED_KIND_NUMERIC, length, places, rep);
    }
    // The bytes of every occurrence of an item's value.
    static size_t ValueBytes(const MEDTBL& item) {
        return static_cast<size_t>(item.sLength) * (item.sRep > 1 ? item.sRep : 1);
    }
    // The items as the run passes them: a null-terminated table.
    MEDTBL** Table() {
        m_table.clear();
        for (auto& item : m_items) m_table.push_back(item.get());
        m_table.push_back(nullptr);
        return m_table.data();
    }
    size_t Size() const { return m_items.size(); }
    MEDTBL* At(size_t i) const { return m_items[i].get(); }

private:
    std::vector<std::unique_ptr<MEDTBL>> m_items;
    std::vector<std::unique_ptr<std::string>> m_buffers;
    std::vector<MEDTBL*> m_table;
};

// Runs the arithmetic, total or SET operator of the item's operator code on
// occurrence 0; -99 for a code that is none of them.
inline int RunOperator(MEDTBL** table, MEDTBL* item, char round) {
    switch (item->cOpe) {
    case OPE_ADD: return OperateAddSub(table, item, 0, 0, round, 1);
    case OPE_SUB: return OperateAddSub(table, item, 0, 0, round, 2);
    case OPE_MUL: return OperateMul(table, item, 0, 0, round);
    case OPE_DIV: return OperateDiv(table, item, 0, 0, round);
    case OPE_SUM: return OperateSum(table, item, 0, 0, round);
    case OPE_MEAN: return OperateMean(table, item, 0, 0, round);
    case OPE_MAX: return OperateMaxMin(table, item, 0, 0, round, 1);
    case OPE_MIN: return OperateMaxMin(table, item, 0, 0, round, 2);
    case OPE_CNT: return OperateCnt(table, item, 0, 0, round);
    case OPE_ALL: return OperateAll(table, item, 0, 0, round);
    case OPE_SET: return OperateSet(table, item, 0, 0, round);
    }
    return -99;
}

}  // namespace enginetest
