/*
 * Compiles the parsed statements of a resource file into a ResourceSet. CompileFile and
 * CompileText let a Reader fill a Document, and Finish then runs a Compiler over its nodes if
 * reading gave no error. The Compiler chooses a handler by the first word of each statement; the
 * handlers append to the shared set and record ids in maps that last for the whole run, so
 * duplicates are found across tables. Constants are checked and the tables sorted only after the
 * last statement. Errors gather in the Diagnostics, and its state decides the result.
 */
#include "compiler.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "checker.h"
#include "encoding.h"
#include "parser.h"
#include "windows.h"

namespace qivrc {
namespace fs = std::filesystem;
namespace {

// Bits a message box style may hold: buttons, icon, default button, modality,
// help and focus flags, and the window flags above them.
constexpr int64_t kStyleMask = 0x3FFFFF;

// magicLen is stored because a magic may contain zero bytes, which would end a strlen count early.
// The text in what is read only when the magic does not match, so it may be null where magic is
// null.
struct BinaryKind {
    const char* word;
    uint32_t type;
    const char* magic;  // first bytes the file must have, or null
    size_t magicLen;
    const char* what;
};

const BinaryKind kBinaryKinds[] = {
    {"bitmap", kTypeBitmap, "BM", 2, "a bitmap file (starting with \"BM\")"},
    {"icon", kTypeIcon, "\0\0\1\0", 4, "an icon file"},
    {"cursor", kTypeCursor, "\0\0\2\0", 4, "a cursor file"},
    {"data", kTypeData, nullptr, 0, nullptr},
};

// Kinds whose shape is fixed by the format but which this compiler does not
// build yet.
const char* const kLaterKinds[] = {"version"};

// Deriving from Checker lets the dialog, menu and accelerator compilers take *this and use the
// same helpers, symbols and diagnostics as the tables here.
class Compiler : public Checker {
public:
    Compiler(Document& doc, ResourceSet& out, Diagnostics& diag) : Checker(doc, diag), m_out(out) {}

    void Run() {
        for (const Node& n : m_doc.nodes) {
            // Leaving early skips the sorting and the dependency list below. That does no harm to
            // callers who heed the result, since the error count then makes Finish return false.
            if (m_diag.TooMany()) return;
            TopLevel(n);
        }
        CheckConstants();
        CheckRedefinitions(m_doc.symbols, m_diag);
        // The tables are promised in id order whatever the order in the source. Unique has kept
        // equal ids out of the strings and messages, so the unstable std::sort still gives one
        // definite order for them.
        auto byId = [](const auto& a, const auto& b) { return a.id < b.id; };
        std::sort(m_out.strings.begin(), m_out.strings.end(), byId);
        std::sort(m_out.messages.begin(), m_out.messages.end(), byId);
        std::sort(m_out.binaries.begin(), m_out.binaries.end(), [](const BinaryRes& a, const BinaryRes& b) {
            return a.type != b.type ? a.type < b.type : a.id < b.id;
        });
        // This comes after the nodes because Binary adds each embedded file to the document's list
        // while they are compiled.
        for (const std::string& d : m_doc.dependencies) m_out.dependencies.push_back(d);
    }

private:
    void TopLevel(const Node& n) {
        // A statement that is empty or opens with 'name = value' has no kind word; it gets the
        // empty string and ends in the general error below.
        std::string kind =
            n.items.empty() || !n.items[0].key.empty() ? std::string() : n.items[0].value.Word();
        if (kind == "strings") return StringTable(n);
        if (kind == "messages") return MessageTable(n);
        for (const BinaryKind& b : kBinaryKinds)
            if (kind == b.word) return Binary(n, b);
        if (kind == "dialog") return CompileDialog(*this, n, m_out, m_binaryIds);
        if (kind == "menu") return CompileMenu(*this, n, m_out, m_binaryIds);
        if (kind == "accelerators") return CompileAccelerators(*this, n, m_out, m_binaryIds);
        // These words get a message of their own, so that a valid kind is not reported as unknown.
        for (const char* later : kLaterKinds) {
            if (kind == later) {
                m_diag.Error(n.loc, "'" + kind + "' resources are not built by this version of qivrc yet");
                return;
            }
        }
        if (kind.empty()) {
            m_diag.Error(
                n.loc,
                "expected a kind of resource (strings, messages, bitmap, icon, cursor, data, dialog, "
                "menu, accelerators) or a constant definition NAME = value");
        } else {
            m_diag.Error(n.loc, "unknown kind of resource '" + kind + "'");
        }
    }

