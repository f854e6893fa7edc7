// The key tree of the side-file store and its byte image.
#include "psftree.h"

#include <boost/crc.hpp>

#include <cstring>
#include <unordered_set>

#include "qivpsfio.h"

namespace psf {

namespace {

// Holds the key tree, parses its paths, and turns the tree into a checksummed byte image and back.
// Encode walks the tree parent first and puts a header before the payload. Decode checks the
// header and checksum, then feeds one bounds-checked Reader through DecodeKey until the payload is
// used up, handing over the new tree only if it is complete. Both directions share the path
// functions and the kind codes, so a change to the layout has to be made on both sides.
constexpr char kMagic[4] = {'Q', 'P', 'S', 'F'};
constexpr uint16_t kVersion = 1;
// Four bytes of magic, two of version, two of flags, four of payload length and four of checksum:
// 4+2+2+4+4 = 16.
constexpr size_t kHeaderSize = 16;

uint32_t Crc32(std::string_view bytes) {
    boost::crc_32_type crc;
    crc.process_bytes(bytes.data(), bytes.size());
    return crc.checksum();
}

// --- writing --------------------------------------------------------------------------

void PutU8(std::string& out, uint8_t v) { out.push_back(static_cast<char>(v)); }
// Low byte first, by shifts and not by copying memory, so the image is the same on hosts of either
// byte order: 0x1234 becomes 34 12.
void PutU16(std::string& out, uint16_t v) {
    PutU8(out, static_cast<uint8_t>(v));
    PutU8(out, static_cast<uint8_t>(v >> 8));
}
void PutU32(std::string& out, uint32_t v) {
    PutU16(out, static_cast<uint16_t>(v));
    PutU16(out, static_cast<uint16_t>(v >> 16));
}
void PutBytes32(std::string& out, std::string_view bytes) {
    PutU32(out, static_cast<uint32_t>(bytes.size()));
    out.append(bytes);
}

// Text goes out without a length of its own, because the caller wraps the result in PutBytes32. A
// list needs inner lengths: "ab" and "" take 4 + (4+2) + (4+0) = 14 bytes.
std::string EncodeData(const Data& data) {
    std::string out;
    switch (KindOf(data)) {
    case Kind::Text: out = std::get<std::string>(data); break;
    case Kind::Int: PutU32(out, static_cast<uint32_t>(std::get<int32_t>(data))); break;
    case Kind::Word: PutU16(out, std::get<uint16_t>(data)); break;
    case Kind::Byte: PutU8(out, std::get<uint8_t>(data)); break;
    case Kind::List: {
        const TextList& list = std::get<TextList>(data);
        PutU32(out, static_cast<uint32_t>(list.size()));
        for (const std::string& entry : list) PutBytes32(out, entry);
        break;
    }
    }
    return out;
}

// Every key in pre-order: a key before its children, children in order.
void EncodeKey(const Key& key, Path& path, std::string& out, uint32_t& count) {
    // The full path is written, not just the name, so nesting needs no markers. A key /a/b gives
    // the sequence "/", "/a", "/a/b", and DecodeKey relies on the parent coming first.
    std::string joined = JoinPath(path);
    PutU16(out, static_cast<uint16_t>(joined.size()));
    out.append(joined);
    PutU32(out, static_cast<uint32_t>(key.values.size()));
    for (const Value& value : key.values) {
        PutU8(out, static_cast<uint8_t>(KindOf(value.data)));
        PutU8(out, static_cast<uint8_t>(value.name.size()));
        out.append(value.name);
        PutBytes32(out, EncodeData(value.data));
    }
    ++count;
    for (const auto& child : key.children) {
        // One path is shared by the whole walk; the pop after the call restores it for the next
        // sibling.
        path.push_back(child->name);
        EncodeKey(*child, path, out, count);
        path.pop_back();
    }
}

// --- reading ----------------------------------------------------------------------------

// A cursor over bytes that never reads past the end: every read reports
// whether the bytes were there.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
    bool U8(uint8_t& v) {
        if (Left() < 1) return false;
        v = static_cast<uint8_t>(m_bytes[m_pos++]);
        return true;
    }
    bool U16(uint16_t& v) {
        uint8_t lo, hi;
        // When only one byte is left, it is consumed before the read fails, so a Reader is not to
        // be used further after a false result.
        if (!U8(lo) || !U8(hi)) return false;
        v = static_cast<uint16_t>(lo | (hi << 8));
        return true;
    }
    bool U32(uint32_t& v) {
        uint16_t lo, hi;
        if (!U16(lo) || !U16(hi)) return false;
        v = static_cast<uint32_t>(lo) | (static_cast<uint32_t>(hi) << 16);
        return true;
    }
    // Comparing with what is left, instead of adding n to the position, cannot overflow for a huge
    // n. The view points into the source bytes, so whoever keeps the data must copy it.
    bool Bytes(size_t n, std::string_view& out) {
        if (Left() < n) return false;
        out = m_bytes.substr(m_pos, n);
        m_pos += n;
        return true;
    }
    size_t Left() const { return m_bytes.size() - m_pos; }

private:
    std::string_view m_bytes;
    size_t m_pos = 0;
};

bool DecodeList(std::string_view bytes, TextList& out) {
    Reader in(bytes);
    uint32_t count;
    // Bounds the reserve below by the bytes really there: with 10 bytes left at most 2 entries are
    // accepted, however large the stored count is.
    if (!in.U32(count) || count > in.Left() / 4) return false;  // each entry needs its length
    out.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t len;
        std::string_view entry;
        if (!in.U32(len) || !in.Bytes(len, entry)) return false;
        out.emplace_back(entry);
    }
    // Bytes behind the last entry make the list invalid.
    return in.Left() == 0;
}

