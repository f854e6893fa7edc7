// Helpers of the item model's tests: byte images of records, expected byte
// layouts, and a property sheet that stands in for the real one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "itemsheet.h"
#include "plat/msgseam.h"
#include "plat/types.h"

namespace itemtest {

// One expected field of a record: offset, width in bytes, little-endian value.
struct Field {
    size_t offset;
    size_t width;
    uint64_t value;
};

template <class T>
std::vector<uint8_t> Bytes(const T& record) {
    std::vector<uint8_t> out(sizeof(T));
    std::memcpy(out.data(), &record, sizeof(T));
    return out;
}

// The bytes a record must hold: the listed fields, every other byte zero.
inline std::vector<uint8_t> Expected(size_t size, std::initializer_list<Field> fields) {
    std::vector<uint8_t> out(size, 0);
    for (const Field& f : fields)
        for (size_t i = 0; i < f.width; ++i) out[f.offset + i] = static_cast<uint8_t>(f.value >> (8 * i));
    return out;
}

// Compares byte for byte and names the first differing offset.
inline ::testing::AssertionResult SameBytes(const std::vector<uint8_t>& actual,
                                            const std::vector<uint8_t>& expected) {
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.size() << " != " << expected.size();
    for (size_t i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i])
            return ::testing::AssertionFailure()
                   << "byte " << i << ": " << int(actual[i]) << " != " << int(expected[i]);
    return ::testing::AssertionSuccess();
}

// The capacity edge of a record writer: into a buffer of exactly 'size'
// bytes it writes and returns 'size'; one byte short it returns 0 and
// leaves every byte as it was. write(buffer, capacity) returns the result.
template <class Write>
::testing::AssertionResult FitsExactly(int size, Write write) {
    constexpr uint8_t kUntouched = 0xEE;
    std::vector<uint8_t> exact(static_cast<size_t>(size) + 1, kUntouched);
    const int wrote = write(exact.data(), static_cast<size_t>(size));
    if (wrote != size) return ::testing::AssertionFailure() << "exact fit gave " << wrote << ", not " << size;
    if (exact.back() != kUntouched) return ::testing::AssertionFailure() << "written past the record";
    if (size == 0) return ::testing::AssertionSuccess();
    std::vector<uint8_t> shortBuf(static_cast<size_t>(size), kUntouched);
    const int refused = write(shortBuf.data(), static_cast<size_t>(size) - 1);
    if (refused != 0) return ::testing::AssertionFailure() << "one byte short gave " << refused;
    for (size_t i = 0; i < shortBuf.size(); ++i)
        if (shortBuf[i] != kUntouched)
            return ::testing::AssertionFailure() << "one byte short wrote byte " << i;
    return ::testing::AssertionSuccess();
}

// A property sheet in place of the real one: it records what it was given,
// lets the test edit the data as a user would on its pages, and ends with
// the answer the test chose.
struct SheetScript {
    int setDataResult = 1;                     // what SetPropertyData answers
    int modalResult = IDOK;                    // what DoModal answers
    std::function<void(CPropertyData&)> edit;  // the user's edits (on OK)
    // Filled by the sheet.
    int built = 0;
    std::string title;
    UINT firstPage = 99;
    CPropertyData* data = nullptr;
    int modalRuns = 0;
};

class FakeSheet : public qivitems::ItemSheet {
public:
    explicit FakeSheet(SheetScript& script) : m_script(script) {}
    int SetPropertyData(CPropertyData* data, CObject*) override {
        m_script.data = data;
        return m_script.setDataResult;
    }
    int DoModal() override {
        ++m_script.modalRuns;
        if (m_script.edit && m_script.data) m_script.edit(*m_script.data);
        return m_script.modalResult;
    }

private:
    SheetScript& m_script;
};

// Installs the fake sheet for the life of the object.
class FakeSheetScope {
public:
    explicit FakeSheetScope(SheetScript& script) {
        m_previous = qivitems::SetItemSheetFactory([&script](const char* title, CWnd*, UINT firstPage) {
            ++script.built;
            script.title = title;
            script.firstPage = firstPage;
            return std::unique_ptr<qivitems::ItemSheet>(new FakeSheet(script));
        });
    }
    ~FakeSheetScope() { qivitems::SetItemSheetFactory(m_previous); }

private:
    qivitems::ItemSheetFactory m_previous;
};

}  // namespace itemtest
