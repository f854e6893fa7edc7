#include "savedforms.h"

#include <filesystem>

#include "grid.h"
#include "managemeditm.h"
#include "medbarcode.h"
#include "medconst.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "plat/kernel.h"

namespace savedforms {

namespace {

constexpr int kTextHeight = 120;

// Builds a form through the manager's calls, one item after another in the
// order of the page record. Positions are in the internal unit.
class Builder {
public:
    Builder(int formatType, bool prefix, int height) : m_mng(std::make_unique<CManageMedItm>()) {
        m_mng->SetFormatType(formatType);
        m_mng->SetDspMessageFlag(0);
        tagmedConst* c = m_mng->GetMedConst();
        const uint8_t flags = c->Byte(MEDCONST_FLAG28);
        c->SetByte(MEDCONST_FLAG28, static_cast<uint8_t>(prefix ? flags & ~MEDC28_PACKED : flags | MEDC28_PACKED));
        c->SetWord(MEDCONST_LINEPITCH, kPitch);
        c->SetWord(MEDCONST_MEDWIDTH, 5760);
        c->SetWord(MEDCONST_MEDHEIGHT, static_cast<uint16_t>(height));
    }

    // A partition at the end of the list; relative unless `fixedAt` is given.
    CMedGroup* Partition(const char* name, unsigned height, int fixedAt = -1) {
        CMedGroup* group = m_mng->CreateGroup();
        group->SetName(name);
        group->SetHeight(height);
        // No lines before or after unless a form asks for them.
        group->SetAfterPrint(0);
        if (fixedAt >= 0) {
            group->SetKind(0);
            group->SetPosInPage(static_cast<unsigned short>(fixedAt));
        }
        m_mng->InsertMedGroupAfter(group, nullptr, 1);
        return group;
    }

    CMedItem* Item(int kind, CMedGroup* group, const char* name, int y, int length, CMedItemRec* record = nullptr) {
        CMedItem* item = m_mng->CreateItem(kind, kind == MEDKIND_REC ? RECTYPE_GROUP : 0, 0);
        item->SetItemName(name);
        CPoint pos(200 + 1200 * (m_count++ % 4), y);
        CSize frame(1000, kTextHeight);
        item->SetItmPos(pos);
        item->SetItmFrame(frame);
        if (auto* text = dynamic_cast<CMedItemText*>(item)) text->SetColortbl(m_mng->GetMedColorHead());
        if (length > 0) item->SetLength(static_cast<short>(length));
        if (record) {
            item->SetParent(record);
            item->SetLevel(2);
        }
        m_mng->AddMedItem(item, group, m_last);
        m_last = item;
        return item;
    }

    // A record group repeated `count` times down the page, `pitch` apart.
    CMedItemRec* Record(const char* name, int count, int pitch, bool body) {
        auto* rec = static_cast<CMedItemRec*>(Item(MEDKIND_REC, nullptr, name, 0, 0));
        rec->SetRepflag(1);
        rec->SetRepcnt(static_cast<WORD>(count));
        rec->SetRepdir(0);
        rec->SetRepw(0);
        rec->SetReph(static_cast<WORD>(pitch));
        rec->SetBody(body ? 1 : 0);
        return rec;
    }

    // A further placement of `source` at `y` in `group`, made as the
    // designer's share command makes one: the source becomes the share
    // origin, the copy (everything but the origin flag) follows it in the
    // item list and shares its record area.
    CMedItem* Share(CMedItem* source, CMedGroup* group, int y) {
        if (!m_mng->EnableShare(source)) return nullptr;
        source->SetShareItem(1);
        source->SetShareOrg(1);
        CMedItem* copy = m_mng->CreateCopyItem(source, ITEMCOPY_KEEP_SHAREORG);
        if (!copy) return nullptr;
        CPoint pos(source->GetItmPos().x + 50, y);
        copy->SetItmPos(pos);
        group->AddItem(copy, 0);
        m_mng->InsertMedItemListAfter(copy, source, 0);
        m_last = copy;
        return copy;
    }

