// Writing and reading the property bag.
#include "propbag.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <set>

#include "plat/atomicfile.h"
#include "plat/kernel.h"
#include "plat/secrets.h"

namespace {

constexpr std::string_view kMagic = "QIVCTRLX-BAG ";

// Control bytes and '%' become "%XX". Neither can be the second byte of a
// Shift-JIS character, so the rest of the text stays readable as it is.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == 0x7F || c == '%'; }

void AppendEscaped(std::string& out, std::string_view v)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : v) {
        if (NeedsEscape(c)) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool Unescape(std::string_view v, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < v.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(v[i]);
        if (c != '%') {
            if (NeedsEscape(c))
                return false;
            out += static_cast<char>(c);
            continue;
        }
        if (i + 2 >= v.size())
            return false;
        int hi = HexDigit(v[i + 1]), lo = HexDigit(v[i + 2]);
        if (hi < 0 || lo < 0)
            return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out.size() <= qivbag::kMaxValueBytes;
}

bool ParseInt(std::string_view s, int& out)
{
    if (s.empty() || s.size() > 4)
        return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

// "QIVCTRLX-BAG <major>.<minor>"
bool ParseVersion(std::string_view line, int& major, int& minor)
{
    if (line.substr(0, kMagic.size()) != kMagic)
        return false;
    std::string_view v = line.substr(kMagic.size());
    size_t dot = v.find('.');
    return dot != std::string_view::npos && ParseInt(v.substr(0, dot), major) &&
           ParseInt(v.substr(dot + 1), minor);
}

// A connection string's text in a bag without passwords: its password
// attributes keep their keys and lose their values.
std::string Persisted(int index, const CString& value, bool withPasswords)
{
    const std::string text = value.str();
    if (index != qivprop::kDBName || withPasswords)
        return text;
    return plat::MaskConnectionPasswords(text, "");
}

// True when the bag written with these settings holds a secret: a
// password property, or a connection string with its password.
bool HoldsSecret(const CQivCtrlProps& props, bool withPasswords)
{
    if (!withPasswords)
        return false;
    for (int i = 0; i < qivprop::kCount; ++i)
        if (qivprop::IsPassword(i) && !props.Text(i).IsEmpty())
            return true;
    const std::string db = props.Text(qivprop::kDBName).str();
    return plat::MaskConnectionPasswords(db, "") != db;
}

const QivPropDef* FindBagName(std::string_view name)
{
    const QivPropDef* t = qivprop::Table();
    for (int i = 0; i < qivprop::kCount; ++i)
        if (name == t[i].bagName)
            return &t[i];
    return nullptr;
}

} // namespace

namespace qivbag {

std::string Write(const CQivCtrlProps& props, bool withPasswords)
{
    std::string out(kMagic);
    out += std::to_string(kMajor) + "." + std::to_string(kMinor) + "\n";
    const QivPropDef* t = qivprop::Table();
    for (int i = 0; i < qivprop::kCount; ++i) {
        if (qivprop::IsPassword(i) && !withPasswords)
            continue;
        out += t[i].bagName;
        out += '=';
        if (t[i].type == QivPropType::Text)
            AppendEscaped(out, Persisted(i, props.Text(i), withPasswords));
        else
            out += std::to_string(props.Number(i));
        out += '\n';
    }
    return out;
}

bool Read(std::string_view bag, CQivCtrlProps& props)
{
    if (bag.size() > kMaxBagBytes)
        return false;
    CQivCtrlProps read;  // every property at its default
    std::set<int> seen;
    int major = 0, minor = 0;
    bool first = true;
    bool older = false;
    std::string value;
    while (!bag.empty()) {
        size_t nl = bag.find('\n');
        if (nl == std::string_view::npos)
            return false;  // every line ends with a newline
        std::string_view line = bag.substr(0, nl);
        bag.remove_prefix(nl + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (first) {
            if (!ParseVersion(line, major, minor) || major > kMajor)
                return false;
            older = major < kMajor || (major == kMajor && minor < kMinor);
            first = false;
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            return false;
        const QivPropDef* def = FindBagName(line.substr(0, eq));
        if (def == nullptr)
            continue;  // a property of a later version
        int index = qivprop::IndexOf(def);
        if (!seen.insert(index).second || !Unescape(line.substr(eq + 1), value))
            return false;
        // An older bag has no 1.1 block: whatever it holds there, those
        // properties keep their defaults.
        if (older && def->block == QivPropBlock::V11)
            continue;
        if (!read.Set(def->dispid, CString(value.data(), static_cast<int>(value.size()))))
            return false;
    }
    if (first)
        return false;
    props = read;
    props.SetModified(false);
    return true;
}

bool WriteFile(const char* path, const CQivCtrlProps& props, bool withPasswords)
{
    // A bag that holds a password is readable by its owner alone, and a
    // link planted at its path is replaced, not written through.
    return plat::ReplaceFileAtomically(path, Write(props, withPasswords),
                                       HoldsSecret(props, withPasswords) ? plat::FileSecrecy::Secret
                                                                        : plat::FileSecrecy::Plain,
                                       plat::FileLinks::Replace);
}

bool ReadFile(const char* path, CQivCtrlProps& props)
{
    std::ifstream in(plat::ToNativePath(path), std::ios::binary);
    if (!in)
        return false;
    std::string bytes;
    char buf[4096];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        bytes.append(buf, static_cast<size_t>(in.gcount()));
        if (bytes.size() > kMaxBagBytes)
            return false;
    }
    return Read(bytes, props);
}

} // namespace qivbag
