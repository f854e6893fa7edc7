// The control's twelve property pages. Every page binds its controls to
// properties by name: when it opens each control shows its property's value,
// and when the frame applies it the values go back by name. The bindings
// are one table (template, control, kind, property); the pages add their
// enabling rules and choice buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plat/propsheet.h"
#include "qivctrlprops.h"

enum class BindKind { Text, Number, Check, List, Radio };

struct PageBinding {
    UINT page;         // the page's template
    int id;            // the control (the first radio of a group)
    BindKind kind;
    const char* prop;  // the property's name
    int maxChars;      // 0: no limit
};

struct PageClass {
    const char* name;
    UINT templateId;
    UINT captionId;  // string id of the caption
    const char* classId;
};

// The twelve page classes in their table order.
const std::vector<PageClass>& PageClasses();
// The type name a page's class is registered under.
CString PageTypeName(const PageClass& page);

class CLumadrivePropBase : public CPropertyPage {
public:
    CLumadrivePropBase(UINT templateId, UINT captionId, CQivCtrlProps* props);
    const std::vector<const PageBinding*>& Bindings() const { return m_bindings; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The page's enabling rules, on the members just taken from the controls.
    virtual void ApplyRules() {}
    // A choice button of the page; true when handled.
    virtual bool OnChoice(int id)
    {
        (void)id;
        return false;
    }
    void Enable(int id, bool on);
    int Value(const char* prop) const;
    void SetField(const char* prop, const CString& text);
    // Script, file and folder choices shared by the general pages.
    void ChooseScript(const char* folderProp, const char* scriptProp);
    void ChooseDataFile(const char* prop);
    void ChooseFolder(const char* prop, const char* title, const char* label);

    CQivCtrlProps* m_props;
    std::vector<const PageBinding*> m_bindings;
    std::vector<CString> m_text;  // text and number fields
    std::vector<int> m_value;     // check boxes, lists and radio groups
};

#define QIV_PROPPAGE(cls)                                                                \
    class cls : public CLumadrivePropBase {                                              \
    public:                                                                              \
        explicit cls(CQivCtrlProps* props);                                              \
                                                                                         \
    protected:                                                                           \
        void ApplyRules() override;                                                      \
        bool OnChoice(int id) override;                                                  \
        void DoDataExchange(CDataExchange* pDX) override;                                \
    };
QIV_PROPPAGE(CLumadrivePropPage)
QIV_PROPPAGE(CLumadrivePropElec)
QIV_PROPPAGE(CLumadrivePropEnv)
QIV_PROPPAGE(CLumadrivePropFax)
QIV_PROPPAGE(CLumadrivePropPage1)
QIV_PROPPAGE(CLumadrivePropPage2)
QIV_PROPPAGE(CLumadrivePropPdfEmail)
QIV_PROPPAGE(CLumadrivePropPdfFile)
QIV_PROPPAGE(CLumadrivePropPdfNotes)
QIV_PROPPAGE(CLumadrivePropPdfCrewl)
QIV_PROPPAGE(CLumadrivePropPrt)
QIV_PROPPAGE(CLumadrivePropPrtAtr)
#undef QIV_PROPPAGE

// A page by its class id (braces included, any case); null for none.
std::unique_ptr<CLumadrivePropBase> CreatePropPage(std::string_view classId, CQivCtrlProps* props);

// The host's property frame: the control's four pages (general, attributes,
// print, database) over the properties. The sheet's DoModal result.
INT_PTR ShowPropertyFrame(CQivCtrlProps& props, CWnd* owner);
