// The initial-value store: typed maps, encodings, section copies and the
// exchange with the application profile.
#include "registrydata.h"

#include <cstdio>
#include <string_view>

#include "plat/msgseam.h"
#include "plat/profile.h"
#include "plat/registry.h"

namespace {

// The result is a reference, so it may be used only while key lives; store a copy where it has to
// last longer.
const std::string& K(const CString& key) { return key.str(); }

// The standard decimal conversion of the point and size texts: leading
// blanks, an optional sign, digits up to the first other character; 0 when
// there are no digits. Overlong digit runs saturate instead of overflowing.
int Atoi(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || (s[i] >= '\t' && s[i] <= '\r'))) ++i;
    bool negative = false;
    // Takes at most one sign and steps past it within the same expression. "+-5" gives 0, because
    // the second sign already ends the number.
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        // Capped one above the largest int, so that "-2147483648" still comes out exactly. The
        // line after the sign handling brings a positive 2147483648 down to 2147483647.
        if (v > 2147483648LL) v = 2147483648LL;
    }
    if (negative) v = -v;
    if (v > 2147483647LL) v = 2147483647LL;
    return static_cast<int>(v);
}

// "x,y" split at the first comma; a text without one is all y.
void ParsePair(const std::string& text, int& a, int& b) {
    size_t comma = text.find(',');
    // "240" gives 0 and 240, while "3,4,5" gives 3 and 4 because Atoi stops at the second comma.
    if (comma == std::string::npos) {
        a = 0;
        b = Atoi(text);
        return;
    }
    a = Atoi(std::string_view(text).substr(0, comma));
    b = Atoi(std::string_view(text).substr(comma + 1));
}

// A character that is not a hex digit counts as 0, so damaged text decodes to something instead of
// failing: "g1" becomes 0x01.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// The profile key of a section opened for reading only, so that asking for a
// value never creates keys; NULL without a registry key or when missing.
HKEY OpenProfileSection(CWinApp* app, const char* section) {
    if (app == nullptr || app->m_pszRegistryKey == nullptr || app->m_pszProfileName == nullptr)
        return nullptr;
    std::string path = std::string("Software\\") + app->m_pszRegistryKey + "\\" + app->m_pszProfileName;
    // An empty section means the profile key itself, which matches the empty section KeytoSection
    // returns for a key without a backslash.
    if (section != nullptr && section[0] != '\0') path += std::string("\\") + section;
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return nullptr;
    // The caller owns the open key and must close it.
    return key;
}

int HasValueOfType(CWinApp* app, const char* section, const char* entry, DWORD wanted) {
    HKEY key = OpenProfileSection(app, section);
    if (key == nullptr) return 0;
    DWORD type = 0;
    // Without a data buffer only the type is asked for, so a value of any length can be tested.
    LONG rc = RegQueryValueEx(key, entry, nullptr, &type, nullptr, nullptr);
    RegCloseKey(key);
    // A value of another type counts as missing, which keeps UpdateData from reading it through
    // the wrong call.
    return rc == ERROR_SUCCESS && type == wanted ? 1 : 0;
}

}  // namespace

// --- construction and bulk operations --------------------------------------------------

CRegistryData::CRegistryData() = default;

CRegistryData::~CRegistryData() { RemoveAll(); }

void CRegistryData::RemoveAll() {
    m_texts.clear();
    m_ints.clear();
    m_noSave.clear();
}

void CRegistryData::CopyAll(CRegistryData* src) {
    // Must come before RemoveAll: copying the store to itself would otherwise empty it.
    if (src == this) return;
    RemoveAll();
    // A null source leaves the store empty, but m_ovdType keeps its value.
    if (src == nullptr) return;
    m_texts = src->m_texts;
    m_ints = src->m_ints;
    m_noSave = src->m_noSave;
    m_ovdType = src->m_ovdType;
}

void CRegistryData::CopySection(CRegistryData* src, CString section) {
    // An empty section means the whole store, including the no-save keys and m_ovdType. In this
    // case a null source empties the store, whereas with a named section it changes nothing.
    if (section.IsEmpty()) {
        CopyAll(src);
        return;
    }
    if (src == nullptr || src == this) return;
    // The backslash belongs to the prefix: "Item" must not take "ItemX".
    const std::string prefix = K(section) + "\\";
    // The map is sorted, so keys with the prefix stand together from lower_bound on and the loop
    // can stop at the first other key. Subsections come along: "Item" also takes "Item\Font\...".
    // Keys that exist only in this store remain, so this is a merge.
    for (auto it = src->m_texts.lower_bound(prefix);
         it != src->m_texts.end() && it->first.starts_with(prefix); ++it)
        m_texts[it->first] = it->second;
    for (auto it = src->m_ints.lower_bound(prefix); it != src->m_ints.end() && it->first.starts_with(prefix);
         ++it)
        m_ints[it->first] = it->second;
}

