/*
 * Turns a finished ResourceSet into text: EmitCpp builds a C++ source file with the tables, and
 * EmitDepfile a make rule naming the files it depends on. Both only return strings and leave
 * writing to the caller. EmitCpp puts out the entry arrays first, then the kTables object that
 * points to them, then a static object that registers kTables, because each part refers to names
 * defined before it.
 */
#include "emitter.h"

#include <cstdio>

namespace qivrc {
namespace {

// A C++ string literal holding exactly the given bytes. Everything outside
// printable ASCII is written as a three-digit octal escape, which can never
// run into a following digit the way a hexadecimal escape can.
std::string Literal(const std::string& bytes) {
    std::string out = "\"";
    // The bytes must be read as unsigned, or a Shift-JIS byte of 0x80 and above could turn
    // negative and print as a long octal number. The two bytes 0x83 0x5C come out as \203 followed
    // by an escaped backslash, since the second byte is itself a backslash.
    for (unsigned char c : bytes) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F && c != '?') {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\%03o", c);
            out += buf;
        }
    }
    return out + "\"";
}

// The longest result, 0xFFFFFFFFu, takes 11 characters and the closing zero, so it fits the
// buffer.
std::string Hex(uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%Xu", v);
    return buf;
}

// A comment may not contain the end of a comment, nor a line end.
std::string CommentSafe(std::string s) {
    // Each replacement removes one comment end and cannot create another, so the loop terminates.
    for (size_t p; (p = s.find("*/")) != std::string::npos;) s.replace(p, 2, "* /");
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

// Writes 16 bytes to a line, so 17 bytes take two lines. The comma after the last byte is allowed
// in an initialiser.
void EmitBytes(std::string& out, const std::string& name, const std::string& data) {
    out += "alignas(4) const unsigned char " + name + "[] = {";
    for (size_t i = 0; i < data.size(); ++i) {
        if (i % 16 == 0) out += "\n    ";
        char buf[8];
        std::snprintf(buf, sizeof buf, "0x%02x,", static_cast<unsigned char>(data[i]));
        out += buf;
    }
    out += "\n};\n";
}

}  // namespace

std::string EmitCpp(const ResourceSet& set) {
    std::string o;
    o += "// Resources of module " + CommentSafe(set.module) + ", compiled by qivrc from " +
         CommentSafe(set.source) + ".\n// Generated file: edit the resource file instead.\n";
    o += "#include \"plat/resource.h\"\n\nnamespace {\n\n";

    // An empty table gets no array, since C++ has no arrays of length zero; kTables then holds a
    // null pointer and a count of 0 in its place.
    if (!set.strings.empty()) {
        o += "const plat::res::StringEntry kStrings[] = {\n";
        // The length stands beside each literal, so a text that contains zero bytes keeps its full
        // size.
        for (const StringRes& s : set.strings)
            o += "    {" + std::to_string(s.id) + "u, " + Literal(s.text) + ", " +
                 std::to_string(s.text.size()) + "u},\n";
        o += "};\n\n";
    }
    if (!set.messages.empty()) {
        o += "const plat::res::MessageEntry kMessages[] = {\n";
        for (const MessageRes& m : set.messages)
            o += "    {" + std::to_string(m.id) + "u, " + Literal(m.text) + ", " +
                 std::to_string(m.text.size()) + "u, " + Hex(m.style) + ", " + Literal(m.caption) + ", " +
                 std::to_string(m.caption.size()) + "u, " + std::to_string(m.help) + "u},\n";
        o += "};\n\n";
    }
    // The index i forms the array's name here and again in kBinaries below, so both loops must run
    // over the binaries in the same order.
    for (size_t i = 0; i < set.binaries.size(); ++i) {
        o += "// " + CommentSafe(set.binaries[i].path) + "\n";
        EmitBytes(o, "kBinary" + std::to_string(i), set.binaries[i].data);
        o += "\n";
    }
    if (!set.binaries.empty()) {
        o += "const plat::res::BinaryEntry kBinaries[] = {\n";
        for (size_t i = 0; i < set.binaries.size(); ++i) {
            const BinaryRes& b = set.binaries[i];
            o += "    {" + std::to_string(b.type) + "u, " + std::to_string(b.id) + "u, kBinary" +
                 std::to_string(i) + ", " + std::to_string(b.data.size()) + "u},\n";
        }
        o += "};\n\n";
    }

    // Yields a pointer and count pair: "kStrings, 3u" for three strings, or "nullptr, 0u" when the
    // array was left out above.
    auto table = [](bool any, const char* name, size_t n) {
        return any ? std::string(name) + ", " + std::to_string(n) + "u" : std::string("nullptr, 0u");
    };
    // The values are matched to the fields by position, so their order must follow the declaration
    // of plat::res::ModuleTables.
    o += "const plat::res::ModuleTables kTables = {\n";
    o += "    plat::res::kTablesLayout,\n";
    o += "    " + Literal(set.module) + ",\n";
    o += "    " + Literal(set.source) + ",\n";
    o += "    " + table(!set.strings.empty(), "kStrings", set.strings.size()) + ",\n";
    o += "    " + table(!set.messages.empty(), "kMessages", set.messages.size()) + ",\n";
    o += "    " + table(!set.binaries.empty(), "kBinaries", set.binaries.size()) + ",\n";
    o += "};\n\n";
    o += "// Registered while the module is loaded; taken back before it is unloaded,\n"
         "// so that the chain never points into unmapped memory.\n";
    // Copying is deleted in the generated struct so that a copy's destructor cannot unregister the
    // tables a second time.
    o += "struct Registration {\n"
         "    Registration() { plat::res::RegisterModule(&kTables); }\n"
         "    ~Registration() { plat::res::UnregisterModule(&kTables); }\n"
         "    Registration(const Registration&) = delete;\n"
         "    Registration& operator=(const Registration&) = delete;\n"
         "};\n"
         "const Registration g_registration;\n\n";
    o += "}  // namespace\n";
    return o;
}

std::string EmitDepfile(const std::string& output, const ResourceSet& set) {
    auto escape = [](const std::string& path) {
        std::string out;
        for (char c : path) {
            if (c == ' ' || c == '#') out += '\\';
            if (c == '$') out += '$';
            out += c;
        }
        return out;
    };
    std::string o = escape(output) + ":";
    // Each dependency goes on a continued line of its own. With none, the rule is just the output
    // name and a colon.
    for (const std::string& d : set.dependencies) o += " \\\n  " + escape(d);
    return o + "\n";
}

}  // namespace qivrc