// The inverse of EncodeData. Numbers must have their exact width; text may have any length,
// including none.
bool DecodeData(uint8_t kind, std::string_view bytes, Data& out) {
    switch (static_cast<Kind>(kind)) {
    case Kind::Text: out = std::string(bytes); return true;
    case Kind::Int:
        if (bytes.size() != 4) return false;
        // The bytes go through uint8_t first, or a char of 0x80 and above could extend its sign
        // over the higher bits. The top byte is shifted as unsigned: FE FF FF FF gives 0xFFFFFFFE,
        // which becomes -2.
        out = static_cast<int32_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8) |
                                   (static_cast<uint8_t>(bytes[2]) << 16) |
                                   (static_cast<uint32_t>(static_cast<uint8_t>(bytes[3])) << 24));
        return true;
    case Kind::Word:
        if (bytes.size() != 2) return false;
        out = static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) | (static_cast<uint8_t>(bytes[1]) << 8));
        return true;
    case Kind::Byte:
        if (bytes.size() != 1) return false;
        out = static_cast<uint8_t>(bytes[0]);
        return true;
    case Kind::List: {
        TextList list;
        if (!DecodeList(bytes, list)) return false;
        out = std::move(list);
        return true;
    }
    }
    return false;  // an unknown kind
}

// Reads one key record into the tree under root. It may fail after adding parts of the key, so the
// caller has to drop the whole tree on false.
bool DecodeKey(Reader& in, Key& root, std::unordered_set<std::string>& seen, bool first) {
    uint16_t pathLen;
    std::string_view pathText;
    if (!in.U16(pathLen) || !in.Bytes(pathLen, pathText)) return false;
    Path path;
    // The leading slash is required here because ParsePath would also accept a relative path.
    if (pathText.empty() || pathText[0] != '/' || !ParsePath(pathText, {}, path)) return false;
    std::string canonical = JoinPath(path);
    if (canonical != pathText) return false;           // one spelling per key
    // Refuses both a first record that is not "/" and a later one that is.
    if (first != path.empty()) return false;           // the root comes first, and once
    if (!seen.insert(canonical).second) return false;  // no key twice
    Key* key = &root;
    if (!path.empty()) {
        Path parentPath(path.begin(), path.end() - 1);
        Key* parent = FindKey(root, parentPath);
        // A key's parent stands before it.
        if (parent == nullptr || !seen.count(JoinPath(parentPath))) return false;
        // AddChild does not look for duplicates itself; the check against seen above rules them
        // out.
        key = parent->AddChild(path.back());
    }
    uint32_t valueCount;
    // One kind byte, one name length byte and four data length bytes make the 6. A count the
    // remaining bytes could not hold is refused before the loop starts.
    if (!in.U32(valueCount) || valueCount > in.Left() / 6) return false;  // 6 bytes at least each
    for (uint32_t i = 0; i < valueCount; ++i) {
        uint8_t kind, nameLen;
        std::string_view name, bytes;
        uint32_t dataLen;
        if (!in.U8(kind) || !in.U8(nameLen) || !in.Bytes(nameLen, name)) return false;
        // Find returns the first match, so a second value of the same name could never be reached;
        // such an image is refused.
        if (!ValidValueName(name) || key->Find(name) != nullptr) return false;
        if (!in.U32(dataLen) || !in.Bytes(dataLen, bytes)) return false;
        Data data;
        if (!DecodeData(kind, bytes, data)) return false;
        key->values.push_back(Value{std::string(name), std::move(data)});
    }
    return true;
}

