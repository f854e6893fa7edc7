// Helpers of the access library's tests: Shift-JIS texts from UTF-8, and a
// small form built in memory behind the form loader's seam.
#pragma once

#include <functional>
#include <string>

#include "baseinfo.h"
#include "managemeditm.h"
#include "pdocac.h"
#include "plat/sjis.h"

namespace accesstest {

inline CString J(const char* utf8) { return CString(plat::sjis::FromUtf8Lossy(utf8).c_str()); }
inline std::string U(const CString& sjis) { return plat::sjis::ToUtf8Lossy(static_cast<const char*>(sjis)); }

// Fills the manager of each loaded form; installed as the loader for the
// fixture's lifetime. The form's path lies in the private temporary folder,
// with a print script beside it holding the given input-field lines.
class MemoryForm {
public:
    using Builder = std::function<void(CPDocData&)>;
    explicit MemoryForm(Builder builder, const std::string& dataFormat = "");
    ~MemoryForm();
    MemoryForm(const MemoryForm&) = delete;
    MemoryForm& operator=(const MemoryForm&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Adds an item made by the manager to the form, in the partition given.
CMedItem* AddItem(CManageMedItm& mng, int kind, int recType, CMedGroup* group, const char* name, int x = 100,
                  int y = 100, int w = 400, int h = 120);
CMedGroup* AddGroup(CManageMedItm& mng, const char* name, unsigned height);

// The value of one attribute at the current position: the result and text
// (value starts as "unset").
struct Value {
    int result;
    std::string text;
};
Value Get(CPDocAc& access, CBaseInfo& catalogue, const char* utf8Name);

}  // namespace accesstest
