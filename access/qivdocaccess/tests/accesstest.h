// Helpers of the access library's tests: Shift-JIS texts from UTF-8, and a
// small form built through the form model's calls and saved by its saver.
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

// Fills the manager of each loaded form in memory; installed as the loader
// for the fixture's lifetime. Only for states a saved form cannot hold (an
// older format level, a repeat without a limit): the saver writes the
// current level and the reader gives a repeat without a limit its count.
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

// A form the builder fills through the manager's own calls, written by the
// form model's saver into the private temporary folder, with a print script
// beside it holding the given input-field lines. The access object reads it
// back through the form reader like any stored form.
class SavedForm {
public:
    using Builder = std::function<void(CPDocData&)>;
    explicit SavedForm(Builder builder, const std::string& dataFormat = "", const char* base = "savedform");

    const std::string& Path() const { return m_path; }
    bool Saved() const { return m_saved; }

private:
    std::string m_path;
    bool m_saved = false;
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
