/*
 * Builds forms in code for the access tests and reads single attributes back from them. A
 * MemoryForm keeps its builder in g_builder and installs BuildForm as the loader of CPDocData, so
 * a load runs the builder and ignores the path. A SavedForm runs its builder at once and saves the
 * result through SaveFile.
 */
#include "accesstest.h"

#include <fstream>

#include "medtext.h"
#include "plat/kernel.h"

namespace accesstest {

namespace {
MemoryForm::Builder g_builder;

int BuildForm(CPDocData& data, const char*) {
    if (!g_builder)
        return 0;
    g_builder(data);
    return 1;
}
}  // namespace

MemoryForm::MemoryForm(Builder builder, const std::string& dataFormat) {
    g_builder = std::move(builder);
    CPDocData::SetLoader(BuildForm);
    std::string folder = plat::PrivateTempFolder();
    m_path = folder + "/memform.pmd";
    std::ofstream(folder + "/memform.qiv") << "[DATA FORMAT]\n" << dataFormat;
    std::ofstream(m_path) << "in memory";
}

// The loader and g_builder are shared by all MemoryForm objects, so destroying one also ends
// loading for any other still alive. Keep one at a time.
MemoryForm::~MemoryForm() {
    CPDocData::SetLoader(nullptr);
    g_builder = nullptr;
}

SavedForm::SavedForm(Builder builder, const std::string& dataFormat, const char* base) {
    const std::string folder = plat::PrivateTempFolder();
    m_path = folder + "/" + base + ".pmd";
    std::ofstream(folder + "/" + base + ".qiv") << "[DATA FORMAT]\n" << dataFormat;
    CPDocData data;
    data.m_mng.SetDspMessageFlag(0);
    if (builder)
        builder(data);
    data.m_mng.GetMedConstMng()->InitPosMng();
    CString outName;
    m_saved = data.m_mng.SaveFile(m_path.c_str(), data.m_grid, 0, outName, 1) == 1;
}

CMedGroup* AddGroup(CManageMedItm& mng, const char* name, unsigned height) {
    CMedGroup* group = mng.CreateGroup();
    group->SetName(name);
    group->SetHeight(height);
    mng.InsertMedGroupAfter(group, nullptr, 1);
    return group;
}

CMedItem* AddItem(CManageMedItm& mng, int kind, int recType, CMedGroup* group, const char* name, int x, int y,
                  int w, int h) {
    CMedItem* item = mng.CreateItem(kind, recType, 0);
    item->SetItemName(J(name));
    CPoint pos(x, y);
    CSize frame(w, h);
    item->SetItmPos(pos);
    item->SetItmFrame(frame);
    if (auto* text = dynamic_cast<CMedItemText*>(item))
        text->SetColortbl(mng.GetMedColorHead());
    CMedItem* last = mng.GetItemList().IsEmpty() ? nullptr : mng.GetItemList().GetTail();
    mng.AddMedItem(item, group, last);
    return item;
}

Value Get(CPDocAc& access, CBaseInfo& catalogue, const char* utf8Name) {
    // The preset text stays when GetData writes nothing, which lets a test tell that case from an
    // empty value.
    CString value = "unset";
    int result = access.GetData(J(utf8Name), value, &catalogue);
    return {result, U(value)};
}

}  // namespace accesstest
