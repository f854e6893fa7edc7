// The map of section and key numbers: every number a caller uses has a name,
// every name is one the engine's script grammar reads, passes on or skips
// without mistaking it for one of its own, and the format page shows the
// same table.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "document.h"
#include "qivscriptmap.h"

using qivscript::MapTable;
using qivscript::Role;

namespace {

// The engine grammar's own names.
const std::vector<std::string> kEngineSections = {"ENVIRONMENT", "DATA FORMAT RH", "DATA FORMAT", "CONTROL",
                                                  "PRINTER",     "DB CONNECT",     "SQL RH",      "SQL"};
const std::vector<std::string> kEngineKeywords = {
    "MEDDIR",  "MEDNAME", "MEDSUF", "ITEMTYPE", "DATAFILE", "FIELDTYPE", "DELIMITER",
    "ROUND",   "OVL",     "PAGING", "FORMTYPE", "ZERODIV",  "SKIPBCD",   "BEFEXEC",
    "AFTEXEC", "PAGEDIV", "ERRMSG", "CURRENCY", "WARNMSG",  "CONDITION"};
// Keywords of the installation settings that the script grammar does not have.
const std::set<std::string> kSettingsKeywords = {"PRTINF",    "RESOURCEDIR", "NUMNULL", "BARNULL",
                                                 "CONTSPOOL", "RECORDCAL",   "BARNLEND"};
// Printer lines the engine treats by name when it copies [PRINTER].
const std::vector<std::string> kEnginePrinterLines = {"PRTDRV", "PRTDIALG"};

bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

using Keys = std::vector<std::pair<int, int>>;

void Add(Keys& keys, int section, std::initializer_list<int> numbers) {
    for (int k : numbers) keys.emplace_back(section, k);
}

// Every section and key number the callers pass.
Keys NumbersTheCallersUse() {
    Keys keys;
    // Designer: form settings, reset, resource folder.
    Add(keys, 0, {46, 47, 48, 49, 5, 6, 7, 8, 9, 30});
    Add(keys, 1, {7, 9, 11, 13, 14, 17, 18, 19, 20, 21, 22, 23, 38});
    // Engine entry: output-method switches. Print control: settings and script keys.
    Add(keys, 0, {11, 12, 13, 14, 15, 16, 17, 18, 27, 1, 2, 3, 4});
    Add(keys, 1, {1});
    // Attribute-file builder: script section 0, printer and stream files.
    Add(keys, 0, {0, 19, 20, 21, 22, 23, 24, 25});
    Add(keys, 1,
        {0, 2, 3, 4, 5, 8, 9, 10, 12, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 39, 40, 42});
    // Job switches of the eight methods and the extra switches.
    for (int base : {0, 12, 39, 49, 59, 68, 78, 87}) {
        for (int k = 0; k < 9; ++k) keys.emplace_back(8, base + k);
    }
    Add(keys, 8, {9, 10, 11, 48, 58, 77, 101, 102, 103});
    for (int job : {9, 11, 16, 18, 20, 22, 24, 26}) {
        Add(keys, job, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19});
    }
    Add(keys, 10, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 17, 18, 19, 22, 25, 26});
    Add(keys, 13, {0, 5, 6});
    Add(keys, 15, {0, 1, 2, 3, 4, 5, 6});
    Add(keys, 17, {0, 3, 4, 5});
    Add(keys, 19, {0, 1, 2, 5});
    Add(keys, 21, {0});
    Add(keys, 23, {0, 12});
    Add(keys, 30, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14});
    return keys;
}

const std::vector<int> kSectionsTheCallersUse = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13,
                                                 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 30};

TEST(ScriptMap, EveryNumberTheCallersUseHasAName) {
    for (int section : kSectionsTheCallersUse) {
        EXPECT_NE(qivscript::SectionName(section), nullptr) << "section " << section;
    }
    for (auto [section, key] : NumbersTheCallersUse()) {
        EXPECT_NE(qivscript::KeyName(section, key), nullptr) << "section " << section << " key " << key;
    }
}

