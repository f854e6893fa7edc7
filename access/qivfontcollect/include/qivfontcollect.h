// qivfontcollect: collects the font faces a form (and its overlay) uses.
//
// One creatable object, CQvMedAcs, with three members called by dispatch id:
//   1 GetMedFont(short index) -> text: index 0 starts again at the first
//     face; every call returns the face at the cursor and moves on; the
//     empty text at the end.
//   2 GetMedFontCount() -> long
//   3 LoadFile(form path, overlay path) -> BOOL
//
// C and C++ hosts get the object through DllGetClassObject: a class factory
// and an object interface of this header, both reference counted. While a
// factory is locked or an object exists, DllCanUnloadNow answers S_FALSE.
// Automation clients use the session bus: "qivfontcollect --dbus" owns the
// program identifier as bus name (see docs/formats/fontcollect-bus.md), and
// DllRegisterServer writes the activation file that starts it on demand.
#pragma once

#include <stdint.h>

#define QVMEDACS_CLSID "{782BBF96-C01B-11D4-89F3-00000E2EE845}"
#define QVMEDACS_PROGID "Tarvex.qivfontcollect"
#define QVMEDACS_IID "{7E07C103-0D9F-11D3-9017-00000E4E2178}"

#define QVMEDACS_DISPID_GETMEDFONT 1
#define QVMEDACS_DISPID_GETMEDFONTCOUNT 2
#define QVMEDACS_DISPID_LOADFILE 3

#define QVMEDACS_S_OK 0
#define QVMEDACS_S_FALSE 1
#define QVMEDACS_E_NOINTERFACE ((int32_t)0x80004002)
#define QVMEDACS_E_INVALIDARG ((int32_t)0x80070057)
#define QVMEDACS_E_OUTOFMEMORY ((int32_t)0x8007000E)
#define QVMEDACS_E_MEMBERNOTFOUND ((int32_t)0x80020003)
#define QVMEDACS_CLASS_E_CLASSNOTAVAILABLE ((int32_t)0x80040111)
#define QVMEDACS_SELFREG_E_CLASS ((int32_t)0x80040201)

#ifdef __cplusplus
extern "C" {
#endif

// An argument or result of Invoke. Texts are Shift-JIS; a text result is
// allocated by the library and freed by the caller with QvMedAcsFreeText.
typedef struct QvMedAcsValue {
    int kind;  // 0 none, 1 integer, 2 text
    long integer;
    char* text;
} QvMedAcsValue;

typedef struct QvMedAcsObject QvMedAcsObject;
typedef struct QvMedAcsObjectVtbl {
    unsigned long (*AddRef)(QvMedAcsObject* self);
    unsigned long (*Release)(QvMedAcsObject* self);
    // Calls the member of the dispatch id with the arguments in order.
    int32_t (*Invoke)(QvMedAcsObject* self, int dispid, const QvMedAcsValue* args, int argc,
                      QvMedAcsValue* result);
} QvMedAcsObjectVtbl;
struct QvMedAcsObject {
    const QvMedAcsObjectVtbl* vtbl;
};

typedef struct QvMedAcsFactory QvMedAcsFactory;
typedef struct QvMedAcsFactoryVtbl {
    unsigned long (*AddRef)(QvMedAcsFactory* self);
    unsigned long (*Release)(QvMedAcsFactory* self);
    // A new object with one reference.
    int32_t (*CreateInstance)(QvMedAcsFactory* self, QvMedAcsObject** object);
    // Nonzero locks the library in memory, zero releases one lock.
    int32_t (*LockServer)(QvMedAcsFactory* self, int lock);
} QvMedAcsFactoryVtbl;
struct QvMedAcsFactory {
    const QvMedAcsFactoryVtbl* vtbl;
};

// The factory for the class id (QVMEDACS_CLSID) and interface id
// (QVMEDACS_IID); one reference for the caller.
int32_t DllGetClassObject(const char* clsid, const char* iid, void** factory);
int32_t DllCanUnloadNow(void);
// Writes and removes <program identifier>.service in
// $XDG_DATA_HOME/dbus-1/services (default ~/.local/share).
int32_t DllRegisterServer(void);
int32_t DllUnregisterServer(void);
void QvMedAcsFreeText(char* text);

#ifdef __cplusplus
}
#endif
