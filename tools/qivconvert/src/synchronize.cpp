// The data-definition sections brought in line with the form's items.
#include <cctype>

#include "qivconvert.h"

namespace qivconvert {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

size_t SkipBlanks(const std::string& s, size_t i) {
    while (i < s.size() && IsBlank(s[i])) ++i;
    return i;
}

// The end of the word starting at i.
size_t WordEnd(const std::string& s, size_t i) {
    while (i < s.size() && !IsBlank(s[i])) ++i;
    return i;
}

bool AllDigits(const std::string& s, size_t from, size_t to) {
    if (from >= to) return false;
    for (size_t i = from; i < to; ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

std::string TrimEnd(std::string s) {
    while (!s.empty() && IsBlank(s.back())) s.pop_back();
    return s;
}

struct OldEntry {
    const std::string* line;
    bool head;
    bool taken = false;
};

const char* SectionName(bool head) { return head ? "[DATA FORMAT RH]" : "[DATA FORMAT]"; }

// The first untaken entry of that name, the item's own section first: an
// item that moved between report head and detail takes its operator along.
OldEntry* Find(std::vector<OldEntry>& old, const DataItem& item) {
    for (bool own : {true, false})
        for (OldEntry& e : old)
            if (!e.taken && (e.head == item.head) == own && NameOf(*e.line) == item.name) return &e;
    return nullptr;
}

}  // namespace

std::string NameOf(const std::string& line) {
    const size_t start = SkipBlanks(line, 0);
    return line.substr(start, WordEnd(line, start) - start);
}

std::string OperatorOf(const std::string& line) {
    size_t i = SkipBlanks(line, 0);
    i = SkipBlanks(line, WordEnd(line, i));
    size_t end = WordEnd(line, i);
    if (AllDigits(line, i, end)) i = SkipBlanks(line, end);
    end = WordEnd(line, i);
    if (line.compare(i, end - i, "REP") == 0) {
        const size_t count = SkipBlanks(line, end);
        const size_t countEnd = WordEnd(line, count);
        if (AllDigits(line, count, countEnd)) i = SkipBlanks(line, countEnd);
    }
    return TrimEnd(line.substr(i));
}

std::string EntryLine(const DataItem& item, bool fixed, const std::string& op) {
    std::string line = item.name;
    if (fixed && item.length > 0) line += " " + std::to_string(item.length);
    if (item.repeat > 1) line += " REP " + std::to_string(item.repeat);
    if (!op.empty()) line += " " + op;
    return line;
}

Sections Synchronize(const std::vector<DataItem>& items, const Sections& old, bool fixed, bool rebuild,
                     std::vector<std::string>* lacking) {
    std::vector<OldEntry> entries;
    if (!rebuild) {
        for (const std::string& line : old.head) entries.push_back({&line, true});
        for (const std::string& line : old.body) entries.push_back({&line, false});
    }
    Sections out;
    for (const DataItem& item : items) {
        OldEntry* e = Find(entries, item);
        std::string op;
        if (e != nullptr) {
            e->taken = true;
            op = OperatorOf(*e->line);
        }
        (item.head ? out.head : out.body).push_back(EntryLine(item, fixed, op));
    }
    // What the form lacks stays where it stood, after the form's entries.
    for (const OldEntry& e : entries) {
        if (e.taken) continue;
        (e.head ? out.head : out.body).push_back(*e.line);
        if (lacking != nullptr) lacking->push_back(std::string(SectionName(e.head)) + " " + NameOf(*e.line));
    }
    return out;
}

}  // namespace qivconvert
