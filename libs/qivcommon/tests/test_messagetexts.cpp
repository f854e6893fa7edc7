// Every numbered message that the designer, the form model, the wizard and
// the item sheets show has a text in this library's message table: a number
// without one shows a bare number or a string of the string table instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "cmnmessage.h"
#include "plat/resource.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first argument of the call whose "(" is at open: up to the first
// comma or ")" at its own depth.
std::string FirstArgument(const std::string& text, size_t open) {
    int depth = 0;
    for (size_t i = open + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') ++depth;
        if ((c == ',' || c == ')') && depth == 0) return text.substr(open + 1, i - open - 1);
        if (c == ')') --depth;
    }
    return {};
}

// The message numbers a source file passes: literals in the first argument,
// and named constants ("kMsgX = 123") of the same file.
std::set<unsigned> NumbersOf(const std::string& text) {
    static const std::regex call(R"(\b(frMessageBox|frMessageBox3|frMessageBoxV|MngMessageBox|MngMessageBox3)\()");
    static const std::regex literal(R"(\b([0-9]{1,5})u?\b)");
    static const std::regex name(R"(\b(k[A-Za-z0-9_]+)\b)");
    std::set<unsigned> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
        const size_t open = static_cast<size_t>(it->position(0) + it->length(0) - 1);
        const std::string arg = FirstArgument(text, open);
        for (auto l = std::sregex_iterator(arg.begin(), arg.end(), literal); l != std::sregex_iterator(); ++l)
            numbers.insert(static_cast<unsigned>(std::stoul((*l)[1])));
        for (auto n = std::sregex_iterator(arg.begin(), arg.end(), name); n != std::sregex_iterator(); ++n) {
            const std::regex definition("\\b" + (*n)[1].str() + R"(\s*=\s*([0-9]{1,5})\b)");
            std::smatch value;
            if (std::regex_search(text, value, definition)) numbers.insert(static_cast<unsigned>(std::stoul(value[1])));
        }
    }
    numbers.erase(0);  // a text of its own, no number
    return numbers;
}

}  // namespace

TEST(MessageTexts, EveryNumberShownHasAText) {
    const fs::path root = QIV_SOURCE_DIR;
    std::map<unsigned, std::string> used;  // number -> a file that shows it
    for (const char* module : {"design", "model", "wizard", "items"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / module)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".cpp" && path.extension() != ".h") continue;
            if (path.string().find("/tests/") != std::string::npos) continue;
            for (unsigned number : NumbersOf(ReadAll(path))) used.emplace(number, path.lexically_relative(root));
        }
    }
    ASSERT_GT(used.size(), 50u);  // the scan found the calls
    EXPECT_TRUE(used.count(122));
    (void)MyLoadString(1);  // the library and its tables are loaded
    const HINSTANCE module = plat::res::ModuleHandle("qivcommon");
    for (const auto& [number, file] : used) {
        plat::res::MessageText message;
        EXPECT_TRUE(plat::res::LoadMessageEntry(module, number, message)) << number << " (" << file << ")";
    }
}
