// The registry in memory: a tree of keys with typed values, and its text file
// form (docs/formats/registry.md). Names are Shift-JIS bytes, compared without
// regard to the case of single-byte letters and stored as first written.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plat/types.h"

namespace plat::reg {

struct Value {
    std::string name;
    DWORD type = 0;
    std::string data;  // the bytes as RegQueryValueEx hands them out
};

class Key {
public:
    std::string name;
    std::vector<Value> values;                            // in the order written
    std::map<std::string, std::unique_ptr<Key>> subkeys;  // by folded name

    Value* FindValue(std::string_view valueName);
    const Value* FindValue(std::string_view valueName) const;
    Key* FindSubkey(std::string_view keyName);
    const Key* FindSubkey(std::string_view keyName) const;
    // The subkey of that name; created when absent (created set to true).
    Key& CreateSubkey(std::string_view keyName, bool* created = nullptr);
    bool RemoveValue(std::string_view valueName);
    bool RemoveSubkey(std::string_view keyName);

    // Follows a path of subkey names; nullptr when a part is missing.
    Key* Find(const std::vector<std::string>& path);
    const Key* Find(const std::vector<std::string>& path) const;
};

// What a parse found wrong: lines skipped, with the first one's number.
struct ParseReport {
    int badLines = 0;
    int firstBadLine = 0;
    bool missingHeader = false;
    bool Damaged() const { return badLines > 0 || missingHeader; }
};

// Reads the text form into a fresh tree. Never fails: lines that cannot be
// read are skipped and counted; every readable value is kept.
std::unique_ptr<Key> Parse(std::string_view text, ParseReport& report);

// Writes the text form. Parse(Serialize(tree)) gives the same tree.
std::string Serialize(const Key& root);

}  // namespace plat::reg
