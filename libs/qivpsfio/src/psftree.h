// The tree behind CPsfio and its byte image (docs/formats/psf.md). Kept apart
// from the class so that the fuzz target can drive the decoder alone.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace psf {

// Kind codes, as stored in the image.
enum class Kind : uint8_t { Text = 1, Int = 2, Word = 3, Byte = 4, List = 5 };

using TextList = std::vector<std::string>;
using Data = std::variant<std::string, int32_t, uint16_t, uint8_t, TextList>;

Kind KindOf(const Data& data);

struct Value {
    std::string name;
    Data data;
};

struct Key {
    std::string name;                            // empty for the root
    std::vector<Value> values;                   // in the order they were first set
    std::vector<std::unique_ptr<Key>> children;  // in the order they were made

    Key* Child(std::string_view childName) const;
    Key* AddChild(std::string childName);
    bool RemoveChild(std::string_view childName);
    Value* Find(std::string_view valueName);
    // Sets or replaces a value; a replaced value keeps its place.
    void Set(std::string valueName, Data data);
    std::unique_ptr<Key> Clone() const;
    size_t CountValues() const;  // this key and everything below
    bool operator==(const Key& other) const;
};

// A key path split into names. Absolute paths start with "/"; empty names
// ("//", a trailing "/") are refused, as are NUL bytes, names longer than
// the name limit, paths longer than the path limit and deeper than the depth
// limit. "/" alone is the root (no names).
using Path = std::vector<std::string>;
bool ParsePath(std::string_view text, const Path& current, Path& out);
std::string JoinPath(const Path& path);
bool ValidValueName(std::string_view name);

// Walks to a key; null when some key on the way is missing.
Key* FindKey(const Key& root, const Path& path);

// The keys of a path that the tree lacks, made apart from the tree so that
// a change can be prepared in full before the tree sees any of it: `leaf` is
// the key at the path (an existing key, or the last of the new chain), and
// Attach hangs the new chain into the tree. Making the keys and attaching
// them may run out of memory (std::bad_alloc); the tree is unchanged then.
class NewKeys {
public:
    NewKeys(Key& root, const Path& path);
    Key* leaf() const { return m_leaf; }
    void Attach();

private:
    Key* m_parent = nullptr;       // the deepest key on the path that exists
    std::unique_ptr<Key> m_chain;  // the keys below it, or null
    Key* m_leaf = nullptr;
};

// The image of a tree, and back. Decode refuses (false, 'out' untouched)
// anything that is not one whole, undamaged image.
std::string Encode(const Key& root);
bool Decode(std::string_view bytes, std::unique_ptr<Key>& out);

}  // namespace psf
