// The property sheets of items and overlay objects replaced for the form
// document's tests: a test gives the edit a sheet makes of the data and the
// answer it ends with; the scope installs the doubles and removes them.
#pragma once

#include <functional>
#include <memory>

#include "itemsheet.h"
#include "medgroup.h"
#include "ovditem.h"
#include "plat/msgseam.h"
#include "propertydata.h"
#include "propertydataovd.h"

namespace doctest {

inline std::function<int(CPropertyData&)>& SheetEdit() {
    static std::function<int(CPropertyData&)> edit;
    return edit;
}

inline std::function<int(CPropertyDataOvd&)>& OvdEdit() {
    static std::function<int(CPropertyDataOvd&)> edit;
    return edit;
}

// Without an edit the sheet is cancelled.
class FakeSheet : public qivitems::ItemSheet {
public:
    int SetPropertyData(CPropertyData* data, CObject*) override {
        m_data = data;
        return 1;
    }
    int DoModal() override { return SheetEdit() ? SheetEdit()(*m_data) : IDCANCEL; }
    CPropertyData* m_data = nullptr;
};

inline int RunFakeOvdSheet(CPropertyDataOvd* data, CObject*) {
    return OvdEdit() ? OvdEdit()(*data) : IDCANCEL;
}

struct SheetScope {
    SheetScope() {
        plat::msgseam::Clear();
        previous = qivitems::SetItemSheetFactory(
            [](const char*, CWnd*, UINT) { return std::make_unique<FakeSheet>(); });
        qivitems::SetOvdSheetRunner(&RunFakeOvdSheet);
    }
    ~SheetScope() {
        qivitems::SetItemSheetFactory(previous);
        qivitems::SetOvdSheetRunner(nullptr);
        CMedGroup::SetSheetRunner(nullptr);
        SheetEdit() = nullptr;
        OvdEdit() = nullptr;
        plat::msgseam::ClearDialogScripts();
        plat::msgseam::Clear();
    }
    SheetScope(const SheetScope&) = delete;
    SheetScope& operator=(const SheetScope&) = delete;
    qivitems::ItemSheetFactory previous;
};

}  // namespace doctest