    // Checks the bit fields of a message box style one by one. For example 0x45 passes with button
    // set 5 and icon 0x40, 0x47 fails because there is no button set 7, and 0x400000 fails because
    // it lies above the mask.
    std::optional<uint32_t> Style(const Value& v) {
        auto s = Number(v, "the style", 0, 0xFFFFFFFF);
        if (!s) return std::nullopt;
        if ((*s & ~kStyleMask) != 0) {
            m_diag.Error(v.loc, "the style holds bits that are no message box style");
            return std::nullopt;
        }
        if ((*s & 0xF) > 6) {
            m_diag.Error(v.loc, "the style names no known set of buttons (MB_OK ... MB_CANCELTRYCONTINUE)");
            return std::nullopt;
        }
        // The icon field is a number, not a set of flags, so it is compared as a whole: 0x40 is
        // the highest one accepted and 0x50 is refused.
        if ((*s & 0xF0) > 0x40) {
            m_diag.Error(v.loc, "the style names no known icon");
            return std::nullopt;
        }
        // 0x1000 (system modal) and 0x2000 (task modal) are each accepted alone, but not together.
        if ((*s & 0x3000) == 0x3000) {
            m_diag.Error(v.loc, "the style names two modalities at once");
            return std::nullopt;
        }
        return s;
    }

    // --- tables ---------------------------------------------------------------

    bool BlockHeader(const Node& n, const char* word, std::map<std::string, const Item*>& keyed,
                     std::initializer_list<const char*> allowed) {
        // The checks run one after the other without returning, so a header with several mistakes
        // shows them all at once. Split skips one item, the kind word itself.
        std::vector<const Value*> positional;
        bool ok = Split(n, 1, positional, keyed, allowed, (std::string("of a '") + word + "' table").c_str());
        if (!positional.empty()) {
            m_diag.Error(positional[0]->loc, std::string("'") + word + "' takes no value before its block");
            ok = false;
        }
        if (!n.hasBlock) {
            m_diag.Error(n.loc, std::string("'") + word + "' needs a block: " + word + " {");
            ok = false;
        }
        return ok;
    }

    void StringTable(const Node& n) {
        std::map<std::string, const Item*> header;
        // A faulty header drops the whole table, while a faulty row below drops only itself.
        if (!BlockHeader(n, "strings", header, {})) return;
        for (const Node& row : n.children) {
            std::vector<const Value*> pos;
            std::map<std::string, const Item*> keyed;
            if (!Split(row, 0, pos, keyed, {}, "of a string") || !NoBlock(row, "a string")) continue;
            if (pos.size() != 2) {
                m_diag.Error(row.loc, "a string is written as: id \"text\"");
                continue;
            }
            // Both values are read before either is tested, so a row with a bad id and a bad text
            // reports both.
            auto id = Id(*pos[0]);
            auto text = Text(*pos[1], "the text");
            if (!id || !text) continue;
            // The id is claimed only once the row is otherwise good, so a rejected row does not
            // make a later one look like a duplicate. m_stringIds spans all string tables of the
            // document.
            if (!Unique(m_stringIds, *id, row.loc, "string " + std::to_string(*id))) continue;
            m_out.strings.push_back(StringRes{*id, std::move(*text), row.loc});
        }
    }