// Keeps the key from being written by UpdateData; it stays in the maps and is still read from the
// profile. The key must be spelled in full, as it is in the maps.
void CRegistryData::NoSaveKeyAdd(CString key) { m_noSave.insert(K(key)); }

void CRegistryData::NoSaveKeyDelete(CString key) { m_noSave.erase(K(key)); }

bool CRegistryData::IsNoSaveKey(const CString& key) const { return m_noSave.count(K(key)) != 0; }

// The no-save keys and the type count as contents too, so stores with equal values can still
// differ.
bool CRegistryData::SameContents(const CRegistryData& other) const {
    return m_texts == other.m_texts && m_ints == other.m_ints && m_noSave == other.m_noSave &&
           m_ovdType == other.m_ovdType;
}

CRegistryData::Snapshot CRegistryData::Remember(const CString& key) const {
    // One key may be present in both maps, so each is recorded separately, including the fact that
    // it was absent. The no-save mark is not part of the snapshot.
    Snapshot s;
    s.key = K(key);
    if (auto t = m_texts.find(s.key); t != m_texts.end()) {
        s.hasText = true;
        s.text = t->second;
    }
    if (auto i = m_ints.find(s.key); i != m_ints.end()) {
        s.hasInt = true;
        s.value = i->second;
    }
    return s;
}

void CRegistryData::Restore(const Snapshot& s) {
    // What was absent at the time of Remember is erased again, so a key added since then does not
    // linger with an empty or zero value.
    if (s.hasText)
        m_texts[s.key] = s.text;
    else
        m_texts.erase(s.key);
    if (s.hasInt)
        m_ints[s.key] = s.value;
    else
        m_ints.erase(s.key);
}

// --- typed access ------------------------------------------------------------------------

int CRegistryData::GetData(const CString& key, CString& value) const {
    auto it = m_texts.find(K(key));
    // A missing key returns 0 and leaves value untouched, so a caller can put its default there
    // beforehand. The other overloads keep to this as well.
    if (it == m_texts.end()) return 0;
    value = CString(std::string_view(it->second));
    return 1;
}

int CRegistryData::GetData(const CString& key, int& value) const {
    // Texts and numbers live in separate maps: a number stored as text is not found here.
    auto it = m_ints.find(K(key));
    if (it == m_ints.end()) return 0;
    value = it->second;
    return 1;
}

int CRegistryData::GetData(const CString& key, char& value) const {
    int v = 0;
    // v is an int, so this selects the int overload; the narrow types have no storage of their
    // own.
    if (!GetData(key, v)) return 0;
    value = static_cast<char>(v);
    return 1;
}

int CRegistryData::GetData(const CString& key, unsigned char& value) const {
    int v = 0;
    if (!GetData(key, v)) return 0;
    // Only the low byte survives: a stored 300 comes back as 44.
    value = static_cast<unsigned char>(v);
    return 1;
}

int CRegistryData::GetData(const CString& key, short& value) const {
    int v = 0;
    if (!GetData(key, v)) return 0;
    value = static_cast<short>(v);
    return 1;
}

int CRegistryData::GetData(const CString& key, unsigned short& value) const {
    int v = 0;
    if (!GetData(key, v)) return 0;
    // Reduced modulo 65536, so a stored -1 is read as 65535.
    value = static_cast<unsigned short>(v);
    return 1;
}

int CRegistryData::GetData(const CString& key, CPoint& point) const {
    auto it = m_texts.find(K(key));
    if (it == m_texts.end()) return 0;
    int x = 0, y = 0;
    // Points and sizes are stored as "x,y" in the text map, so any text under the key is accepted
    // and unreadable parts become 0.
    ParsePair(it->second, x, y);
    point = CPoint(x, y);
    return 1;
}