TEST(ScriptMap, NumbersAndNamesAreUniqueAndWritable) {
    std::set<std::pair<int, int>> numbers;
    std::set<std::pair<int, std::string>> names;
    std::set<std::string> sectionNames;
    for (const auto& row : MapTable()) {
        EXPECT_TRUE(numbers.insert({row.section, row.key}).second) << row.section << "/" << row.key;
        if (row.key < 0) {
            EXPECT_TRUE(sectionNames.insert(row.name).second) << row.name;
            // Upper-case words that read back as a section line.
            std::string header = std::string("[") + row.name + "]";
            qivscript::Line line;
            const char* what = "";
            ASSERT_TRUE(qivscript::ClassifyLine(header, qivscript::Shape::Sections, line, &what));
            EXPECT_EQ(line.kind, qivscript::Line::Header);
            EXPECT_EQ(line.name, row.name);
        } else {
            EXPECT_TRUE(names.insert({row.section, row.name}).second) << row.section << " " << row.name;
            EXPECT_TRUE(qivscript::IsValidKeyName(row.name)) << row.name;
            EXPECT_NE(qivscript::SectionName(row.section), nullptr)
                << "keys of unnamed section " << row.section;
        }
        for (const char* c = row.name; *c; ++c) {
            EXPECT_TRUE((*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9') || *c == ' ' || *c == '-')
                << row.name;
        }
    }
}

TEST(ScriptMap, EveryNameIsOneTheEngineGrammarReadsPassesOnOrSkips) {
    std::set<std::string> engineRows;
    for (const auto& row : MapTable()) {
        std::string name = row.name;
        if (row.key < 0) {
            if (row.role == Role::Engine) {
                EXPECT_NE(std::find(kEngineSections.begin(), kEngineSections.end(), name),
                          kEngineSections.end())
                    << name;
                engineRows.insert(name);
            } else {
                // A section the engine skips must not be taken for one of its own.
                for (const std::string& own : kEngineSections) EXPECT_FALSE(StartsWith(name, own)) << name;
            }
            continue;
        }
        switch (row.role) {
        case Role::Engine:
            EXPECT_EQ(row.section, 0) << name;
            EXPECT_NE(std::find(kEngineKeywords.begin(), kEngineKeywords.end(), name), kEngineKeywords.end())
                << name;
            engineRows.insert(name);
            break;
        case Role::Passed:
            EXPECT_EQ(row.section, 1) << name;
            for (const std::string& own : kEnginePrinterLines) {
                if (name != own) {
                    EXPECT_FALSE(StartsWith(name, own)) << name;
                }
            }
            break;
        case Role::Settings:
            EXPECT_EQ(row.section, 0) << name;
            EXPECT_EQ(kSettingsKeywords.count(name), 1u) << name;
            [[fallthrough]];
        case Role::Library:
            if (row.section == 0) {
                // The engine matches its keywords as prefixes of the line.
                for (const std::string& own : kEngineKeywords) EXPECT_FALSE(StartsWith(name, own)) << name;
            } else {
                EXPECT_EQ(qivscript::FindKey(row.section, -1)->role, Role::Library) << name;
            }
            break;
        }
    }
    // Every section and environment keyword of the grammar has its number.
    for (const std::string& own : kEngineSections) EXPECT_EQ(engineRows.count(own), 1u) << own;
    for (const std::string& own : kEngineKeywords) EXPECT_EQ(engineRows.count(own), 1u) << own;
    // No engine keyword is a prefix of another, so a glued value never
    // makes one keyword look like another.
    for (const std::string& a : kEngineKeywords) {
        for (const std::string& b : kEngineKeywords) {
            if (a != b) {
                EXPECT_FALSE(StartsWith(b, a)) << a << " " << b;
            }
        }
    }
}

// --- the format page shows the same table ----------------------------------------------

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::stringstream in(line.substr(1));
    std::string cell;
    while (std::getline(in, cell, '|')) {
        size_t a = cell.find_first_not_of(' '), b = cell.find_last_not_of(' ');
        cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
    }
    return cells;
}

const char* RoleWord(Role role) {
    switch (role) {
    case Role::Engine: return "engine";
    case Role::Passed: return "passed";
    case Role::Settings: return "settings";
    case Role::Library: return "library";
    }
    return "";
}

TEST(ScriptMap, FormatPageShowsTheSameTable) {
    std::ifstream page(QIV_SOURCE_DIR "/docs/formats/print-script.md");
    ASSERT_TRUE(page) << "docs/formats/print-script.md";
    std::set<std::string> documented;
    std::vector<int> sections;  // the sections of the key table being read; empty: the section table
    bool inMap = false;
    std::string line;
    while (std::getline(page, line)) {
        if (line == "## The map")
            inMap = true;
        else if (StartsWith(line, "## "))
            inMap = false;
        if (!inMap) continue;
        if (StartsWith(line, "### Keys of section")) {
            sections.clear();
            std::stringstream list(line.substr(line.find(' ', 16) + 1));
            std::string number;
            while (std::getline(list, number, ',')) sections.push_back(std::stoi(number));
            continue;
        }
        if (!StartsWith(line, "| ") || StartsWith(line, "| section") || StartsWith(line, "| key")) continue;
        std::vector<std::string> cells = Cells(line);
        ASSERT_GE(cells.size(), 3u) << line;
        if (sections.empty()) {
            documented.insert(cells[0] + "/-1 " + cells[1] + " " + cells[2]);
        } else {
            for (int s : sections)
                documented.insert(std::to_string(s) + "/" + cells[0] + " " + cells[1] + " " + cells[2]);
        }
    }
    std::set<std::string> coded;
    for (const auto& row : MapTable()) {
        coded.insert(std::to_string(row.section) + "/" + std::to_string(row.key) + " " + row.name + " " +
                     RoleWord(row.role));
    }
    std::vector<std::string> onlyPage, onlyCode;
    std::set_difference(documented.begin(), documented.end(), coded.begin(), coded.end(),
                        std::back_inserter(onlyPage));
    std::set_difference(coded.begin(), coded.end(), documented.begin(), documented.end(),
                        std::back_inserter(onlyCode));
    EXPECT_TRUE(onlyPage.empty()) << "on the page only: " << onlyPage.front();
    EXPECT_TRUE(onlyCode.empty()) << "in the code only: " << onlyCode.front();
}

}  // namespace