    void MessageTable(const Node& n) {
        std::map<std::string, const Item*> header;
        if (!BlockHeader(n, "messages", header, {"style", "caption"})) return;
        // Defaults for rows that give no style or caption of their own. If one of them is invalid
        // the table is abandoned, as its rows would otherwise be built with the wrong value.
        uint32_t defaultStyle = 0;
        std::string defaultCaption;
        if (auto it = header.find("style"); it != header.end()) {
            auto s = Style(it->second->value);
            if (!s) return;
            defaultStyle = *s;
        }
        if (auto it = header.find("caption"); it != header.end()) {
            auto c = Text(it->second->value, "the caption");
            if (!c) return;
            defaultCaption = *c;
        }
        for (const Node& row : n.children) {
            std::vector<const Value*> pos;
            std::map<std::string, const Item*> keyed;
            if (!Split(row, 0, pos, keyed, {"style", "caption", "help"}, "of a message") ||
                !NoBlock(row, "a message"))
                continue;
            if (pos.size() != 2) {
                m_diag.Error(row.loc,
                             "a message is written as: id \"text\" [style = ...] [caption = \"...\"] "
                             "[help = id]");
                continue;
            }
            MessageRes m;
            m.loc = row.loc;
            // A row's own attribute replaces the default and is not merged with it: with 0x30 in
            // the header and 0x4 in the row the style is 0x4, not 0x34. Likewise an explicit empty
            // caption removes the header's caption.
            m.style = defaultStyle;
            m.caption = defaultCaption;
            auto id = Id(*pos[0]);
            auto text = Text(*pos[1], "the text");
            bool ok = id && text;
            if (auto it = keyed.find("style"); it != keyed.end()) {
                auto s = Style(it->second->value);
                ok = ok && s;
                if (s) m.style = *s;
            }
            if (auto it = keyed.find("caption"); it != keyed.end()) {
                auto c = Text(it->second->value, "the caption");
                ok = ok && c;
                if (c) m.caption = *c;
            }
            if (auto it = keyed.find("help"); it != keyed.end()) {
                auto h = Id(it->second->value);
                ok = ok && h;
                if (h) m.help = *h;
            }
            // From here on id and text are known to hold values, so both may be dereferenced.
            if (!ok) continue;
            if (!Unique(m_messageIds, *id, row.loc, "message " + std::to_string(*id))) continue;
            m.id = *id;
            m.text = std::move(*text);
            m_out.messages.push_back(std::move(m));
        }
    }

    // --- embedded files ---------------------------------------------------------

    void Binary(const Node& n, const BinaryKind& kind) {
        std::vector<const Value*> pos;
        std::map<std::string, const Item*> keyed;
        std::string where = std::string("of a ") + kind.word;
        if (!Split(n, 1, pos, keyed, {}, where.c_str()) || !NoBlock(n, kind.word)) return;
        if (pos.size() != 2) {
            m_diag.Error(n.loc,
                         std::string("a ") + kind.word + " is written as: " + kind.word + " id \"file\"");
            return;
        }
        // Ids of embedded files are limited to 16 bits, unlike those of strings and messages.
        auto id = Id(*pos[0], 0xFFFF);
        if (!id) return;
        // The name must be a single plain piece because its bytes are used directly as a path,
        // without the conversion to Shift-JIS that Text makes.
        if (pos[1]->kind != Value::String || pos[1]->pieces.size() != 1 || pos[1]->pieces[0].raw) {
            m_diag.Error(pos[1]->loc, "expected the file name in double quotes");
            return;
        }
        fs::path file(pos[1]->pieces[0].bytes);
        // A relative name is looked up beside the file that holds the statement, not in the
        // working directory. In res/app.rc the name "img/../a.bmp" becomes res/a.bmp after
        // normalising.
        if (file.is_relative()) file = fs::path(n.loc.file).parent_path() / file;
        std::string path = file.lexically_normal().string();
        std::string data;
        std::string why;
        if (!ReadBinary(path, data, why)) {
            m_diag.Error(pos[1]->loc, "cannot embed '" + path + "': " + why);
            return;
        }
        // The size is tested first, so that memcmp does not read past the end of a short file.
        if (kind.magic &&
            (data.size() < kind.magicLen || std::memcmp(data.data(), kind.magic, kind.magicLen) != 0)) {
            m_diag.Error(pos[1]->loc, "'" + path + "' is not " + kind.what);
            return;
        }
        // The type goes into the upper half, so ids need to be unique only within a type: bitmap 5
        // (type 2) has the key 0x200000005 and does not clash with icon 5 (type 3), 0x300000005.
        uint64_t key = (static_cast<uint64_t>(kind.type) << 32) | *id;
        if (!Unique(m_binaryIds, key, n.loc, std::string(kind.word) + " " + std::to_string(*id))) return;
        m_out.binaries.push_back(BinaryRes{kind.type, *id, std::move(data), path, n.loc});
        m_doc.dependencies.push_back(path);
    }