int CRegistryData::GetData(const CString& key, CSize& size) const {
    auto it = m_texts.find(K(key));
    if (it == m_texts.end()) return 0;
    int cx = 0, cy = 0;
    ParsePair(it->second, cx, cy);
    size = CSize(cx, cy);
    return 1;
}

int CRegistryData::GetData(const CString& key, unsigned char* buffer, int size) const {
    auto it = m_texts.find(K(key));
    if (it == m_texts.end()) return 0;
    const std::string& text = it->second;
    // Two digits make a byte and an odd last digit is ignored: "abc" yields the single byte 0xab.
    // The number of bytes is not reported, and the rest of a larger buffer stays as it was.
    const size_t count = text.size() / 2;
    // Only what fits the caller's buffer is ever decoded: a longer text
    // fails as a whole and the buffer stays as it was.
    if (buffer == nullptr || size < 0 || static_cast<size_t>(size) < count) return 0;
    for (size_t i = 0; i < count; ++i)
        buffer[i] = static_cast<unsigned char>(HexDigit(text[2 * i]) << 4 | HexDigit(text[2 * i + 1]));
    return 1;
}

int CRegistryData::SetData(const CString& key, const CString& value) {
    m_texts[K(key)] = value.str();
    return 1;
}

int CRegistryData::SetData(const CString& key, int value) {
    m_ints[K(key)] = value;
    return 1;
}

// The cast is essential: it selects the int overload, while without it the function would call
// itself endlessly. The same holds for the other narrow types.
int CRegistryData::SetData(const CString& key, char value) { return SetData(key, static_cast<int>(value)); }

int CRegistryData::SetData(const CString& key, unsigned char value) {
    return SetData(key, static_cast<int>(value));
}

int CRegistryData::SetData(const CString& key, short value) { return SetData(key, static_cast<int>(value)); }

int CRegistryData::SetData(const CString& key, unsigned short value) {
    return SetData(key, static_cast<int>(value));
}

int CRegistryData::SetData(const CString& key, CPoint point) {
    // Two ints take at most 11 characters each; with the comma and the terminator that makes 24,
    // so 32 is enough.
    char text[32];
    std::snprintf(text, sizeof text, "%d,%d", static_cast<int>(point.x), static_cast<int>(point.y));
    m_texts[K(key)] = text;
    return 1;
}

int CRegistryData::SetData(const CString& key, CSize size) {
    char text[32];
    std::snprintf(text, sizeof text, "%d,%d", static_cast<int>(size.cx), static_cast<int>(size.cy));
    m_texts[K(key)] = text;
    return 1;
}

int CRegistryData::SetData(const CString& key, const unsigned char* data, int count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // Null data or a count of 0 or less stores an empty text. The key then exists, which is not
    // the same as a missing key. The bytes 0x0A, 0xFF become "0aff".
    if (data != nullptr && count > 0) {
        text.reserve(static_cast<size_t>(count) * 2);
        for (int i = 0; i < count; ++i) {
            text += digits[data[i] >> 4];
            text += digits[data[i] & 0x0F];
        }
    }
    m_texts[K(key)] = std::move(text);
    return 1;
}

// --- the application profile ----------------------------------------------------------------

int CRegistryData::IsRegString(CWinApp* app, const char* section, const char* entry) {
    // REG_SZ and REG_DWORD are the types CWinApp itself writes for profile strings and integers.
    return HasValueOfType(app, section, entry, REG_SZ);
}

int CRegistryData::IsRegInt(CWinApp* app, const char* section, const char* entry) {
    return HasValueOfType(app, section, entry, REG_DWORD);
}