// A slash is not tested here. ParsePath has already split at slashes, while a value name may
// contain one.
bool ValidName(std::string_view name) {
    return !name.empty() && name.size() <= PSFIO_MAX_NAME && name.find('\0') == std::string_view::npos;
}

}  // namespace

Kind KindOf(const Data& data) {
    // The case numbers follow the order of the alternatives in Data, so reordering or inserting
    // one there means changing this switch too.
    switch (data.index()) {
    case 0: return Kind::Text;
    case 1: return Kind::Int;
    case 2: return Kind::Word;
    case 3: return Kind::Byte;
    default: return Kind::List;
    }
}

// --- keys ---------------------------------------------------------------------------------

Key* Key::Child(std::string_view childName) const {
    for (const auto& child : children)
        if (child->name == childName) return child.get();
    return nullptr;
}

// The caller makes sure the name is not taken. The returned pointer stays good while more children
// are added, because the vector holds pointers and the keys themselves do not move.
Key* Key::AddChild(std::string childName) {
    auto child = std::make_unique<Key>();
    child->name = std::move(childName);
    children.push_back(std::move(child));
    return children.back().get();
}

bool Key::RemoveChild(std::string_view childName) {
    for (auto it = children.begin(); it != children.end(); ++it) {
        if ((*it)->name == childName) {
            // Destroys the child and its whole subtree, so pointers into it end here. The other
            // children keep their order.
            children.erase(it);
            return true;
        }
    }
    return false;
}

// The result points into the values vector itself, so adding a value may invalidate it.
Value* Key::Find(std::string_view valueName) {
    for (Value& value : values)
        if (value.name == valueName) return &value;
    return nullptr;
}

void Key::Set(std::string valueName, Data data) {
    if (Value* existing = Find(valueName)) {
        existing->data = std::move(data);
        return;
    }
    values.push_back(Value{std::move(valueName), std::move(data)});
}

// A deep copy that shares nothing with the original, so either one can be changed or destroyed on
// its own.
std::unique_ptr<Key> Key::Clone() const {
    auto copy = std::make_unique<Key>();
    copy->name = name;
    copy->values = values;
    for (const auto& child : children) copy->children.push_back(child->Clone());
    return copy;
}

size_t Key::CountValues() const {
    size_t n = values.size();
    for (const auto& child : children) n += child->CountValues();
    return n;
}

// Order counts: the same values set in a different order compare unequal. So do different kinds
// holding the same number, such as an int 5 and a WORD 5.
bool Key::operator==(const Key& other) const {
    if (name != other.name || children.size() != other.children.size() ||
        values.size() != other.values.size())
        return false;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i].name != other.values[i].name || values[i].data != other.values[i].data) return false;
    for (size_t i = 0; i < children.size(); ++i)
        if (!(*children[i] == *other.children[i])) return false;
    return true;
}

// --- paths ---------------------------------------------------------------------------------

bool ParsePath(std::string_view text, const Path& current, Path& out) {
    if (text.empty() || text.size() > PSFIO_MAX_PATH) return false;
    Path path;
    // For "/" nothing remains after this, the loop is skipped and the empty path, the root, is the
    // result.
    if (text[0] == '/') {
        text.remove_prefix(1);
    } else {
        path = current;
    }
    while (!text.empty()) {
        size_t slash = text.find('/');
        std::string_view name = text.substr(0, slash);
        // In "a//b" the text left after "a/" starts with a slash, which gives an empty name here.
        // A trailing slash, as in "a/", is caught at the end of the loop instead.
        if (!ValidName(name)) return false;  // "//" or a trailing "/"
        path.emplace_back(name);
        if (path.size() > PSFIO_MAX_DEPTH) return false;
        if (slash == std::string_view::npos) break;
        text.remove_prefix(slash + 1);
        if (text.empty()) return false;
    }
    // A short relative text can still get too long once joined to the current key, so the full
    // path is measured as well.
    if (JoinPath(path).size() > PSFIO_MAX_PATH) return false;
    out = std::move(path);
    return true;
}