    static bool ReadBinary(const std::string& path, std::string& out, std::string& why) {
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) {
            why = fs::exists(path, ec) ? "it is no regular file" : "no such file";
            return false;
        }
        // The size is tested before reading, so an oversized file is not loaded into memory.
        // Exactly 64 MiB is still accepted.
        if (fs::file_size(path, ec) > kMaxBinaryBytes) {
            why = "it is larger than 64 MiB";
            return false;
        }
        // Binary mode keeps line ends and control bytes as they are, which matters on Windows.
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            why = std::strerror(errno);
            return false;
        }
        std::ostringstream ss;
        ss << in.rdbuf();
        out = ss.str();
        return true;
    }

    // Constants of resource text are checked even when unused, so that a
    // mistake shows where it is written; a header's #define lines are judged
    // only when a resource uses them.
    void CheckConstants() {
        for (const auto& [name, c] : m_doc.symbols.All()) {
            if (c.builtin || !c.expr || c.state != 0) continue;
            if (c.loc.file.empty()) continue;
            std::string ext = fs::path(c.loc.file).extension().string();
            if (ext == ".h" || ext == ".hh" || ext == ".hpp" || ext == ".hxx") continue;
            // Evaluating a reference to the name, rather than the stored expression, takes the
            // constant through the same lookup as a use in a statement.
            auto e = std::make_shared<Expr>();
            e->kind = Expr::Name;
            e->name = name;
            e->loc = c.loc;
            m_doc.symbols.Eval(e, m_diag);
        }
    }

    ResourceSet& m_out;
    // m_binaryIds is also passed to the dialog, menu and accelerator compilers, so the keys they
    // enter must not collide with those made in Binary.
    std::map<uint64_t, Location> m_stringIds, m_messageIds, m_binaryIds;
};

bool Finish(Document& doc, const Options& options, const std::string& source, ResourceSet& out,
            Diagnostics& diag) {
    // Only the file name is kept, so res/app.rc is recorded as app.rc and its directory stays out
    // of the set's source field.
    out.module = options.module;
    out.source = fs::path(source).filename().string();
    Compiler(doc, out, diag).Run();
    return !diag.HasErrors();
}

}  // namespace

bool CompileFile(const std::string& path, const Options& options, ResourceSet& out, Diagnostics& diag) {
    Document doc;
    Reader reader(doc, diag, options.includeDirs);
    reader.ReadFile(path);
    // Reading errors end the work here, as statements from a half-read document could cause
    // misleading follow-up errors.
    if (diag.HasErrors()) return false;
    return Finish(doc, options, path, out, diag);
}

// The name stands in for the path: it goes to the Reader along with the text, and its last
// component becomes the set's source.
bool CompileText(const std::string& name, std::string_view text, const Options& options, ResourceSet& out,
                 Diagnostics& diag) {
    Document doc;
    Reader reader(doc, diag, options.includeDirs);
    reader.ReadText(name, text);
    if (diag.HasErrors()) return false;
    return Finish(doc, options, name, out, diag);
}

}  // namespace qivrc