int CRegistryData::UpdateData(CWinApp* app, int direction) {
    if (app == nullptr) return 1;
    CString section, entry;
    // Nonzero reads from the profile into the store, zero writes the store out.
    if (direction != 0) {
        // Only keys already in the maps are looked up; the profile is not searched for others. The
        // entries must therefore be in the store, with their defaults, before reading.
        for (auto& [key, value] : m_texts) {
            if (!KeytoSection(CString(std::string_view(key)), section, entry)) continue;
            // The type test comes first so that an absent or differently typed value leaves the
            // default standing instead of replacing it with an empty text.
            if (IsRegString(app, section, entry)) value = app->GetProfileString(section, entry, "").str();
        }
        for (auto& [key, value] : m_ints) {
            if (!KeytoSection(CString(std::string_view(key)), section, entry)) continue;
            // The -32768 is only the fallback argument of the call: IsRegInt has already found a
            // value. GetProfileInt returns an unsigned number, and the cast brings negative values
            // back.
            if (IsRegInt(app, section, entry))
                value = static_cast<int>(app->GetProfileInt(section, entry, -32768));
        }
        return 1;
    }

    // Writing: the answer stays 1 as the callers expect, but a value that did
    // not reach the profile is not passed over in silence.
    int failed = 0;
    std::string firstFailed;
    auto note = [&](BOOL ok, const std::string& key) {
        if (ok) return;
        // Counts each failure but keeps only the first key, and the loops go on, so one failed
        // value does not hold back the rest.
        if (failed++ == 0) firstFailed = key;
    };
    for (const auto& [key, value] : m_texts) {
        if (m_noSave.count(key) != 0) continue;
        if (!KeytoSection(CString(std::string_view(key)), section, entry)) continue;
        note(app->WriteProfileString(section, entry, value.c_str()), key);
    }
    for (const auto& [key, value] : m_ints) {
        if (m_noSave.count(key) != 0) continue;
        if (!KeytoSection(CString(std::string_view(key)), section, entry)) continue;
        note(app->WriteProfileInt(section, entry, value), key);
    }
    if (failed > 0) {
        // One message for the whole run instead of one for each value.
        plat::msgseam::Log("Initial values: " + std::to_string(failed) +
                           " value(s) could not be written to the profile, the first \"" + firstFailed +
                           "\"");
    }
    return 1;
}

// --- free functions ------------------------------------------------------------------------------

CString GetSection(int id, int level) {
    const char* path = nullptr;
    bool overlay = false;
    // These names become part of the registry path. A changed spelling would leave the values
    // saved under the old one unread.
    switch (id) {
    case 1: path = "Grid"; break;
    case 2: path = "Partition"; break;
    case 3: path = "MedConst"; break;
    case 4: path = "OvdConst"; break;
    case 11: path = "Item\\Field Name"; break;
    case 12: path = "Item\\String"; break;
    case 13: path = "Item\\Font"; break;
    case 14: path = "Item\\Number Format"; break;
    case 15: path = "Item\\Barcode"; break;
    case 16: path = "Item\\String Layout"; break;
    case 17: path = "Item\\Barcode FIM"; break;
    case 21: path = "Float Line\\Attribute"; break;
    case 22: path = "Float Line\\Shade"; break;
    case 23: path = "Float Line\\Round"; break;
    case 31:
        path = "OverLay String\\Attribute";
        overlay = true;
        break;
    case 32:
        path = "OverLay String\\Font";
        overlay = true;
        break;
    case 33:
        path = "OverLay String\\String Layout";
        overlay = true;
        break;
    case 41:
        path = "OverLay\\Attribute";
        overlay = true;
        break;
    case 42:
        path = "OverLay\\Shade";
        overlay = true;
        break;
    case 43:
        path = "OverLay\\Round";
        overlay = true;
        break;
    case 53: path = "Item\\Radio CheckBox"; break;
    // An unknown id gives an empty text without the common prefix.
    default: return CString();
    }
    std::string out = "Initial Value\\";
    // Only overlay ids depend on the level: id 32 gives "Initial Value\OverLay String\Font" at
    // level 0 and "Initial Value\QOV2-5\OverLay String\Font" at any other.
    if (overlay && level != 0) out += "QOV2-5\\";
    out += path;
    return CString(std::string_view(out));
}

int KeytoSection(CString key, CString& section, CString& entry) {
    // Fails only for an empty key, and section and entry then keep their former contents, so
    // callers must test the result.
    if (key.IsEmpty()) return 0;
    // Character-aware: the trail byte of a double-byte character may be 0x5C.
    int slash = key.ReverseFind('\\');
    if (slash < 0) {
        section = CString();
        entry = key;
        return 1;
    }
    // Splits at the last backslash: "Item\Font\Size" gives "Item\Font" and "Size". A key ending in
    // a backslash gives an empty entry.
    section = key.Left(slash);
    entry = key.Mid(slash + 1);
    return 1;
}

CString RegKey(int id, const char* entry, int level) {
    // Builds the full key that the maps use and KeytoSection later splits again. The entry must
    // not be null, nor contain a backslash, or the split would fall inside it.
    std::string key = GetSection(id, level).str();
    key += '\\';
    key += entry;
    return CString(std::string_view(key));
}
