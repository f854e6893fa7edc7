// Runtime classes of the named collections and the instantiations of the
// templates behind them, compiled once here for every user of the library.
#include "plat/collections.h"

// Emits the full code of the listed list, array and map templates and supplies the runtime class
// data that the named collection classes need. The first part makes every member of each listed
// instantiation, and the second ties each class name to its base CObject.
template class CList<void*, void*>;
template class CList<CObject*, CObject*>;
template class CList<CString, const CString&>;
template class CArray<void*, void*>;
template class CArray<CObject*, CObject*>;
template class CArray<CString, const CString&>;
template class CArray<BYTE, BYTE>;
template class CArray<WORD, WORD>;
template class CArray<DWORD, DWORD>;
// In a map the second and fourth arguments are the types keys and values are passed in: here the
// key is stored as a CString but handed over as a const char*.
template class CMap<CString, const char*, void*, void*>;
template class CMap<CString, const char*, CObject*, CObject*>;
template class CMap<CString, const char*, CString, const char*>;
template class CMap<void*, void*, void*, void*>;
template class CMap<void*, void*, WORD, WORD>;
template class CMap<WORD, WORD, void*, void*>;
template class CMap<WORD, WORD, CObject*, CObject*>;

// The DYNAMIC classes can be identified at run time only; the SERIAL ones can also be created by
// name while an archive loads, all with schema 0.
IMPLEMENT_DYNAMIC(CPtrList, CObject)
IMPLEMENT_SERIAL(CObList, CObject, 0)
IMPLEMENT_SERIAL(CStringList, CObject, 0)

IMPLEMENT_DYNAMIC(CPtrArray, CObject)
IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)
IMPLEMENT_SERIAL(CByteArray, CObject, 0)
IMPLEMENT_SERIAL(CWordArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)
IMPLEMENT_DYNAMIC(CUIntArray, CObject)

IMPLEMENT_DYNAMIC(CMapStringToPtr, CObject)
IMPLEMENT_SERIAL(CMapStringToOb, CObject, 0)
IMPLEMENT_SERIAL(CMapStringToString, CObject, 0)
IMPLEMENT_DYNAMIC(CMapPtrToPtr, CObject)
IMPLEMENT_DYNAMIC(CMapPtrToWord, CObject)
IMPLEMENT_DYNAMIC(CMapWordToPtr, CObject)
IMPLEMENT_SERIAL(CMapWordToOb, CObject, 0)
