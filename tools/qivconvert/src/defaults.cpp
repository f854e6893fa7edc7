// What a new form's print script needs to print the form as designed: the
// control section of a summary form, made from its partitions and the data
// definitions, and the sums a foot item's name asks for.
#include <map>
#include <set>

#include "qivconvert.h"

namespace qivconvert {

namespace {

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The level number after a two-letter partition prefix ("CF2" is 2), or 0.
int LevelOf(const std::string& part) {
    if (part.size() < 3 || part.size() > 4) return 0;
    int level = 0;
    for (size_t i = 2; i < part.size(); ++i) {
        if (part[i] < '0' || part[i] > '9') return 0;
        level = level * 10 + (part[i] - '0');
    }
    return level >= 1 && level <= 16 ? level : 0;
}

bool IsFoot(const std::string& part) { return StartsWith(part, "CF") || part == "PF" || part == "RF"; }
bool IsDetail(const std::string& part) { return StartsWith(part, "DE"); }

// The break level of an operator: BREAK is level 1, BREAK-n level n.
int BreakLevel(const std::string& op) {
    if (op == "BREAK") return 1;
    if (!StartsWith(op, "BREAK-")) return 0;
    const std::string n = op.substr(6);
    if (n.empty() || n.size() > 2 || n.find_first_not_of("0123456789") != std::string::npos) return 0;
    const int level = std::stoi(n);
    return level >= 1 && level <= 16 ? level : 0;
}

// X of the operator "SUM(X)" (blanks inside the parentheses allowed).
std::string SumOperand(const std::string& op) {
    if (!StartsWith(op, "SUM") || op.size() < 5 || op.back() != ')') return {};
    size_t open = 3;
    while (open < op.size() && (op[open] == ' ' || op[open] == '\t')) ++open;
    if (open >= op.size() || op[open] != '(') return {};
    std::string inside = op.substr(open + 1, op.size() - open - 2);
    const size_t b = inside.find_first_not_of(" \t"), e = inside.find_last_not_of(" \t");
    return b == std::string::npos ? std::string() : inside.substr(b, e - b + 1);
}

// The operator of an item's entry among the data definitions.
std::string OperatorFor(const std::string& name, const Sections& entries) {
    for (const auto* section : {&entries.body, &entries.head})
        for (const std::string& line : *section)
            if (NameOf(line) == name) return OperatorOf(line);
    return {};
}

}  // namespace

std::string SummedByName(const DataItem& item, const std::vector<DataItem>& items) {
    if (!item.numeric || !IsFoot(item.part)) return {};
    std::string x;
    if (StartsWith(item.name, "SUM_"))
        x = item.name.substr(4);
    else if (item.name.size() > 4 && item.name.compare(item.name.size() - 4, 4, "_SUM") == 0)
        x = item.name.substr(0, item.name.size() - 4);
    for (const DataItem& d : items)
        if (!x.empty() && d.name == x && d.numeric && IsDetail(d.part)) return x;
    return {};
}

std::vector<std::string> DefaultControl(const FormParts& parts, const std::vector<DataItem>& items,
                                        const Sections& entries) {
    // The first item of each break level is its key.
    std::map<int, std::string> keys;
    for (const std::string& line : entries.body)
        if (const int level = BreakLevel(OperatorOf(line)); level > 0) keys.emplace(level, NameOf(line));
    std::set<std::string> details;
    for (const DataItem& d : items)
        if (d.numeric && IsDetail(d.part)) details.insert(d.name);
    std::string computes;
    for (const DataItem& d : items)
        if (d.numeric && IsFoot(d.part) && details.count(SumOperand(OperatorFor(d.name, entries))))
            computes += " " + d.name;
    auto key = [&](const std::string& part) {
        const auto at = keys.find(LevelOf(part));
        return at != keys.end() ? at->second : std::string("$EOD");
    };

    std::vector<std::string> lines, breakFeet, endFeet;
    bool detail = false, pageFoot = false;
    for (const std::string& part : parts.names) {
        if (part == "RH")
            lines.push_back("REPORT-HEAD");
        else if (part == "PH")
            lines.push_back("PAGE-HEAD");
        else if (StartsWith(part, "CH") && LevelOf(part))
            lines.push_back("CNTL-HEAD " + key(part) + " " + part);
        else if (IsDetail(part) && !detail) {
            // Further detail partitions print only under conditions of their own.
            detail = true;
            lines.push_back(part == "DE" ? "DETAIL" : "DETAIL " + part);
            if (!computes.empty()) lines.push_back("COMPUTE" + computes);
        } else if (StartsWith(part, "CF") && LevelOf(part)) {
            // A foot of the end closes what the feet of the breaks closed.
            (key(part) == "$EOD" ? endFeet : breakFeet).push_back("CNTL-FOOT " + key(part) + " " + part);
        } else if (part == "RF")
            endFeet.push_back("CNTL-FOOT $EOD RF");
        else if (part == "PF")
            pageFoot = true;
    }
    if (!detail) return {};
    lines.insert(lines.end(), breakFeet.begin(), breakFeet.end());
    lines.insert(lines.end(), endFeet.begin(), endFeet.end());
    if (pageFoot) lines.push_back("PAGE-FOOT");
    return lines;
}

void AddNamedSums(const std::vector<DataItem>& items, const Sections& old, bool fixed, Sections* result) {
    auto known = [&](const std::string& name) {
        for (const auto* section : {&old.head, &old.body})
            for (const std::string& line : *section)
                if (NameOf(line) == name) return true;
        return false;
    };
    for (const DataItem& item : items) {
        const std::string x = SummedByName(item, items);
        if (x.empty() || known(item.name)) continue;
        for (std::string& line : item.head ? result->head : result->body)
            if (NameOf(line) == item.name && OperatorOf(line).empty())
                line = EntryLine(item, fixed, "SUM(" + x + ")");
    }
}

}  // namespace qivconvert
