// The class library's collections: lists, arrays and maps, as templates and
// as the named classes of pointers, objects, strings and numbers.
//
// Lists are doubly linked nodes; a POSITION is the address of one node, so it
// stays valid while other elements are inserted or removed and dies only with
// its own element.
//
// Maps iterate in INSERTION ORDER: GetStartPosition/GetNextAssoc visit keys in
// the order they were first added; SetAt on an existing key keeps its place,
// RemoveKey takes it out and a later SetAt adds it at the end again. The order
// never depends on hash values or addresses, so it is the same on every run.
//
// Allocation failures arrive as CMemoryException*. Misuse that would read or
// write outside the collection (a null POSITION, an index outside an array, a
// head or tail of an empty list) throws CInvalidArgException* instead.
#pragma once

#include <algorithm>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "plat/cstring.h"
#include "plat/object.h"

// An opaque place in a list or map.
struct qivPOSITION__ {
    int unused;
};
typedef qivPOSITION__* POSITION;
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(static_cast<intptr_t>(-1)))

namespace plat {

template <class T, class... A>
T* NewOrThrow(A&&... args) {
    return CallOrThrowMemory([&] { return new T(std::forward<A>(args)...); });
}

// FNV-1a over bytes: stable across runs and platforms.
inline UINT HashBytes(std::string_view bytes) {
    uint32_t h = 2166136261u;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Spreads the bits of a number or an address over the whole word.
inline UINT HashWord(uint64_t v) {
    v ^= v >> 33;
    v *= 0xff51afd7ed558ccdULL;
    v ^= v >> 33;
    return static_cast<UINT>(v);
}

}  // namespace plat

// Hash of a map key; specialise it for a key type of your own.
template <class ARG_KEY>
inline UINT HashKey(ARG_KEY key) {
    using K = std::remove_cv_t<std::remove_reference_t<ARG_KEY>>;
    if constexpr (std::is_pointer_v<K>) {
        return plat::HashWord(reinterpret_cast<uintptr_t>(key));
    } else if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
        return plat::HashWord(static_cast<uint64_t>(key));
    } else {
        return static_cast<UINT>(std::hash<K>()(key));
    }
}
template <>
inline UINT HashKey<const char*>(const char* key) {
    return plat::HashBytes(key != nullptr ? std::string_view(key) : std::string_view());
}
template <>
inline UINT HashKey<const CString&>(const CString& key) {
    return plat::HashBytes(std::string_view(key.c_str(), static_cast<size_t>(key.GetLength())));
}
template <>
inline UINT HashKey<CString>(CString key) {
    return HashKey<const CString&>(key);
}

// Equality of a stored element and a searched value.
template <class TYPE, class ARG_TYPE>
inline BOOL CompareElements(const TYPE* pElement1, const ARG_TYPE* pElement2) {
    return *pElement1 == *pElement2;
}
// A null text pointer searches for the empty string.
template <>
inline BOOL CompareElements<CString, const char*>(const CString* pElement1, const char* const* pElement2) {
    return *pElement2 == nullptr ? pElement1->IsEmpty() : *pElement1 == *pElement2;
}

