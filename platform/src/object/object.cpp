// CObject, the runtime-class records with their name registry, and the class
// library's exceptions.
#include "plat/object.h"

#include <cstring>
#include <exception>
#include <map>
#include <mutex>
#include <string>

// --- registry of runtime classes -------------------------------------------------
namespace {

// Holds only pointers to the records and does not own them; each registrar takes its record out
// again when it is destroyed.
struct ClassRegistry {
    std::mutex lock;
    // Several records may carry one name (two libraries declaring the same
    // class); the first one registered is the one found.
    std::multimap<std::string, const CRuntimeClass*> byName;
};

// The registry is never deleted, because registrars' destructors still use it while the process
// ends.
ClassRegistry& Registry() {
    // Built on first use: registrars run during static initialisation of
    // every library, in an order nobody controls.
    static ClassRegistry* registry = new ClassRegistry;
    return *registry;
}

}  // namespace

namespace plat {

RuntimeClassRegistrar::RuntimeClassRegistrar(const CRuntimeClass* cls) : m_class(cls) {
    // A record without a name is left out; the destructor makes the same test, so the two stay
    // matched.
    if (cls == nullptr || cls->m_lpszClassName == nullptr) return;
    ClassRegistry& reg = Registry();
    std::lock_guard<std::mutex> guard(reg.lock);
    reg.byName.emplace(cls->m_lpszClassName, cls);
}

// Takes the record out before its storage can go away, for instance when a library is unloaded, so
// that FromName() returns no dangling pointer.
RuntimeClassRegistrar::~RuntimeClassRegistrar() {
    if (m_class == nullptr || m_class->m_lpszClassName == nullptr) return;
    ClassRegistry& reg = Registry();
    std::lock_guard<std::mutex> guard(reg.lock);
    auto range = reg.byName.equal_range(m_class->m_lpszClassName);
    for (auto it = range.first; it != range.second; ++it) {
        // Compares addresses, not names, so another library's record of the same name stays.
        if (it->second == m_class) {
            reg.byName.erase(it);
            // The erased iterator must not be advanced, and one registrar has one entry to remove.
            break;
        }
    }
}

}  // namespace plat

// --- CRuntimeClass ------------------------------------------------------------------

CObject* CRuntimeClass::CreateObject() const {
    // A class without a creation function, such as CObject itself, cannot be created dynamically.
    if (m_pfnCreateObject == nullptr) return nullptr;
    // A constructor that runs out of memory yields no object rather than an
    // exception, as the class library's dynamic creation does.
    try {
        return m_pfnCreateObject();
    } catch (CException* e) {
        // This takes every CException, not only the one for lack of memory. Delete() is used
        // instead of delete because the object may be a static spare. Exceptions of other types,
        // std::bad_alloc aside, go on to the caller.
        e->Delete();
    } catch (const std::bad_alloc&) {}
    return nullptr;
}

// The walk starts with this record, so a class counts as derived from itself. Records are compared
// by address: two with the same name are different classes here.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    if (pBaseClass == nullptr) return FALSE;
    for (const CRuntimeClass* cls = this; cls != nullptr; cls = cls->m_pBaseClass) {
        if (cls == pBaseClass) return TRUE;
    }
    return FALSE;
}

// The lock covers only the lookup. The pointer returned stays good as long as the record itself
// exists.
const CRuntimeClass* CRuntimeClass::FromName(const char* lpszClassName) {
    if (lpszClassName == nullptr) return nullptr;
    ClassRegistry& reg = Registry();
    std::lock_guard<std::mutex> guard(reg.lock);
    auto it = reg.byName.find(lpszClassName);
    return it == reg.byName.end() ? nullptr : it->second;
}

// A null or unknown name gives null, and so does a class that cannot be created. The registry is
// no longer locked when the constructor runs, so that constructor may look up classes itself.
CObject* CRuntimeClass::CreateObject(const char* lpszClassName) {
    const CRuntimeClass* cls = FromName(lpszClassName);
    return cls == nullptr ? nullptr : cls->CreateObject();
}

// --- CObject ------------------------------------------------------------------------

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                             nullptr};
// Makes CObject known to FromName(), though creating it by that name yields null.
static const plat::RuntimeClassRegistrar qiv_registrar_CObject(&CObject::classCObject);

const CRuntimeClass* CObject::GetRuntimeClass() const { return &CObject::classCObject; }

// Asks the virtual GetRuntimeClass(), so the object's real class decides: a CMemoryException is a
// kind of CException and of CObject.
BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

// Schema 0xFFFF marks a class that cannot be serialized; CObject's own record carries it.
BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

void CObject::Serialize(CArchive&) {}

void CObject::Dump(CDumpContext&) const {}

// --- exceptions ---------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)

