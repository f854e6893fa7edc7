// A small form for the page layout's tests: partitions described in a table,
// the form constants they are laid out against (page size, line pitch, print
// lines), page blocks, and a CPosMng armed over them. Layout() renders a
// view's display list as one short text per entry, so that a test states a
// whole layout as a table.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "cmnsettings.h"
#include "medconst.h"
#include "posmng.h"

namespace posfix {

// One partition of the fixture form. Heights and positions are in the
// internal unit; pos -1 makes a floating partition.
struct Part {
    const char* name = "";
    int height = 100;
    int pos = -1;
    int partKind = PARTKIND_NONE;
    unsigned before = GRPCTRL_LINES;
    unsigned beforeLines = 0;
    unsigned after = GRPCTRL_LINES;
    unsigned afterLines = 1;
};

// Page 600 wide and 1000 high, line pitch 50, an edit area of 600 × 2000,
// no blocks, format type 0.
class Form {
public:
    explicit Form(std::initializer_list<Part> parts, int formatType = 0) : m_formatType(formatType) {
        constants = tagmedConst{};
        Page(600, 1000, 50);
        SetEditSize(CSize(600, 2000));
        for (const Part& p : parts) Add(p);
    }
    ~Form() {
        for (CMedGroup* g : m_owned) delete g;
    }
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    CMedGroup* Add(const Part& p) {
        auto* g = new CMedGroup;
        g->SetName(p.name);
        g->SetHeight(static_cast<unsigned>(p.height));
        g->SetKind(p.pos < 0 ? 1 : 0);
        g->SetPosInPage(static_cast<unsigned short>(p.pos < 0 ? 0 : p.pos));
        g->SetPartKind(static_cast<unsigned char>(p.partKind));
        g->SetBeforControl(p.before);
        g->SetBeforPrint(p.beforeLines);
        g->SetAfterControl(p.after);
        g->SetAfterPrint(p.afterLines);
        m_owned.push_back(g);
        groups.AddTail(g);
        return g;
    }

    void Page(int width, int height, int pitch) {
        constants.SetWord(MEDCONST_MEDWIDTH, static_cast<uint16_t>(width));
        constants.SetWord(MEDCONST_MEDHEIGHT, static_cast<uint16_t>(height));
        constants.SetWord(MEDCONST_LINEPITCH, static_cast<uint16_t>(pitch));
    }
    // Print lines in use (they matter on format type 5 forms).
    void PrintLines(int start, int ctrlHeadLimit, int detailLimit, int end) {
        constants.SetByte(MEDCONST_FLAG36, constants.Byte(MEDCONST_FLAG36) | MEDC36_CLASSIF);
        constants.SetWord(MEDCONST_PRTSTART, static_cast<uint16_t>(start));
        constants.SetWord(MEDCONST_PRT390, static_cast<uint16_t>(ctrlHeadLimit));
        constants.SetWord(MEDCONST_PRT392, static_cast<uint16_t>(detailLimit));
        constants.SetWord(MEDCONST_PRTEND, static_cast<uint16_t>(end));
    }
    // Blocks starting at the given x positions (the last one reaches the
    // page's right edge).
    void Blocks(std::initializer_list<int> starts) {
        blocks.SetBlock(1);
        blocks.SetSameBlock(0);
        blocks.SetBlockCnt(static_cast<unsigned short>(starts.size()));
        int i = 0;
        for (int s : starts) blocks.SetBlockStart(i++, s);
    }

    // Views for the format type, settings and partitions: what the form item
    // manager does before it shows the partitions.
    int Arm() {
        if (!mng.CreateInfo(m_formatType)) return 0;
        if (!mng.SetDesInfo(&constants, &blocks)) return 0;
        mng.SetGroupList(groups);
        return 1;
    }
    // Arms, then every partition once into the view, in list order.
    void ArmAndShow(BYTE view) {
        Arm();
        for (POSITION pos = groups.GetHeadPosition(); pos != nullptr;)
            mng.ShowGroup(groups.GetNext(pos)->GetName(), 1, 1, view);
    }
    // A display list given by names: "|page" and "|block" are breaks.
    void Show(BYTE view, std::initializer_list<const char*> names) {
        CPosViewInfo* info = mng.GetViewInfo(view);
        for (const char* n : names) {
            const std::string s = n;
            if (s == "|page")
                info->InsertCtrl(POSCTRL_PAGE, nullptr, 1);
            else if (s == "|block")
                info->InsertCtrl(POSCTRL_BLOCK, nullptr, 1);
            else
                info->InsertGroup(n, 1, nullptr, 1);
        }
    }

    CMedGroup* Group(const char* name) {
        for (CMedGroup* g : m_owned)
            if (g->GetName() == name) return g;
        return nullptr;
    }

    // One text per entry: "Name page/block top-bottom" for a placed
    // partition ("*Name" when the layout added it), "Name 0" when it is not
    // placed, "|page p" and "|block p/b" for breaks.
    static std::string Describe(const CPosDispInfo& e) {
        char buf[96];
        const CRect r = e.GetBlockRect();
        if (e.GetKind() == POSCTRL_PAGE) {
            std::snprintf(buf, sizeof buf, "|page %d", e.GetPage());
        } else if (e.GetKind() == POSCTRL_BLOCK) {
            std::snprintf(buf, sizeof buf, "|block %d/%d", e.GetPage(), e.GetBlockNo());
        } else if (e.GetPage() == 0) {
            std::snprintf(buf, sizeof buf, "%s%s 0", e.IsAutoItem() ? "*" : "", e.GetName().c_str());
        } else {
            std::snprintf(buf, sizeof buf, "%s%s %d/%d %d-%d", e.IsAutoItem() ? "*" : "", e.GetName().c_str(),
                          e.GetPage(), e.GetBlockNo(), static_cast<int>(r.top), static_cast<int>(r.bottom));
        }
        return buf;
    }
    std::vector<std::string> Layout(BYTE view) {
        std::vector<std::string> out;
        CPosViewInfo* info = mng.GetViewInfo(view);
        if (info == nullptr) return out;
        CPosDispInfo e;
        for (POSITION pos = info->GetHeadPosition(); pos != nullptr;) {
            info->GetNext(pos, &e);
            out.push_back(Describe(e));
        }
        return out;
    }

    tagmedConst constants;
    CBlockInfo blocks;
    CPosMng::GroupList groups;
    CPosMng mng;

private:
    int m_formatType;
    std::vector<CMedGroup*> m_owned;
};

using Lines = std::vector<std::string>;

}  // namespace posfix
