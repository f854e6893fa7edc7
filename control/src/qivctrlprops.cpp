// The property table and the store of the control's property values.
#include "qivctrlprops.h"

#include <strings.h>

#include <charconv>
#include <climits>

namespace {

// Builds one static table of property definitions from the .def list and keeps a control's values
// in two vectors indexed by table position. Lookups by name or dispatch id scan the table, turn
// the entry found into its index and hand that to SetAt or GetAt, which convert between text and
// the stored form by the entry's type. Text lives in m_text and numbers in m_num; both span the
// whole table, so one index serves either. The setters raise m_modified, while a reset to defaults
// leaves it as it is.
#define QIV_TEXTDEF_Text(def) def
#define QIV_TEXTDEF_Short(def) nullptr
#define QIV_TEXTDEF_Long(def) nullptr
#define QIV_TEXTDEF_Bool(def) nullptr
#define QIV_NUMDEF_Text(def) 0
#define QIV_NUMDEF_Short(def) def
#define QIV_NUMDEF_Long(def) def
#define QIV_NUMDEF_Bool(def) def

// The type name is pasted onto QIV_TEXTDEF_ and QIV_NUMDEF_ to choose the column that gets the
// default: a Short row has a null textDefault and its number, a Text row its string and 0.
const QivPropDef kTable[] = {
#define QIV_PROP(id, name, bag, type, def, block)                                       \
    {id, #name, bag, QivPropType::type, QIV_TEXTDEF_##type(def), QIV_NUMDEF_##type(def), \
     QivPropBlock::block},
#include "qivctrlprops.def"
#undef QIV_PROP
};
// The value vectors and ResetToDefaults run to kCount, so a row added without raising the count
// must not build.
static_assert(sizeof kTable / sizeof kTable[0] == qivprop::kCount);

bool EqualNoCase(std::string_view a, const char* b)
{
    std::string_view bv(b);
    // Comparing the sizes first keeps strncasecmp inside the view, which need not be
    // zero-terminated, and stops a mere prefix from matching.
    return a.size() == bv.size() && strncasecmp(a.data(), b, a.size()) == 0;
}

// A whole decimal number within [lo, hi].
bool ParseNumber(std::string_view text, long lo, long hi, long& out)
{
    long v = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // Empty text sets ec, and "12a" leaves ptr short of the end; either way out keeps its old
    // value.
    if (ec != std::errc() || ptr != end || v < lo || v > hi)
        return false;
    out = v;
    return true;
}

} // namespace

namespace qivprop {

const QivPropDef* Table() { return kTable; }

const QivPropDef* Find(std::string_view name)
{
    for (const QivPropDef& d : kTable)
        if (EqualNoCase(name, d.name))
            return &d;
    return nullptr;
}

const QivPropDef* Find(long dispid)
{
    for (const QivPropDef& d : kTable)
        if (d.dispid == dispid)
            return &d;
    return nullptr;
}

// Valid only for an entry of kTable, so callers rule out null first.
int IndexOf(const QivPropDef* def) { return static_cast<int>(def - kTable); }

bool IsPassword(int index)
{
    return index == kDBPassword || index == kCrewlanePassword || index == kPdfPwd ||
           index == kPdfSecupwd;
}

} // namespace qivprop

CQivCtrlProps::CQivCtrlProps() : m_text(qivprop::kCount), m_num(qivprop::kCount, 0)
{
    ResetToDefaults();
}

void CQivCtrlProps::ResetToDefaults()
{
    for (int i = 0; i < qivprop::kCount; ++i)
        ResetToDefault(i);
}

void CQivCtrlProps::ResetToDefault(int index)
{
    const QivPropDef& d = kTable[index];
    if (d.type == QivPropType::Text)
        m_text[index] = d.textDefault;
    else
        m_num[index] = d.numDefault;
}

void CQivCtrlProps::SetText(int index, const CString& value)
{
    m_text[index] = value;
    m_modified = true;
}

void CQivCtrlProps::SetNumber(int index, long value)
{
    switch (kTable[index].type) {
    case QivPropType::Short:
        // Keeps the low 16 bits as a signed number: 40000 becomes -25536. SetAt refuses such text
        // before it gets here.
        value = static_cast<short>(value & 0xFFFF);
        break;
    case QivPropType::Bool:
        value = value != 0 ? 1 : 0;
        break;
    case QivPropType::Long:
        // Where long has 64 bits, this cuts it to 32: 4294967295 becomes -1.
        value = static_cast<int32_t>(value & 0xFFFFFFFF);
        break;
    case QivPropType::Text:
        // A number for a text property is dropped without raising m_modified.
        return;
    }
    m_num[index] = value;
    m_modified = true;
}

bool CQivCtrlProps::SetAt(int index, const CString& value)
{
    std::string_view v(value.str());
    long n = 0;
    switch (kTable[index].type) {
    case QivPropType::Text:
        SetText(index, value);
        return true;
    case QivPropType::Short:
        if (!ParseNumber(v, SHRT_MIN, SHRT_MAX, n))
            return false;
        break;
    case QivPropType::Long:
        if (!ParseNumber(v, INT32_MIN, INT32_MAX, n))
            return false;
        break;
    case QivPropType::Bool:
        // The words match in any case; other text must be a number, which SetNumber folds to 0 or
        // 1, so "-1" is stored as 1.
        if (EqualNoCase(v, "true"))
            n = 1;
        else if (EqualNoCase(v, "false"))
            n = 0;
        else if (!ParseNumber(v, INT32_MIN, INT32_MAX, n))
            return false;
        break;
    }
    SetNumber(index, n);
    return true;
}

void CQivCtrlProps::GetAt(int index, CString& value) const
{
    // A Bool reads back as "1" or "0", even if it was set as "true".
    if (kTable[index].type == QivPropType::Text)
        value = m_text[index];
    else
        value = std::to_string(m_num[index]).c_str();
}

bool CQivCtrlProps::Get(std::string_view name, CString& value) const
{
    const QivPropDef* d = qivprop::Find(name);
    if (d == nullptr)
        return false;
    GetAt(qivprop::IndexOf(d), value);
    return true;
}

bool CQivCtrlProps::Get(long dispid, CString& value) const
{
    const QivPropDef* d = qivprop::Find(dispid);
    if (d == nullptr)
        return false;
    GetAt(qivprop::IndexOf(d), value);
    return true;
}

bool CQivCtrlProps::Set(std::string_view name, const CString& value)
{
    const QivPropDef* d = qivprop::Find(name);
    // An unknown name and a refused value both give false; the null test has to come before
    // IndexOf.
    return d != nullptr && SetAt(qivprop::IndexOf(d), value);
}

bool CQivCtrlProps::Set(long dispid, const CString& value)
{
    const QivPropDef* d = qivprop::Find(dispid);
    return d != nullptr && SetAt(qivprop::IndexOf(d), value);
}