// --- CList ----------------------------------------------------------------------------

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject {
protected:
    struct CNode {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    // The block size is accepted for the callers' sake; nodes are allocated one by one.
    explicit CList(int nBlockSize = 10) { (void)nBlockSize; }
    ~CList() override { RemoveAll(); }
    CList(const CList&) = delete;
    CList& operator=(const CList&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    TYPE& GetHead() { return Need(m_pNodeHead)->data; }
    const TYPE& GetHead() const { return Need(m_pNodeHead)->data; }
    TYPE& GetTail() { return Need(m_pNodeTail)->data; }
    const TYPE& GetTail() const { return Need(m_pNodeTail)->data; }

    TYPE RemoveHead() {
        CNode* node = Need(m_pNodeHead);
        TYPE value = std::move(node->data);
        FreeNode(node);
        return value;
    }
    TYPE RemoveTail() {
        CNode* node = Need(m_pNodeTail);
        TYPE value = std::move(node->data);
        FreeNode(node);
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement) { return ToPos(LinkBefore(m_pNodeHead, newElement)); }
    POSITION AddTail(ARG_TYPE newElement) { return ToPos(LinkAfter(m_pNodeTail, newElement)); }
    // Adds copies of the other list's elements, in their order; the other list
    // may be this list.
    void AddHead(CList* pNewList) {
        if (pNewList == nullptr) return;
        int n = pNewList->m_nCount;
        CNode* node = pNewList->m_pNodeTail;
        for (int i = 0; i < n; ++i, node = node->pPrev) AddHead(node->data);
    }
    void AddTail(CList* pNewList) {
        if (pNewList == nullptr) return;
        int n = pNewList->m_nCount;
        CNode* node = pNewList->m_pNodeHead;
        for (int i = 0; i < n; ++i, node = node->pNext) AddTail(node->data);
    }

    void RemoveAll() {
        CNode* node = m_pNodeHead;
        while (node != nullptr) {
            CNode* next = node->pNext;
            delete node;
            node = next;
        }
        m_pNodeHead = m_pNodeTail = nullptr;
        m_nCount = 0;
    }

    POSITION GetHeadPosition() const { return ToPos(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPos(m_pNodeTail); }
    // Returns the element at rPosition and moves rPosition to the next one
    // (nullptr after the tail).
    TYPE& GetNext(POSITION& rPosition) {
        CNode* node = Node(rPosition);
        rPosition = ToPos(node->pNext);
        return node->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const {
        CNode* node = Node(rPosition);
        rPosition = ToPos(node->pNext);
        return node->data;
    }
    TYPE& GetPrev(POSITION& rPosition) {
        CNode* node = Node(rPosition);
        rPosition = ToPos(node->pPrev);
        return node->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const {
        CNode* node = Node(rPosition);
        rPosition = ToPos(node->pPrev);
        return node->data;
    }

    TYPE& GetAt(POSITION position) { return Node(position)->data; }
    const TYPE& GetAt(POSITION position) const { return Node(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { Node(pos)->data = newElement; }
    void RemoveAt(POSITION position) { FreeNode(Node(position)); }

    // A null position inserts at the head (InsertBefore) or tail (InsertAfter).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement) {
        if (position == nullptr) return AddHead(newElement);
        return ToPos(LinkBefore(Node(position), newElement));
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement) {
        if (position == nullptr) return AddTail(newElement);
        return ToPos(LinkAfter(Node(position), newElement));
    }

    // First element equal to searchValue after startAfter (from the head when
    // startAfter is null); nullptr when there is none.
    template <class V>
    POSITION Find(const V& searchValue, POSITION startAfter = nullptr) const {
        CNode* node = startAfter == nullptr ? m_pNodeHead : Node(startAfter)->pNext;
        for (; node != nullptr; node = node->pNext) {
            if (CompareElements(&node->data, &searchValue)) return ToPos(node);
        }
        return nullptr;
    }
    // Position of the zero-based nIndex-th element; nullptr when out of range.
    POSITION FindIndex(int nIndex) const {
        if (nIndex < 0 || nIndex >= m_nCount) return nullptr;
        CNode* node = m_pNodeHead;
        while (nIndex-- > 0) node = node->pNext;
        return ToPos(node);
    }

protected:
    static POSITION ToPos(CNode* node) { return reinterpret_cast<POSITION>(node); }
    static CNode* Node(POSITION pos) {
        if (pos == nullptr || pos == BEFORE_START_POSITION) AfxThrowInvalidArgException();
        return reinterpret_cast<CNode*>(pos);
    }
    static CNode* Need(CNode* node) {
        if (node == nullptr) AfxThrowInvalidArgException();
        return node;
    }

    // Links a new node before `next` (at the tail when next is null).
    CNode* LinkBefore(CNode* next, ARG_TYPE value) {
        CNode* node = plat::NewOrThrow<CNode>(CNode{nullptr, nullptr, TYPE(value)});
        CNode* prev = next != nullptr ? next->pPrev : m_pNodeTail;
        Link(node, prev, next);
        return node;
    }
    // Links a new node after `prev` (at the head when prev is null).
    CNode* LinkAfter(CNode* prev, ARG_TYPE value) {
        CNode* node = plat::NewOrThrow<CNode>(CNode{nullptr, nullptr, TYPE(value)});
        CNode* next = prev != nullptr ? prev->pNext : m_pNodeHead;
        Link(node, prev, next);
        return node;
    }
    void Link(CNode* node, CNode* prev, CNode* next) {
        node->pPrev = prev;
        node->pNext = next;
        (prev != nullptr ? prev->pNext : m_pNodeHead) = node;
        (next != nullptr ? next->pPrev : m_pNodeTail) = node;
        ++m_nCount;
    }
    void FreeNode(CNode* node) {
        (node->pPrev != nullptr ? node->pPrev->pNext : m_pNodeHead) = node->pNext;
        (node->pNext != nullptr ? node->pNext->pPrev : m_pNodeTail) = node->pPrev;
        --m_nCount;
        delete node;
    }

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
};

// --- named lists ------------------------------------------------------------------

class CPtrList : public CList<void*, void*> {
    DECLARE_DYNAMIC(CPtrList)
public:
    explicit CPtrList(int nBlockSize = 10) : CList(nBlockSize) {}
};

class CObList : public CList<CObject*, CObject*> {
    DECLARE_SERIAL(CObList)
public:
    explicit CObList(int nBlockSize = 10) : CList(nBlockSize) {}
};

class CStringList : public CList<CString, const CString&> {
    DECLARE_SERIAL(CStringList)
public:
    explicit CStringList(int nBlockSize = 10) : CList(nBlockSize) {}
    using CList::AddHead;
    using CList::AddTail;
    using CList::InsertAfter;
    using CList::InsertBefore;
    using CList::SetAt;
    POSITION AddHead(const char* newElement) { return CList::AddHead(CString(newElement)); }
    POSITION AddTail(const char* newElement) { return CList::AddTail(CString(newElement)); }
    POSITION InsertBefore(POSITION position, const char* newElement) {
        return CList::InsertBefore(position, CString(newElement));
    }
    POSITION InsertAfter(POSITION position, const char* newElement) {
        return CList::InsertAfter(position, CString(newElement));
    }
    void SetAt(POSITION pos, const char* newElement) { CList::SetAt(pos, CString(newElement)); }
    POSITION Find(const char* searchValue, POSITION startAfter = nullptr) const {
        return CList::Find(searchValue, startAfter);
    }
    POSITION Find(const CString& searchValue, POSITION startAfter = nullptr) const {
        return CList::Find(searchValue, startAfter);
    }
};

// A list of typed pointers over CPtrList or CObList. The element references
// handed out view the base list's stored pointer as TYPE, so TYPE must point
// to a class whose CObject part (for CObList) lies at its start, as it does
// for every class that names CObject as its first base.
template <class BASE_CLASS, class TYPE>
class CTypedPtrList : public BASE_CLASS {
    using BASE_ELEM = std::remove_reference_t<decltype(std::declval<BASE_CLASS&>().GetHead())>;
    static_assert(sizeof(TYPE) == sizeof(BASE_ELEM), "a typed list holds pointers");

public:
    explicit CTypedPtrList(int nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    TYPE& GetHead() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetHead()); }
    TYPE GetHead() const { return static_cast<TYPE>(BASE_CLASS::GetHead()); }
    TYPE& GetTail() { return reinterpret_cast<TYPE&>(BASE_CLASS::GetTail()); }
    TYPE GetTail() const { return static_cast<TYPE>(BASE_CLASS::GetTail()); }
    TYPE RemoveHead() { return static_cast<TYPE>(BASE_CLASS::RemoveHead()); }
    TYPE RemoveTail() { return static_cast<TYPE>(BASE_CLASS::RemoveTail()); }
    POSITION AddHead(TYPE newElement) { return BASE_CLASS::AddHead(newElement); }
    POSITION AddTail(TYPE newElement) { return BASE_CLASS::AddTail(newElement); }
    void AddHead(CTypedPtrList* pNewList) { BASE_CLASS::AddHead(pNewList); }
    void AddTail(CTypedPtrList* pNewList) { BASE_CLASS::AddTail(pNewList); }
    TYPE& GetNext(POSITION& rPosition) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetNext(rPosition)); }
    TYPE GetNext(POSITION& rPosition) const { return static_cast<TYPE>(BASE_CLASS::GetNext(rPosition)); }
    TYPE& GetPrev(POSITION& rPosition) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetPrev(rPosition)); }
    TYPE GetPrev(POSITION& rPosition) const { return static_cast<TYPE>(BASE_CLASS::GetPrev(rPosition)); }
    TYPE& GetAt(POSITION position) { return reinterpret_cast<TYPE&>(BASE_CLASS::GetAt(position)); }
    TYPE GetAt(POSITION position) const { return static_cast<TYPE>(BASE_CLASS::GetAt(position)); }
    void SetAt(POSITION pos, TYPE newElement) { BASE_CLASS::SetAt(pos, newElement); }
    POSITION InsertBefore(POSITION position, TYPE newElement) {
        return BASE_CLASS::InsertBefore(position, newElement);
    }
    POSITION InsertAfter(POSITION position, TYPE newElement) {
        return BASE_CLASS::InsertAfter(position, newElement);
    }
    POSITION Find(TYPE searchValue, POSITION startAfter = nullptr) const {
        BASE_ELEM base = searchValue;
        return BASE_CLASS::Find(base, startAfter);
    }
};

// --- CArray ---------------------------------------------------------------------------

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    ~CArray() override = default;
    CArray(const CArray&) = delete;
    CArray& operator=(const CArray&) = delete;

    int GetSize() const { return static_cast<int>(m_data.size()); }
    int GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }
    // Elements the array holds room for before it must grow again.
    int GetAllocatedSize() const { return m_nMaxSize; }

    // Resizes to nNewSize elements (new ones value-initialised: zero, null,
    // empty). Growing past the room held adds nGrowBy elements of room at a
    // time; a grow-by of 0 (the default) picks size / 8 within 4 to 1024.
    // nGrowBy -1 keeps the current setting. Size 0 frees the room.
    void SetSize(int nNewSize, int nGrowBy = -1) {
        if (nNewSize < 0) AfxThrowInvalidArgException();
        if (nGrowBy >= 0) m_nGrowBy = nGrowBy;
        plat::CallOrThrowMemory([&] {
            if (nNewSize == 0) {
                std::vector<TYPE>().swap(m_data);
                m_nMaxSize = 0;
                return;
            }
            if (nNewSize > m_nMaxSize) Reserve(NewRoom(nNewSize));
            m_data.resize(static_cast<size_t>(nNewSize));
        });
    }
    void FreeExtra() {
        plat::CallOrThrowMemory([&] {
            std::vector<TYPE>(std::make_move_iterator(m_data.begin()), std::make_move_iterator(m_data.end()))
                .swap(m_data);
            m_nMaxSize = GetSize();
        });
    }
    void RemoveAll() { SetSize(0); }

    TYPE GetAt(int nIndex) const { return m_data[Index(nIndex)]; }
    void SetAt(int nIndex, ARG_TYPE newElement) { m_data[Index(nIndex)] = newElement; }
    TYPE& ElementAt(int nIndex) { return m_data[Index(nIndex)]; }
    const TYPE& ElementAt(int nIndex) const { return m_data[Index(nIndex)]; }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }
    const TYPE& operator[](int nIndex) const { return ElementAt(nIndex); }
    const TYPE* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    TYPE* GetData() { return m_data.empty() ? nullptr : m_data.data(); }

    // Sets element nIndex, growing the array when it is beyond the end.
    void SetAtGrow(int nIndex, ARG_TYPE newElement) {
        if (nIndex < 0) AfxThrowInvalidArgException();
        TYPE value(newElement);  // newElement may live in this array
        if (nIndex >= GetSize()) SetSize(nIndex + 1);
        m_data[static_cast<size_t>(nIndex)] = std::move(value);
    }
    int Add(ARG_TYPE newElement) {
        int index = GetSize();
        SetAtGrow(index, newElement);
        return index;
    }
    // Appends the other array's elements; returns the index of the first one.
    int Append(const CArray& src) {
        int old = GetSize();
        int n = src.GetSize();
        SetSize(old + n);
        for (int i = 0; i < n; ++i) m_data[static_cast<size_t>(old + i)] = src.m_data[static_cast<size_t>(i)];
        return old;
    }
    void Copy(const CArray& src) {
        if (&src == this) return;
        SetSize(src.GetSize());
        std::copy(src.m_data.begin(), src.m_data.end(), m_data.begin());
    }

    // Inserts nCount copies at nIndex; an index beyond the end grows the array
    // first, as SetAtGrow does.
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1) {
        if (nIndex < 0 || nCount < 0) AfxThrowInvalidArgException();
        if (nCount == 0) return;
        TYPE value(newElement);  // newElement may live in this array
        int old = GetSize();
        if (nIndex >= old) {
            SetSize(nIndex + nCount);
        } else {
            SetSize(old + nCount);
            std::move_backward(m_data.begin() + nIndex, m_data.begin() + old, m_data.begin() + old + nCount);
        }
        std::fill(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount, value);
    }
    void InsertAt(int nStartIndex, const CArray* pNewArray) {
        if (pNewArray == nullptr || pNewArray->GetSize() == 0) return;
        if (nStartIndex < 0) AfxThrowInvalidArgException();
        std::vector<TYPE> copy = plat::CallOrThrowMemory([&] { return pNewArray->m_data; });
        int n = static_cast<int>(copy.size());
        InsertAt(nStartIndex, copy[0], n);
        std::copy(copy.begin(), copy.end(), m_data.begin() + nStartIndex);
    }
    void RemoveAt(int nIndex, int nCount = 1) {
        if (nIndex < 0 || nCount < 0 || nIndex > GetSize() - nCount) AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
    }

