// Stand-ins of the item library's property sheets for the managers' dialog
// tests, installed where the real sheets will be: the item sheet through
// the sheet factory, the overlay sheet through its runner. Each plays the
// user: it keeps what it was handed, makes the scripted edits on the data
// and answers as scripted.
#pragma once

#include <functional>
#include <memory>

#include "itemsheet.h"
#include "ovditem.h"
#include "propertydata.h"
#include "propertydataovd.h"

namespace sheettest {

struct ItemSheetScript {
    int setDataResult = 1;
    int answer = IDOK;
    std::function<void(CPropertyData&)> edit;  // what the user changes before the answer
    // What the sheet saw.
    int built = 0;
    int runs = 0;
    CPropertyData* data = nullptr;
};

class FakeItemSheet : public qivitems::ItemSheet {
public:
    explicit FakeItemSheet(ItemSheetScript& script) : m_script(script) {}
    int SetPropertyData(CPropertyData* data, CObject*) override {
        m_script.data = data;
        return m_script.setDataResult;
    }
    int DoModal() override {
        ++m_script.runs;
        if (m_script.edit && m_script.data != nullptr) m_script.edit(*m_script.data);
        return m_script.answer;
    }

private:
    ItemSheetScript& m_script;
};

// The item sheet for the life of the object.
class ItemSheetScope {
public:
    explicit ItemSheetScope(ItemSheetScript& script) {
        m_previous = qivitems::SetItemSheetFactory([&script](const char*, CWnd*, UINT) {
            ++script.built;
            return std::unique_ptr<qivitems::ItemSheet>(new FakeItemSheet(script));
        });
    }
    ~ItemSheetScope() { qivitems::SetItemSheetFactory(m_previous); }
    ItemSheetScope(const ItemSheetScope&) = delete;
    ItemSheetScope& operator=(const ItemSheetScope&) = delete;

private:
    qivitems::ItemSheetFactory m_previous;
};

struct OvdSheetScript {
    int answer = IDOK;
    std::function<void(CPropertyDataOvd&)> edit;
    // What the sheet saw, copied when it ran.
    int runs = 0;
    int mode = 0;
    int maxColor = 0;
    int chkULine = 0;
    int floating = 0;
    unsigned char ovdType = 0xFF;
    COLORREF* colors = nullptr;
    unsigned short styleCount = 0;
    unsigned short style[OVD_STYLE_MAX] = {};
    unsigned short styleLeng[4] = {};
};

// The overlay sheet for the life of the object (the runner is a plain
// function, so one script is current at a time).
class OvdSheetScope {
public:
    explicit OvdSheetScope(OvdSheetScript& script) {
        s_script = &script;
        qivitems::SetOvdSheetRunner(&Run);
    }
    ~OvdSheetScope() {
        qivitems::SetOvdSheetRunner(nullptr);
        s_script = nullptr;
    }
    OvdSheetScope(const OvdSheetScope&) = delete;
    OvdSheetScope& operator=(const OvdSheetScope&) = delete;

private:
    static int Run(CPropertyDataOvd* data, CObject*) {
        OvdSheetScript& s = *s_script;
        ++s.runs;
        s.mode = data->GetMode();
        s.maxColor = data->GetMaxColor();
        s.chkULine = data->IsChkULine();
        s.floating = data->GetFloat();
        s.ovdType = data->GetOvdType();
        s.colors = data->GetColortbl();
        s.styleCount = data->GetStyleCount();
        data->CItemBorder::GetStyle(s.style, OVD_STYLE_MAX);
        data->GetStyleLeng(&s.styleLeng[0], &s.styleLeng[1], &s.styleLeng[2], &s.styleLeng[3]);
        if (s.edit) s.edit(*data);
        return s.answer;
    }
    static inline OvdSheetScript* s_script = nullptr;
};

}  // namespace sheettest