namespace {

// Copies text into the caller's buffer, cut to fit and always terminated.
BOOL CopyMessage(const char* text, LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
    // Cleared before the buffer is checked, so the caller gets a defined help id even when the
    // result is FALSE.
    if (pnHelpContext != nullptr) *pnHelpContext = 0;
    if (lpszError == nullptr || nMaxError == 0) return FALSE;
    size_t n = std::strlen(text);
    // Leaves one byte for the terminator: "Out of memory." has 14 characters, so a buffer of 14
    // gets 13 of them and one of 15 gets the whole text.
    if (n >= nMaxError) n = nMaxError - 1;
    std::memcpy(lpszError, text, n);
    lpszError[n] = '\0';
    // A buffer of one byte receives only the terminator, which counts as no message.
    return n > 0 ? TRUE : FALSE;
}

}  // namespace

// The way to dispose of a caught exception; the pointer must not be used afterwards. An object not
// marked for auto-deletion, such as the static spare, survives the call.
void CException::Delete() {
    // Must come first: a CATCH block's link still holding the pointer would otherwise delete the
    // object a second time when the block ends.
    plat::ExceptionLink::Forget(this);
    if (m_bAutoDelete) delete this;
}

// The base class has no text of its own: it empties the buffer, if there is one, and reports that
// there is no message.
BOOL CException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
    CopyMessage("", lpszError, nMaxError, pnHelpContext);
    return FALSE;
}

BOOL CMemoryException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
    return CopyMessage("Out of memory.", lpszError, nMaxError, pnHelpContext);
}

BOOL CNotSupportedException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
    return CopyMessage("Operation not supported.", lpszError, nMaxError, pnHelpContext);
}

BOOL CResourceException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
    return CopyMessage("A required resource was unavailable.", lpszError, nMaxError, pnHelpContext);
}

BOOL CInvalidArgException::GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
    return CopyMessage("Invalid argument.", lpszError, nMaxError, pnHelpContext);
}

namespace {

// Allocates a fresh exception; when even that fails, hands out a spare one
// that is never freed.
template <class E>
E* NewException() {
    // The nothrow form returns null when memory is short, where plain new would throw
    // std::bad_alloc in place of the class library's exception.
    E* e = new (std::nothrow) E;
    if (e != nullptr) return e;
    // Lives in static storage and so needs no heap. FALSE turns auto-deletion off, so Delete()
    // leaves it alone, and each failure that gets here shares this one object.
    static E spare(FALSE);
    return &spare;
}

// Exceptions without a not-auto-delete constructor of their own.
template <class E>
E* NewPlainException() {
    E* e = new (std::nothrow) E;
    // With no memory for the wanted exception, the memory exception is thrown in its place, so the
    // result is never null. This cannot loop, since that one has a spare to fall back on.
    if (e == nullptr) AfxThrowMemoryException();
    return e;
}

}  // namespace

// Exceptions are thrown as pointers; whoever catches one without a CATCH block's link has to call
// Delete() on it.
void AfxThrowMemoryException() { throw NewException<CMemoryException>(); }
void AfxThrowNotSupportedException() { throw NewPlainException<CNotSupportedException>(); }
void AfxThrowUserException() { throw NewPlainException<CUserException>(); }
void AfxThrowResourceException() { throw NewPlainException<CResourceException>(); }
void AfxThrowInvalidArgException() { throw NewPlainException<CInvalidArgException>(); }

// --- CATCH blocks -------------------------------------------------------------------
namespace plat {
namespace {
// Head of a chain of the CATCH links alive on this thread, innermost first. Being thread-local, it
// needs no lock.
thread_local ExceptionLink* t_innermostLink = nullptr;
}

// Enters the link at the head of the chain and notes how many exceptions are in flight, for the
// destructor to compare. Links must be destroyed in the reverse order of their creation, as local
// variables are.
ExceptionLink::ExceptionLink() : m_pOuter(t_innermostLink), m_nUncaught(std::uncaught_exceptions()) {
    t_innermostLink = this;
}

ExceptionLink::~ExceptionLink() {
    // The link leaves the chain before the exception is deleted, so the search in Forget() no
    // longer meets it.
    t_innermostLink = m_pOuter;
    CException* e = m_pException;
    m_pException = nullptr;
    // A higher count than at the start means an exception is leaving the block, perhaps this very
    // one thrown again, so it is kept for the outer handler. With 0 noted at the start, a normal
    // end sees 0 and deletes; an end by throw sees 1 and does not.
    if (e != nullptr && std::uncaught_exceptions() <= m_nUncaught) e->Delete();
}

// Goes through the whole chain without stopping at a match, because nested CATCH blocks may hold
// the same exception after it was thrown again.
void ExceptionLink::Forget(CException* e) {
    for (ExceptionLink* link = t_innermostLink; link != nullptr; link = link->m_pOuter) {
        if (link->m_pException == e) link->m_pException = nullptr;
    }
}

}  // namespace plat
