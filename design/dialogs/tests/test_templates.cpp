// Every dialog template of the designer dialogs laid out at 96 dpi: nothing
// leaves its dialog or overlaps another control, covers a group's caption or
// sits on its frame, and no caption is wider than its control. With
// QIV_SHOT_DIR set, each template is also saved there as a picture. The
// dialogs as they open pass the same checks, and each label's mnemonic
// reaches its field.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "autoalign.h"
#include "cmnmessage.h"
#include "dialoglayout.h"
#include "dlgbreak.h"
#include "dlginsertpart.h"
#include "dlgrepeatcopy.h"
#include "dlgres.h"
#include "initvalue.h"
#include "managemeditm.h"
#include "manageovditm.h"
#include "meddesinfo.h"
#include "plat/dialog.h"
#include "plat/msgseam.h"
#include "ppsmeddes.h"

namespace {

namespace seam = plat::msgseam;

TEST(Templates, LaidOutWithoutOverlapsOverflowsOrCutCaptions) {
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    for (const std::string& fault : qivtest::TemplateLayoutFaults("qivdesign", IDD_REPEATCOPY, "dialogs_"))
        ADD_FAILURE() << fault;
}

// Runs the dialog and checks it as it shows.
void ExpectShownWell(UINT id, const std::function<INT_PTR()>& run) {
    SCOPED_TRACE(id);
    bool shown = false;
    seam::SetDialogScript(id, [&](seam::ModalDialog& d) {
        CWnd* window = dynamic_cast<plat::wnd::ScriptedDialog&>(d).Object();
        if (auto* sheet = dynamic_cast<CPropertySheet*>(window)) window = sheet->GetActivePage();
        ASSERT_NE(window, nullptr);
        for (const std::string& fault : qivtest::LayoutFaults(*window)) ADD_FAILURE() << fault;
        for (const std::string& fault : qivtest::MnemonicFaults(*window)) ADD_FAILURE() << fault;
        shown = true;
        d.PressButton(IDCANCEL);
    });
    run();
    seam::RemoveDialogScript(id);
    EXPECT_TRUE(shown);
}

TEST(Templates, TheDialogsAsTheyOpenAndTheirMnemonics) {
    plat::wnd::EnsureApplication();
    seam::SetMode(seam::Mode::Record);
    CManageMedItm mng;
    CManageOvdItm ovd;
    ExpectShownWell(IDD_REPEATCOPY, [&] {
        CDlgRepeatCopy d;
        d.m_pMngMedItm = &mng;
        d.m_pMngOvdItm = &ovd;
        d.m_sizeEdit = CSize(8000, 11000);
        return d.DoModal();
    });
    CStringList ch, cf;
    ch.AddTail("CH1");
    cf.AddTail("CF1");
    ExpectShownWell(IDD_BREAKINFO, [&] {
        CDlgBreakInfo d;
        d.SetPartNameList(&ch, &cf);
        d.SetBreak(1);
        d.SetBreakCtrl(0x80);
        d.SetPartOutEnable(1);
        return d.DoModal();
    });
    ExpectShownWell(IDD_BREAKLIST, [] { return CDlgBreakList().DoModal(); });
    ExpectShownWell(IDD_INSERTPART, [&] {
        CDlgInsertPart d;
        d.SetManageMedItm(&mng);
        return d.DoModal();
    });
    ExpectShownWell(IDD_MOVEREC, [] { return CDlgMoveRec().DoModal(); });
    ExpectShownWell(IDD_PPG_AUTOALIGN, [] { return CPpsAutoAlign(MyLoadString(347)).DoModal(); });

    // Each page of a class-interface definition's sheet and of an overlay's.
    CInitValue init;
    CRegistryData defaults;
    init.SetDefault(&defaults);
    CMedDesInfo info;
    info.ExchangeRegistry(&defaults, FALSE);
    info.SetUnit(1);
    info.SetFormatType(5);
    info.GetMedConst()->SetByte(36, 0x04);
    const UINT pages[] = {IDD_PPG_MEDDES,  IDD_PPG_ZOOM,    IDD_PPG_BIND,
                          IDD_PPG_DSCFONT, IDD_PPG_CLASSIN, IDD_PPG_BARCODE};
    for (UINT i = 0; i < 6; ++i)
        ExpectShownWell(pages[i], [&] {
            CPpsMedDes sheet("", nullptr, i);
            sheet.SetMedPages(&info, nullptr);
            return sheet.DoModal();
        });
    ExpectShownWell(IDD_PPG_OVDDES, [&] {
        CPpsMedDes sheet("");
        sheet.SetOvdPages(&info, nullptr);
        return sheet.DoModal();
    });
    ExpectShownWell(IDD_USERSIZE, [] {
        CDlgUserSize d;
        d.m_strWidth = "8.27";
        d.m_strHeight = "11.69";
        return d.DoModal();
    });
}

}  // namespace
