// The designer dialogs on a real display: the initial values' property
// sheet (whose reset is pressed), the repeat-copy dialog (whose counts are
// typed) and a class-interface definition's property sheet (whose tabs are
// walked and whose paper page refuses a wrong width), each reporting on its
// standard output what the driving script checks.
#include <cstdarg>
#include <cstdio>

#include "dlgrepeatcopy.h"
#include "initvalue.h"
#include "managemeditm.h"
#include "manageovditm.h"
#include "meddesinfo.h"
#include "medgroup.h"
#include "meditem.h"
#include "plat/msg.h"
#include "plat/msgseam.h"
#include "ppsmeddes.h"

namespace {

void Report(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}

class ReportingSheet : public CPpsMedDes {
public:
    ReportingSheet() : CPpsMedDes("") {}
    BOOL OnInitDialog() override {
        const BOOL result = CPpsMedDes::OnInitDialog();
        Report("sheet shown pages=%d reset=%d", GetPageCount(), GetDlgItem(IDC_MEDDES_RESET) != nullptr);
        return result;
    }
};

class ReportingRepeatCopy : public CDlgRepeatCopy {
public:
    BOOL OnInitDialog() override {
        const BOOL result = CDlgRepeatCopy::OnInitDialog();
        Report("repeat shown");
        return result;
    }
};

}  // namespace

int main() {
    plat::wnd::EnsureApplication();
    plat::msgseam::SetMode(plat::msgseam::Mode::Show);

    // The properties of the initial values, with a zoom the reset takes back.
    CInitValue init;
    init.SetDefault();
    init.m_regInit.SetData("Initial Value\\MedConst\\Zoom", 33);
    {
        CMedDesInfo info;
        info.ExchangeRegistry(&init.m_regInit, FALSE);
        CRegistryData defaults;
        init.SetDefault(&defaults);
        ReportingSheet sheet;
        sheet.SetMedPages(&info, &defaults);
        const INT_PTR result = sheet.DoModal();
        Report("sheet result=%d zoom=%d paper=%d", static_cast<int>(result), info.GetMedConst()->Byte(96),
               info.m_nPaperIndex);
    }

    // Repeat copy of one selected item.
    CManageMedItm mng;
    CMedGroup* group = mng.CreateGroup();
    group->SetName("DE");
    group->SetHeight(7200);
    mng.InsertMedGroupAfter(group, nullptr, 1);
    CMedItem* item = mng.CreateItem(MEDKIND_ANK, 0, 0);
    item->SetItemName("Item");
    CPoint pos(720, 720);
    CSize frame(1440, 240);
    item->SetItmPos(pos);
    item->SetItmFrame(frame);
    mng.AddMedItem(item, group, nullptr);
    mng.GetSelectList().AddTail(item);
    CManageOvdItm ovd;
    ReportingRepeatCopy dialog;
    dialog.m_pMngMedItm = &mng;
    dialog.m_pMngOvdItm = &ovd;
    dialog.m_nUnit = 2;
    dialog.m_sizeEdit = CSize(8000, 11000);
    dialog.SetBaseRect(CRect(720, 720, 2160, 960));
    const INT_PTR result = dialog.DoModal();
    Report("repeat result=%d total=%d line=%d direction=%d target=%d", static_cast<int>(result),
           dialog.GetTotalCount(), dialog.GetLineCount(), dialog.GetDirection(), dialog.GetTarget());

    // A summary-table form's definition in inches, with its partitions.
    {
        CMedDesInfo info;
        info.ExchangeRegistry(&init.m_regInit, FALSE);
        info.SetUnit(1);
        info.SetHorzMargin(72);
        info.SetVertMargin(72);
        info.SetMinPartHeight(720);
        info.SetEnableResizePart(TRUE);
        info.SetFormatType(5);
        tagmedConst* c = info.GetMedConst();
        c->SetByte(36, 0x04);
        c->SetWord(388, 1440);
        c->SetWord(390, 2160);
        c->SetWord(392, 5040);
        c->SetWord(394, 5760);
        info.AddPageHeaderPart("PH1", 1440, 1);
        info.AddDetailPart("DE1", 720, 0);
        info.AddCtrlFooterPart("CF1", 5040, 1);
        CStringList fonts;
        fonts.AddTail("IPAGothic");
        fonts.AddTail("IPAMincho");
        info.SetFontList(&fonts);
        ReportingSheet sheet;
        sheet.SetMedPages(&info, nullptr);
        const INT_PTR shown = sheet.DoModal();
        Report("definition result=%d width=%d", static_cast<int>(shown), static_cast<short>(c->Word(22)));
    }
    return 0;
}