protected:
    size_t Index(int nIndex) const {
        if (nIndex < 0 || nIndex >= GetSize()) AfxThrowInvalidArgException();
        return static_cast<size_t>(nIndex);
    }
    int NewRoom(int nNewSize) const {
        if (m_nMaxSize == 0) return std::max(nNewSize, m_nGrowBy);
        int grow = m_nGrowBy;
        if (grow == 0) grow = std::min(1024, std::max(4, GetSize() / 8));
        return nNewSize < m_nMaxSize + grow ? m_nMaxSize + grow : nNewSize;
    }
    void Reserve(int room) {
        m_data.reserve(static_cast<size_t>(room));
        m_nMaxSize = room;
    }

    std::vector<TYPE> m_data;
    int m_nMaxSize = 0;
    int m_nGrowBy = 0;
};

// --- named arrays ------------------------------------------------------------------

class CPtrArray : public CArray<void*, void*> {
    DECLARE_DYNAMIC(CPtrArray)
};
class CObArray : public CArray<CObject*, CObject*> {
    DECLARE_SERIAL(CObArray)
};
class CStringArray : public CArray<CString, const CString&> {
    DECLARE_SERIAL(CStringArray)
public:
    using CArray::Add;
    using CArray::InsertAt;
    using CArray::SetAt;
    using CArray::SetAtGrow;
    int Add(const char* newElement) { return CArray::Add(CString(newElement)); }
    void SetAt(int nIndex, const char* newElement) { CArray::SetAt(nIndex, CString(newElement)); }
    void SetAtGrow(int nIndex, const char* newElement) { CArray::SetAtGrow(nIndex, CString(newElement)); }
    void InsertAt(int nIndex, const char* newElement, int nCount = 1) {
        CArray::InsertAt(nIndex, CString(newElement), nCount);
    }
};
class CByteArray : public CArray<BYTE, BYTE> {
    DECLARE_SERIAL(CByteArray)
};
class CWordArray : public CArray<WORD, WORD> {
    DECLARE_SERIAL(CWordArray)
};
class CDWordArray : public CArray<DWORD, DWORD> {
    DECLARE_SERIAL(CDWordArray)
};
class CUIntArray : public CArray<UINT, UINT> {
    DECLARE_DYNAMIC(CUIntArray)
};