std::string JoinPath(const Path& path) {
    // The root has no names, and the loop below would give an empty string for it, which ParsePath
    // refuses.
    if (path.empty()) return "/";
    std::string out;
    for (const std::string& name : path) {
        out += '/';
        out += name;
    }
    return out;
}

bool ValidValueName(std::string_view name) { return ValidName(name); }

// Takes a const root so that read-only callers can use it, yet returns a key that can be changed.
// An empty path gives the root itself.
Key* FindKey(const Key& root, const Path& path) {
    const Key* key = &root;
    for (const std::string& name : path) {
        key = key->Child(name);
        if (key == nullptr) return nullptr;
    }
    return const_cast<Key*>(key);
}

// For /a/b/c in a tree that holds only /a, the walk stops at depth 1: m_parent is a, the chain is
// b with c below it, and m_leaf is c. m_parent points into the tree, so it must not be removed
// before Attach.
NewKeys::NewKeys(Key& root, const Path& path) {
    Key* key = &root;
    size_t depth = 0;
    for (; depth < path.size(); ++depth) {
        Key* child = key->Child(path[depth]);
        if (child == nullptr) break;
        key = child;
    }
    m_parent = m_leaf = key;
    // The whole path exists: there is no chain, and the leaf is the live key in the tree.
    if (depth == path.size()) return;
    m_chain = std::make_unique<Key>();
    m_chain->name = path[depth];
    m_leaf = m_chain.get();
    for (++depth; depth < path.size(); ++depth) m_leaf = m_leaf->AddChild(path[depth]);
}

void NewKeys::Attach() {
    // Moving the chain in leaves m_chain null, so a second call does nothing. A chain that is
    // never attached is destroyed with this object.
    if (m_chain) m_parent->children.push_back(std::move(m_chain));  // all or nothing
}

// --- the image ---------------------------------------------------------------------------

std::string Encode(const Key& root) {
    std::string payload;
    // The count is known only after the walk, so its four bytes are reserved here and overwritten
    // afterwards, low byte first: 258 becomes 02 01 00 00.
    PutU32(payload, 0);  // key count, filled in below
    uint32_t count = 0;
    Path path;
    EncodeKey(root, path, payload, count);
    for (int i = 0; i < 4; ++i) payload[i] = static_cast<char>((count >> (8 * i)) & 0xFF);

    std::string out(kMagic, sizeof kMagic);
    PutU16(out, kVersion);
    PutU16(out, 0);
    PutU32(out, static_cast<uint32_t>(payload.size()));
    PutU32(out, Crc32(payload));
    // An empty tree still holds its root record of 2+1+4 bytes; with the key count and the header
    // that makes 27 bytes.
    out += payload;
    return out;
}

bool Decode(std::string_view bytes, std::unique_ptr<Key>& out) {
    // The lower limit lets the magic and the header be read below without further length tests.
    if (bytes.size() < kHeaderSize || bytes.size() > PSFIO_MAX_IMAGE) return false;
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return false;
    // The 12 bytes behind the magic are exactly what the four reads take, so their results need no
    // test.
    Reader header(bytes.substr(4, kHeaderSize - 4));
    uint16_t version, flags;
    uint32_t payloadLen, crc;
    header.U16(version);
    header.U16(flags);
    header.U32(payloadLen);
    header.U32(crc);
    if (version != kVersion || flags != 0) return false;
    if (payloadLen != bytes.size() - kHeaderSize) return false;  // truncated, or bytes behind
    std::string_view payload = bytes.substr(kHeaderSize);
    // The checksum covers the payload alone. It shows damage but not bad structure, so the records
    // are still checked one by one.
    if (Crc32(payload) != crc) return false;

    Reader in(payload);
    uint32_t keyCount;
    // A key record takes at least 6 bytes, two for the path length and four for the value count.
    // The root is always written, so a count of zero is refused.
    if (!in.U32(keyCount) || keyCount == 0 || keyCount > in.Left() / 6) return false;
    auto root = std::make_unique<Key>();
    std::unordered_set<std::string> seen;
    for (uint32_t i = 0; i < keyCount; ++i)
        if (!DecodeKey(in, *root, seen, i == 0)) return false;
    // Leftover bytes mean the key count and the payload disagree. Only after this does the
    // caller's pointer receive the tree.
    if (in.Left() != 0) return false;
    out = std::move(root);
    return true;
}

}  // namespace psf
