// CObject with its runtime-class record, dynamic creation, and the class
// library's exceptions.
#pragma once

#include "plat/types.h"

class CObject;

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
};

namespace plat {
// Registers a runtime class so that FromName finds it (done by the macros).
struct RuntimeClassRegistrar {
    explicit RuntimeClassRegistrar(const CRuntimeClass* cls);
};
}  // namespace plat

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    virtual void AssertValid() const {}

    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                  \
public:                                                              \
    static const CRuntimeClass class##class_name;                    \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                \
    DECLARE_DYNAMIC(class_name)                                      \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define QIV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, pfnNew)           \
    const CRuntimeClass class_name::class##class_name = {                                 \
        #class_name, static_cast<int>(sizeof(class class_name)), schema, pfnNew,           \
        RUNTIME_CLASS(base_class_name)};                                                  \
    static const plat::RuntimeClassRegistrar qiv_registrar_##class_name(                  \
        &class_name::class##class_name);                                                  \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    QIV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                          \
    CObject* class_name::CreateObject() { return new class_name; }                \
    QIV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                    \
    CObject* class_name::CreateObject() { return new class_name; }                \
    QIV_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)

#define STATIC_DOWNCAST(class_name, pobj) (static_cast<class_name*>(pobj))
#define DYNAMIC_DOWNCAST(class_name, pobj)                                           \
    ((pobj) != nullptr && (pobj)->IsKindOf(RUNTIME_CLASS(class_name))                \
         ? static_cast<class_name*>(pobj)                                            \
         : nullptr)

// --- exceptions -----------------------------------------------------------------
// Exceptions are thrown as pointers, as the class library does, and freed by the
// handler with Delete().
class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    void Delete() { delete this; }
    virtual BOOL GetErrorMessage(LPSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr);
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    CMemoryException() = default;
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
};

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowUserException();

// Debug helpers used by the system's code; they check in debug builds only.
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#define ASSERT_VALID(p) ((void)0)
#define TRACE(...) ((void)0)
#define TRACE0(s) ((void)0)
