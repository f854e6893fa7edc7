// Print scripts for the tests of the print-script settings: a script in the
// test's private folder filled through qivscript, and its keys read back the
// same way.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "mngscript.h"
#include "qivscript.h"
#include "testenv.h"

namespace scripttest {

// A key addressed as CMngScript addresses it: section and number, or section
// and name with number 0.
struct Key {
    int section;
    int key;
    const char* name = nullptr;
};

inline std::string PathOf(const std::string& name) { return qivtest::PrivateRoot() + "/" + name; }

// Writes the keys into a fresh script and returns its path.
inline std::string MakeScript(const std::string& name, const std::vector<std::pair<Key, std::string>>& keys) {
    std::string path = PathOf(name);
    std::filesystem::remove(path);
    int h = PrScriptOpen(path.c_str(), QIVSCR_OPEN_CREATE | QIVSCR_OPEN_SCRIPT);
    EXPECT_GE(h, 0);
    for (const auto& [k, value] : keys)
        EXPECT_EQ(0, PrScriptSetKeyValue(h, k.section, k.key, k.name, value.c_str(), 0))
            << k.section << "," << k.key;
    EXPECT_EQ(0, PrScriptClose(h, QIVSCR_CLOSE_WRITE));
    return path;
}

// Reads a script's keys while it lives.
class Reader {
public:
    explicit Reader(const std::string& path) : m_h(PrScriptOpen(path.c_str(), QIVSCR_OPEN_SCRIPT)) {
        EXPECT_GE(m_h, 0) << path;
    }
    ~Reader() {
        if (m_h >= 0) PrScriptClose(m_h, QIVSCR_CLOSE_DISCARD);
    }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The value without quotes, or "<absent>".
    std::string Value(Key k) const {
        if (PrScriptIsKeyExist(m_h, k.section, k.key, k.name) != 1) return "<absent>";
        std::array<char, 300> buffer{};
        PrScriptGetKeyValue(m_h, k.section, k.key, k.name, buffer.data(), static_cast<int>(buffer.size()),
                            11);
        return buffer.data();
    }
    // The two parts of a map entry joined by "|", or "<absent>".
    std::string Map(Key k) const {
        if (PrScriptIsKeyExist(m_h, k.section, k.key, k.name) != 1) return "<absent>";
        std::array<char, 4> part1{};
        std::array<char, 257> part2{};
        PrScriptGetMAPINFO(m_h, k.section, k.key, k.name, part1.data(), 4, part2.data(), 257, 11);
        return std::string(part1.data()) + "|" + part2.data();
    }
    bool HasSection(int section) const { return PrScriptIsSectionExist(m_h, section) == 1; }

private:
    int m_h;
};

// A form constants record: the 1024 bytes the settings read their form
// values from.
struct FormConsts {
    alignas(8) std::array<unsigned char, 1024> bytes{};
    tagmedConst* get() { return reinterpret_cast<tagmedConst*>(bytes.data()); }
};

}  // namespace scripttest