// An array of typed pointers over CPtrArray or CObArray (the same layout rule
// as CTypedPtrList applies to the references it hands out).
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
public:
    TYPE GetAt(int nIndex) const { return static_cast<TYPE>(BASE_CLASS::GetAt(nIndex)); }
    TYPE& ElementAt(int nIndex) { return reinterpret_cast<TYPE&>(BASE_CLASS::ElementAt(nIndex)); }
    void SetAt(int nIndex, TYPE ptr) { BASE_CLASS::SetAt(nIndex, ptr); }
    void SetAtGrow(int nIndex, TYPE newElement) { BASE_CLASS::SetAtGrow(nIndex, newElement); }
    int Add(TYPE newElement) { return BASE_CLASS::Add(newElement); }
    int Append(const CTypedPtrArray& src) { return BASE_CLASS::Append(src); }
    void Copy(const CTypedPtrArray& src) { BASE_CLASS::Copy(src); }
    void InsertAt(int nIndex, TYPE newElement, int nCount = 1) {
        BASE_CLASS::InsertAt(nIndex, newElement, nCount);
    }
    void InsertAt(int nStartIndex, CTypedPtrArray* pNewArray) {
        BASE_CLASS::InsertAt(nStartIndex, pNewArray);
    }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }
    TYPE operator[](int nIndex) const { return GetAt(nIndex); }
    TYPE* GetData() { return reinterpret_cast<TYPE*>(BASE_CLASS::GetData()); }
};

