// The document properties of a form: defaults, accessors and the copy kept
// for undo.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mngsub.h"

namespace {

// One property: how to set it to a value unlike its default, and how to read
// it as text so that a table can compare every kind of field.
struct Field {
    const char* name;
    std::string byDefault;
    std::function<void(CMngSub&)> set;
    std::string afterSet;
    std::function<std::string(CMngSub&)> get;
};

std::string Text(const CString& s) { return std::string(static_cast<const char*>(s)); }
std::string Num(int n) { return std::to_string(n); }

// Every field that CopyUndoMed carries, in the order of the form's properties.
std::vector<Field> UndoFields() {
    return {
        {"DefName", "", [](CMngSub& s) { s.SetDefName("FORM01"); }, "FORM01",
         [](CMngSub& s) { return Text(s.GetDefName()); }},
        {"Title", "", [](CMngSub& s) { s.SetTitle("Invoice"); }, "Invoice",
         [](CMngSub& s) { return Text(s.GetTitle()); }},
        {"Comment", "", [](CMngSub& s) { s.SetComment("note"); }, "note",
         [](CMngSub& s) { return Text(s.GetComment()); }},
        {"MediaDir", "", [](CMngSub& s) { s.SetMediaDir("/srv/media"); }, "/srv/media",
         [](CMngSub& s) { return Text(s.GetMediaDir()); }},
        {"Accent", "1", [](CMngSub& s) { s.SetAccent(0); }, "0",
         [](CMngSub& s) { return Num(s.GetAccent()); }},
        {"AccentFontColor", "0", [](CMngSub& s) { s.SetAccentFontColor(255); }, "255",
         [](CMngSub& s) { return Num(s.GetAccentFontColor()); }},
        {"AccentBackColor", "0", [](CMngSub& s) { s.SetAccentBackColor(31); }, "31",
         [](CMngSub& s) { return Num(s.GetAccentBackColor()); }},
        {"DataOpenSave", "0", [](CMngSub& s) { s.SetDataOpenSave(-7); }, "-7",
         [](CMngSub& s) { return Num(s.GetDataOpenSave()); }},
        {"TransData", "0", [](CMngSub& s) { s.SetTransData(2); }, "2",
         [](CMngSub& s) { return Num(s.GetTransData()); }},
        {"PopupZoom", "1", [](CMngSub& s) { s.SetPopupZoom(0); }, "0",
         [](CMngSub& s) { return Num(s.GetPopupZoom()); }},
        {"BarChkBarcode", "0", [](CMngSub& s) { s.SetBarChkBarcode(1); }, "1",
         [](CMngSub& s) { return Num(s.GetBarChkBarcode()); }},
        {"BarCharGap", "0", [](CMngSub& s) { s.SetBarCharGap(12); }, "12",
         [](CMngSub& s) { return Num(s.GetBarCharGap()); }},
        {"BarElementProportion", "", [](CMngSub& s) { s.SetBarElementProportion("1:3"); }, "1:3",
         [](CMngSub& s) { return Text(s.GetBarElementProportion()); }},
        {"BarQuietZone", "0", [](CMngSub& s) { s.SetBarQuietZone(1); }, "1",
         [](CMngSub& s) { return Num(s.GetBarQuietZone()); }},
        {"BarDrawQuietZone", "0", [](CMngSub& s) { s.SetBarDrawQuietZone(1); }, "1",
         [](CMngSub& s) { return Num(s.GetBarDrawQuietZone()); }},
        {"BarFuncCharFnc1", "", [](CMngSub& s) { s.SetBarFuncCharFnc1("~1"); }, "~1",
         [](CMngSub& s) { return Text(s.GetBarFuncCharFnc1()); }},
        {"PrtOvd", "1", [](CMngSub& s) { s.SetPrtOvd(0); }, "0",
         [](CMngSub& s) { return Num(s.GetPrtOvd()); }},
        {"PaperColor", "0", [](CMngSub& s) { s.SetPaperColor(0xFFFFFF); }, "16777215",
         [](CMngSub& s) { return Num(s.GetPaperColor()); }},
        {"AllBackColorFlag", "0", [](CMngSub& s) { s.SetAllBackColorFlag(1); }, "1",
         [](CMngSub& s) { return Num(s.GetAllBackColorFlag()); }},
    };
}

}  // namespace

// A new object: highlighting, pop-up zoom and overlay printing on, every
// other number 0, every text and the tag list empty. Each setter reaches its
// own field and no other.
TEST(MngSub, DefaultsAndAccessors) {
    const auto fields = UndoFields();
    CMngSub fresh;
    for (const auto& f : fields) EXPECT_EQ(f.byDefault, f.get(fresh)) << f.name;
    EXPECT_TRUE(fresh.GetReserveTag().IsEmpty());
    EXPECT_TRUE(fresh.GetDRootName().IsEmpty());

    for (const auto& f : fields) {
        CMngSub one;
        f.set(one);
        for (const auto& other : fields)
            EXPECT_EQ(&other == &f ? other.afterSet : other.byDefault, other.get(one))
                << f.name << " / " << other.name;
    }
    CMngSub root;
    root.SetDRootName("root");
    EXPECT_EQ("root", Text(root.GetDRootName()));
}

// The undo copy carries every property but the reserved tags and the data
// root name, which an undo of the properties leaves as they are.
TEST(MngSub, CopyUndoMedLeavesTagsAndRootName) {
    const auto fields = UndoFields();
    CMngSub source;
    for (const auto& f : fields) f.set(source);
    source.GetReserveTag().AddTail("SRC");
    source.SetDRootName("srcroot");

    CMngSub target;
    target.GetReserveTag().AddTail("KEEP1");
    target.GetReserveTag().AddTail("KEEP2");
    target.SetDRootName("keeproot");
    target.CopyUndoMed(&source);
    for (const auto& f : fields) EXPECT_EQ(f.afterSet, f.get(target)) << f.name;
    ASSERT_EQ(2, target.GetReserveTag().GetCount());
    EXPECT_EQ("KEEP1", Text(target.GetReserveTag().GetHead()));
    EXPECT_EQ("KEEP2", Text(target.GetReserveTag().GetTail()));
    EXPECT_EQ("keeproot", Text(target.GetDRootName()));

    // From itself: nothing changes.
    target.CopyUndoMed(&target);
    for (const auto& f : fields) EXPECT_EQ(f.afterSet, f.get(target)) << f.name;
    EXPECT_EQ(2, target.GetReserveTag().GetCount());
}