    std::unique_ptr<CManageMedItm> Done() {
        m_mng->GetMedConstMng()->InitPosMng();
        return std::move(m_mng);
    }

private:
    std::unique_ptr<CManageMedItm> m_mng;
    CMedItem* m_last = nullptr;
    int m_count = 0;
};

}  // namespace

std::unique_ptr<CManageMedItm> BuildCard() {
    Builder f(1, false, 2400);
    CMedGroup* g = f.Partition("CARD", 2400);
    // Postal codes stand in a partition of their own, which the loader
    // keeps apart from the form's list partitions.
    CMedGroup* zip = f.Partition("ZIPS", 600);
    f.Item(MEDKIND_ANK, g, "NAME", 200, 12);
    f.Item(MEDKIND_NUM, g, "CODE", 200, 6);
    static_cast<CMedItemNum*>(f.Item(MEDKIND_NUM, g, "PRICE", 200, 9))->SetUnder0(2);
    f.Item(MEDKIND_NUM, g, "PG", 600, 4);
    static_cast<CMedItemNum*>(f.Item(MEDKIND_NUM, g, "DAY", 600, 8))->SetEdatr(0x0004);
    f.Item(MEDKIND_SP26, zip, "ZIP", 100, 7);
    // A bar code of a kind that takes an add-on; its two digits are a
    // record of their own.
    auto* jan = static_cast<CMedItemBar*>(f.Item(MEDKIND_BAR, g, "JAN", 1200, 13));
    jan->SetBc(7);
    jan->CheckAddon();
    CMedItemRec* addon = f.Record("JANADD", 1, 0, false);
    addon->SetRepflag(0);
    addon->SetAddon(1);
    jan->SetAddonItem(addon);
    f.Item(MEDKIND_NUM, g, "ADDON", 1200, 2, addon);
    return f.Done();
}

std::unique_ptr<CManageMedItm> BuildColumn() {
    Builder f(2, true, 2400);
    CMedGroup* g = f.Partition("SLIP", 2400);
    f.Item(MEDKIND_ANK, g, "TITLE", 200, 10);
    f.Item(MEDKIND_MEDIA, g, "LOGO", 200, 12);
    CMedItemRec* line = f.Record("LINE", 4, 240, true);
    f.Item(MEDKIND_ANK, g, "DNAME", 600, 8, line);
    f.Item(MEDKIND_NUM, g, "DQTY", 600, 5, line);
    f.Item(MEDKIND_NUM, g, "PG", 2000, 4);
    return f.Done();
}

std::unique_ptr<CManageMedItm> BuildLabel() {
    Builder f(4, false, 2400);
    CMedGroup* g = f.Partition("SEALS", 2400);
    CMedGroup* zip = f.Partition("ZIPS", 600);
    CMedItemRec* seal = f.Record("SEAL", 3, 600, true);
    f.Item(MEDKIND_ANK, g, "LNAME", 100, 10, seal);
    f.Item(MEDKIND_SP26, zip, "LZIP", 300, 7, seal);
    return f.Done();
}

std::unique_ptr<CManageMedItm> BuildSummary() {
    Builder f(5, false, 30 * kPitch);
    CMedGroup* ph = f.Partition("PH", 2 * kPitch);
    CMedGroup* ch1 = f.Partition("CH1", kPitch);
    CMedGroup* ch2 = f.Partition("CH2", kPitch);
    CMedGroup* de = f.Partition("DE", kPitch);
    CMedGroup* cf2 = f.Partition("CF2", kPitch);
    CMedGroup* cf1 = f.Partition("CF1", kPitch);
    CMedGroup* pf = f.Partition("PF", kPitch, 29 * kPitch);
    // Each relative partition goes on the line below the one before it;
    // a branch's foot leaves one line after it.
    for (CMedGroup* g : {ch1, ch2, de, cf2, cf1}) g->SetBeforPrint(1);
    cf1->SetAfterPrint(1);
    f.Item(MEDKIND_ANK, ph, "PTITLE", 0, 10);
    f.Item(MEDKIND_ANK, ch1, "BRANCH", 0, 6);
    f.Item(MEDKIND_ANK, ch2, "DEPT", 0, 6);
    // A name repeated in consecutive details shows once, then "--".
    auto* name = static_cast<CMedItemText*>(f.Item(MEDKIND_ANK, de, "NAME", 0, 8));
    name->SetPrintGrp(1);
    name->SetPrintGrpStr("--");
    f.Item(MEDKIND_NUM, de, "AMT", 0, 6);
    f.Item(MEDKIND_NUM, cf2, "DEPTSUM", 0, 8);
    f.Item(MEDKIND_NUM, cf1, "BRSUM", 0, 8);
    f.Item(MEDKIND_NUM, pf, "PAGESUM", 0, 8);
    return f.Done();
}

std::unique_ptr<CManageMedItm> BuildShared() {
    Builder f(5, false, 30 * kPitch);
    CMedGroup* rh = f.Partition("RH", 2 * kPitch);
    CMedGroup* de = f.Partition("DE", kPitch);
    de->SetBeforPrint(1);
    f.Item(MEDKIND_ANK, rh, "TITLE", 0, 10);
    CMedItem* cust = f.Item(MEDKIND_ANK, de, "CUST", 0, 8);
    if (!f.Share(cust, rh, kPitch)) return nullptr;
    f.Item(MEDKIND_NUM, de, "AMT", 0, 6);
    return f.Done();
}

std::string Save(CManageMedItm& form, const std::string& folder, const std::string& name) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::string path = plat::FromNativePath(folder + "/" + name + ".pmd");
    CGrid grid;
    CString outName;
    form.SetDspMessageFlag(0);
    if (form.SaveFile(path.c_str(), grid, 0, outName, 0) != 1) return {};
    return path;
}

}  // namespace savedforms