// --- CMap ------------------------------------------------------------------------------

template <class KEY, class ARG_KEY, class VALUE, class ARG_VALUE>
class CMap : public CObject {
protected:
    struct CAssoc {
        CAssoc* pNextInBucket;
        CAssoc* pNext;  // insertion order
        CAssoc* pPrev;
        UINT nHashValue;
        KEY key;
        VALUE value;
    };

public:
    typedef KEY BASE_KEY;
    typedef ARG_KEY BASE_ARG_KEY;
    typedef VALUE BASE_VALUE;
    typedef ARG_VALUE BASE_ARG_VALUE;

    // The block size is accepted for the callers' sake; entries are allocated one by one.
    explicit CMap(int nBlockSize = 10) { (void)nBlockSize; }
    ~CMap() override { RemoveAll(); }
    CMap(const CMap&) = delete;
    CMap& operator=(const CMap&) = delete;

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    BOOL Lookup(ARG_KEY key, VALUE& rValue) const {
        CAssoc* assoc = Find(key, HashKey<ARG_KEY>(key));
        if (assoc == nullptr) return FALSE;
        rValue = assoc->value;
        return TRUE;
    }
    // The stored key equal to key (for text keys: a pointer into the map
    // that lives as long as the entry).
    BOOL LookupKey(ARG_KEY key, ARG_KEY& rKey) const {
        CAssoc* assoc = Find(key, HashKey<ARG_KEY>(key));
        if (assoc == nullptr) return FALSE;
        rKey = assoc->key;
        return TRUE;
    }
    // The value of key, added with a value-initialised value when absent.
    VALUE& operator[](ARG_KEY key) {
        UINT hash = HashKey<ARG_KEY>(key);
        CAssoc* assoc = Find(key, hash);
        if (assoc == nullptr) assoc = Add(key, hash);
        return assoc->value;
    }
    void SetAt(ARG_KEY key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    BOOL RemoveKey(ARG_KEY key) {
        UINT hash = HashKey<ARG_KEY>(key);
        if (m_buckets.empty()) return FALSE;
        CAssoc** link = &m_buckets[hash % m_buckets.size()];
        for (; *link != nullptr; link = &(*link)->pNextInBucket) {
            CAssoc* assoc = *link;
            if (assoc->nHashValue == hash && CompareElements(&assoc->key, &key)) {
                *link = assoc->pNextInBucket;
                (assoc->pPrev != nullptr ? assoc->pPrev->pNext : m_pHead) = assoc->pNext;
                (assoc->pNext != nullptr ? assoc->pNext->pPrev : m_pTail) = assoc->pPrev;
                --m_nCount;
                delete assoc;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll() {
        CAssoc* assoc = m_pHead;
        while (assoc != nullptr) {
            CAssoc* next = assoc->pNext;
            delete assoc;
            assoc = next;
        }
        m_pHead = m_pTail = nullptr;
        m_nCount = 0;
        std::fill(m_buckets.begin(), m_buckets.end(), nullptr);
    }

    // Iteration in insertion order: BEFORE_START_POSITION when the map has
    // entries, nullptr when it is empty.
    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    void GetNextAssoc(POSITION& rNextPosition, KEY& rKey, VALUE& rValue) const {
        CAssoc* assoc =
            rNextPosition == BEFORE_START_POSITION ? m_pHead : reinterpret_cast<CAssoc*>(rNextPosition);
        if (assoc == nullptr) AfxThrowInvalidArgException();
        rKey = assoc->key;
        rValue = assoc->value;
        rNextPosition = reinterpret_cast<POSITION>(assoc->pNext);
    }

    UINT GetHashTableSize() const { return m_nHashTableSize; }
    // Sets the number of hash buckets. The map still grows its table when it
    // fills up; the iteration order is unaffected either way.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE) {
        if (hashSize == 0) hashSize = 1;
        m_nHashTableSize = hashSize;
        if (bAllocNow || !m_buckets.empty()) Rehash(hashSize);
    }

protected:
    CAssoc* Find(ARG_KEY key, UINT hash) const {
        if (m_buckets.empty()) return nullptr;
        for (CAssoc* assoc = m_buckets[hash % m_buckets.size()]; assoc != nullptr;
             assoc = assoc->pNextInBucket) {
            if (assoc->nHashValue == hash && CompareElements(&assoc->key, &key)) return assoc;
        }
        return nullptr;
    }
    CAssoc* Add(ARG_KEY key, UINT hash) {
        if (m_buckets.empty()) Rehash(m_nHashTableSize);
        if (static_cast<UINT>(m_nCount) >= 2 * m_buckets.size())
            Rehash(static_cast<UINT>(m_buckets.size() * 2 + 1));
        CAssoc* assoc = plat::NewOrThrow<CAssoc>(CAssoc{nullptr, nullptr, m_pTail, hash, KEY(key), VALUE()});
        CAssoc*& bucket = m_buckets[hash % m_buckets.size()];
        assoc->pNextInBucket = bucket;
        bucket = assoc;
        (m_pTail != nullptr ? m_pTail->pNext : m_pHead) = assoc;
        m_pTail = assoc;
        ++m_nCount;
        return assoc;
    }
    void Rehash(UINT size) {
        plat::CallOrThrowMemory([&] { m_buckets.assign(size, nullptr); });
        m_nHashTableSize = size;
        for (CAssoc* assoc = m_pHead; assoc != nullptr; assoc = assoc->pNext) {
            CAssoc*& bucket = m_buckets[assoc->nHashValue % size];
            assoc->pNextInBucket = bucket;
            bucket = assoc;
        }
    }

    std::vector<CAssoc*> m_buckets;
    UINT m_nHashTableSize = 17;
    CAssoc* m_pHead = nullptr;
    CAssoc* m_pTail = nullptr;
    int m_nCount = 0;
};

// --- named maps ------------------------------------------------------------------------

class CMapStringToPtr : public CMap<CString, const char*, void*, void*> {
    DECLARE_DYNAMIC(CMapStringToPtr)
public:
    explicit CMapStringToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapStringToOb : public CMap<CString, const char*, CObject*, CObject*> {
    DECLARE_SERIAL(CMapStringToOb)
public:
    explicit CMapStringToOb(int nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapStringToString : public CMap<CString, const char*, CString, const char*> {
    DECLARE_SERIAL(CMapStringToString)
public:
    explicit CMapStringToString(int nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
    DECLARE_DYNAMIC(CMapPtrToPtr)
public:
    explicit CMapPtrToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {
    DECLARE_DYNAMIC(CMapPtrToWord)
public:
    explicit CMapPtrToWord(int nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
    DECLARE_DYNAMIC(CMapWordToPtr)
public:
    explicit CMapWordToPtr(int nBlockSize = 10) : CMap(nBlockSize) {}
};
class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*> {
    DECLARE_SERIAL(CMapWordToOb)
public:
    explicit CMapWordToOb(int nBlockSize = 10) : CMap(nBlockSize) {}
};

// A map of typed pointer values over one of the named pointer maps.
template <class BASE_CLASS, class KEY, class VALUE>
class CTypedPtrMap : public BASE_CLASS {
    using BK = typename BASE_CLASS::BASE_KEY;
    using BV = typename BASE_CLASS::BASE_VALUE;
    using AK = typename BASE_CLASS::BASE_ARG_KEY;

public:
    explicit CTypedPtrMap(int nBlockSize = 10) : BASE_CLASS(nBlockSize) {}

    BOOL Lookup(AK key, VALUE& rValue) const {
        BV value;
        if (!BASE_CLASS::Lookup(key, value)) return FALSE;
        rValue = static_cast<VALUE>(value);
        return TRUE;
    }
    VALUE& operator[](AK key) { return reinterpret_cast<VALUE&>(BASE_CLASS::operator[](key)); }
    void SetAt(KEY key, VALUE newValue) { BASE_CLASS::SetAt(key, newValue); }
    BOOL RemoveKey(KEY key) { return BASE_CLASS::RemoveKey(key); }
    void GetNextAssoc(POSITION& rPosition, KEY& rKey, VALUE& rValue) const {
        BK key;
        BV value;
        BASE_CLASS::GetNextAssoc(rPosition, key, value);
        rKey = static_cast<KEY>(key);
        rValue = static_cast<VALUE>(value);
    }
};

// The common instantiations are compiled once, in the library.
extern template class CList<void*, void*>;
extern template class CList<CObject*, CObject*>;
extern template class CList<CString, const CString&>;
extern template class CArray<void*, void*>;
extern template class CArray<CObject*, CObject*>;
extern template class CArray<CString, const CString&>;
extern template class CArray<BYTE, BYTE>;
extern template class CArray<WORD, WORD>;
extern template class CArray<DWORD, DWORD>;
// (UINT and DWORD are one type here, so CArray<UINT, UINT> is the same class.)
extern template class CMap<CString, const char*, void*, void*>;
extern template class CMap<CString, const char*, CObject*, CObject*>;
extern template class CMap<CString, const char*, CString, const char*>;
extern template class CMap<void*, void*, void*, void*>;
extern template class CMap<void*, void*, WORD, WORD>;
extern template class CMap<WORD, WORD, void*, void*>;
extern template class CMap<WORD, WORD, CObject*, CObject*>;
