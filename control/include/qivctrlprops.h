// The print control's properties: one static table (qivctrlprops.def) and the
// store of their values with typed accessors and access by name and id.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plat/cstring.h"
#include "plat/types.h"

enum class QivPropType { Text, Short, Long, Bool };
enum class QivPropBlock { Base, V11, Late };

struct QivPropDef {
    long dispid;
    const char* name;
    const char* bagName;
    QivPropType type;
    const char* textDefault;  // Text only
    long numDefault;          // every other type
    QivPropBlock block;
};

namespace qivprop {

// Indexes into the table, one per property, in table order.
enum Index : int {
#define QIV_PROP(id, name, bag, type, def, block) k##name,
#include "qivctrlprops.def"
#undef QIV_PROP
    kCount
};

const QivPropDef* Table();        // kCount rows
const QivPropDef* Find(std::string_view name);  // case-insensitive, as hosts call it
const QivPropDef* Find(long dispid);
int IndexOf(const QivPropDef* def);
// The passwords, persisted only when the host asks for them.
bool IsPassword(int index);

} // namespace qivprop

// The values of every property.
class CQivCtrlProps {
public:
    CQivCtrlProps();

    void ResetToDefaults();
    void ResetToDefault(int index);

    const CString& Text(int index) const { return m_text[index]; }
    long Number(int index) const { return m_num[index]; }
    void SetText(int index, const CString& value);
    // Short values are cut to 16 bits and booleans to 0 or 1, as their
    // fields hold them.
    void SetNumber(int index, long value);

    // By name or dispatch id, as text ("%d" for numbers); false for an
    // unknown property or a value that is not a number of the property's type.
    bool Get(std::string_view name, CString& value) const;
    bool Get(long dispid, CString& value) const;
    bool Set(std::string_view name, const CString& value);
    bool Set(long dispid, const CString& value);

    bool IsModified() const { return m_modified; }
    void SetModified(bool modified) { m_modified = modified; }

    // Typed accessors, one pair per property.
#define QIV_PROP_Text(name)                                                    \
    const CString& Get##name() const { return m_text[qivprop::k##name]; }      \
    void Set##name(const CString& v) { SetText(qivprop::k##name, v); }
#define QIV_PROP_Short(name)                                                               \
    short Get##name() const { return static_cast<short>(m_num[qivprop::k##name]); }        \
    void Set##name(short v) { SetNumber(qivprop::k##name, v); }
#define QIV_PROP_Long(name)                                                    \
    long Get##name() const { return m_num[qivprop::k##name]; }                 \
    void Set##name(long v) { SetNumber(qivprop::k##name, v); }
#define QIV_PROP_Bool(name)                                                                \
    BOOL Get##name() const { return static_cast<BOOL>(m_num[qivprop::k##name]); }          \
    void Set##name(BOOL v) { SetNumber(qivprop::k##name, v); }
#define QIV_PROP(id, name, bag, type, def, block) QIV_PROP_##type(name)
#include "qivctrlprops.def"
#undef QIV_PROP
#undef QIV_PROP_Text
#undef QIV_PROP_Short
#undef QIV_PROP_Long
#undef QIV_PROP_Bool

private:
    bool SetAt(int index, const CString& value);
    void GetAt(int index, CString& value) const;

    std::vector<CString> m_text;  // Text properties; empty for the others
    std::vector<long> m_num;      // the others; 0 for Text properties
    bool m_modified = false;
};
