// CObject with its runtime-class record, dynamic creation, and the class
// library's exceptions.
#pragma once

#include <new>

#include "plat/types.h"

class CObject;
class CArchive;
class CDumpContext;

// One record per class that declares itself dynamic: its name, size, base and
// (for dynamically creatable classes) a factory.
struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    // Finds a registered class by its name; nullptr when none has that name.
    static const CRuntimeClass* FromName(const char* lpszClassName);
    // Creates an object of the registered class of that name; nullptr when the
    // name is unknown or the class is not dynamically creatable.
    static CObject* CreateObject(const char* lpszClassName);
};

namespace plat {
// Registers a runtime class so that FromName finds it (done by the macros).
// The registration ends with the registrar, so a library unloaded by name
// leaves no dangling record behind.
struct RuntimeClassRegistrar {
    explicit RuntimeClassRegistrar(const CRuntimeClass* cls);
    ~RuntimeClassRegistrar();
    RuntimeClassRegistrar(const RuntimeClassRegistrar&) = delete;
    RuntimeClassRegistrar& operator=(const RuntimeClassRegistrar&) = delete;

private:
    const CRuntimeClass* m_class;
};
}  // namespace plat

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    // TRUE when the class was implemented with a schema (IMPLEMENT_SERIAL).
    BOOL IsSerializable() const;
    // The five virtual operations every class of the system inherits: runtime
    // class, destructor, Serialize, AssertValid and Dump. Serialize and Dump do
    // nothing here; archives and dump contexts are passed by reference only.
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const {}
    virtual void Dump(CDumpContext& dc) const;

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)               \
public:                                           \
    static const CRuntimeClass class##class_name; \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define QIV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, pfnNew)                              \
    const CRuntimeClass class_name::class##class_name = {#class_name,                                        \
                                                         static_cast<int>(sizeof(class class_name)), schema, \
                                                         pfnNew, RUNTIME_CLASS(base_class_name)};            \
    static const plat::RuntimeClassRegistrar qiv_registrar_##class_name(&class_name::class##class_name);     \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    QIV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)           \
    CObject* class_name::CreateObject() { return new class_name; } \
    QIV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)     \
    CObject* class_name::CreateObject() { return new class_name; } \
    QIV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)

#define STATIC_DOWNCAST(class_name, pobj) (static_cast<class_name*>(pobj))
#define DYNAMIC_DOWNCAST(class_name, pobj)                                                             \
    ((pobj) != nullptr && (pobj)->IsKindOf(RUNTIME_CLASS(class_name)) ? static_cast<class_name*>(pobj) \
                                                                      : nullptr)

// --- exceptions -----------------------------------------------------------------
// Exceptions are thrown as pointers, as the class library does, and freed by the
// handler with Delete(). An exception made with bAutoDelete = FALSE (the spare
// memory exception used when even that allocation fails) is never freed.
class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    explicit CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {}
    // Frees the exception. Safe inside a CATCH block: the block then does not
    // free it a second time.
    void Delete();
    // Copies a short description (Shift-JIS, NUL-terminated, cut to nMaxError
    // bytes) and returns TRUE; FALSE with an empty text when there is none.
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr);

protected:
    BOOL m_bAutoDelete = TRUE;
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() = default;
    explicit CMemoryException(BOOL bAutoDelete) : CException(bAutoDelete) {}
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;
};

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

// A drawing or window resource (a device context, a font) could not be made.
class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;
};

// A call with an argument the callee cannot use: a null list position, an
// array index outside the array, removing from an empty list.
class CInvalidArgException : public CException {
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr) override;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowInvalidArgException();

namespace plat {
// The exception a CATCH block holds; it frees the exception when the block is
// left normally, unless THROW_LAST passed it on or the handler freed it itself.
// When the block is left by another throw the exception is not freed: it may be
// the very one in flight (a handler that rethrows with "throw e").
class ExceptionLink {
public:
    ExceptionLink();
    ~ExceptionLink();
    ExceptionLink(const ExceptionLink&) = delete;
    ExceptionLink& operator=(const ExceptionLink&) = delete;
    void Hold(CException* e) { m_pException = e; }
    void Release() { m_pException = nullptr; }
    // Called by CException::Delete: forgets e in every open CATCH block.
    static void Forget(CException* e);

private:
    CException* m_pException = nullptr;
    ExceptionLink* m_pOuter;
    int m_nUncaught;
};

// Runs f and turns a failed allocation into the class library's memory
// exception, the form in which the system's code expects it.
template <class F>
inline decltype(auto) CallOrThrowMemory(F&& f) {
    try {
        return f();
    } catch (const std::bad_alloc&) {
        AfxThrowMemoryException();
    }
}
}  // namespace plat

// The class library's exception macros. Inside TRY a failed allocation of the
// C++ runtime arrives as a CMemoryException*, as the system's handlers expect;
// CATCH frees the exception when its block ends, THROW_LAST passes it on.
#define TRY                                    \
    {                                          \
        plat::ExceptionLink qivExceptionLink_; \
        try {                                  \
            try
#define CATCH(class_name, e)        \
    catch (const std::bad_alloc&) { \
        AfxThrowMemoryException();  \
    }                               \
    }                               \
    catch (class_name * e) {        \
        qivExceptionLink_.Hold(e);
#define AND_CATCH(class_name, e) \
    }                            \
    catch (class_name * e) {     \
        qivExceptionLink_.Hold(e);
#define END_CATCH \
    }             \
    }
#define CATCH_ALL(e) CATCH(CException, e)
#define AND_CATCH_ALL(e) AND_CATCH(CException, e)
#define END_CATCH_ALL END_CATCH
#define THROW(e) throw e
#define THROW_LAST() (qivExceptionLink_.Release(), throw)

// Debug helpers used by the system's code; they check in debug builds only.
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define TRACE(...) ((void)0)
#define TRACE0(s) ((void)0)
