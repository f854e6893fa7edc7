// The paper page inside its sheet: what it shows of a definition, the bytes
// leaving it writes, each refusal with its message, unit and focus, the
// print range of a chosen paper, the user-size dialog and the default
// printer's forms.
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "blockinfo.h"
#include "cmnmessage.h"
#include "cmnunit.h"
#include "pagefixture.h"
#include "plat/print.h"
#include "plat/profile.h"
#include "plat/sjis.h"

namespace {

using namespace pagetest;

class PaperPage : public PageTest {};

TEST_F(PaperPage, ShowsTheDerivedIndexesAndLeavesHopperNoneAndBothSides) {
    tagmedConst* c = m_info.GetMedConst();
    c->SetByte(60, 15 | 0x40);  // custom code, hopper 2
    // Code 15 in byte 60 says only that the paper is custom. The index tells which entry is meant,
    // so 6 must be the selection shown and must still be there after OK.
    m_info.m_nPaperIndex = 6;   // the postcard
    c->SetByte(59, 0x80 | 0x05);
    c->SetByte(61, 1);
    int paper = -1, hopper = -1, side = -1, orient = -1;
    Run(0, IDD_PPG_MEDDES, [&](Sheet& s) {
        paper = s.GetSelection(IDC_MD_PAPER);
        hopper = s.GetSelection(IDC_MD_HOPPER);
        side = s.GetSelection(IDC_MD_SIDE);
        orient = s.GetCheck(IDC_MD_LANDSCAPE);
        EXPECT_FALSE(s.IsEnabled(IDC_MD_SETSIZE));
        s.PressButton(IDOK);
    });
    EXPECT_EQ(paper, 6);
    EXPECT_EQ(hopper, 2);
    EXPECT_EQ(side, 2);
    EXPECT_EQ(orient, BST_CHECKED);
    // The 0x40 that stood for the hopper is gone from the byte, while the choice itself lives on
    // in m_nHopperIndex as 2.
    EXPECT_EQ(c->Byte(60), 15);
    // Byte 59 was 0x85. Leaving the page adds 0x40 for side index 2 and keeps the other bits.
    EXPECT_EQ(c->Byte(59), 0xC5);
    EXPECT_EQ(c->Byte(61), 1);
    EXPECT_EQ(m_info.m_nPaperIndex, 6);
    EXPECT_EQ(m_info.m_nHopperIndex, 2);
    EXPECT_EQ(m_info.m_nSideIndex, 2);
    EXPECT_EQ(m_info.m_nOrientIndex, 1);
}

TEST_F(PaperPage, TheFormTypeTextAndItsHidingForTheInitialValues) {
    struct Case {
        int format, den, mode;
        UINT string;  // 0: hidden
    };
    // Format type 2 has two texts and den decides between them, 498 for 1 and 499 for 0. The last
    // row differs from the one before in its mode alone, and mode 3 hides the text.
    const Case cases[] = {{0, 1, 1, 496}, {1, 1, 1, 497}, {2, 1, 1, 498}, {2, 0, 1, 499},
                          {4, 1, 1, 500}, {5, 1, 1, 501}, {5, 1, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.string);
        m_info.SetFormatType(c.format);
        m_info.SetDenType(c.den);
        m_info.SetMode(c.mode);
        std::string text;
        bool shown = false;
        Run(0, IDD_PPG_MEDDES, [&](Sheet& s) {
            text = s.GetText(IDC_MD_TYPE);
            shown = (m_pSheet->GetActivePage()->GetDlgItem(IDC_MD_TYPE)->GetStyle() & WS_VISIBLE) != 0;
        });
        EXPECT_EQ(shown, c.string != 0);
        if (c.string != 0) {
            EXPECT_EQ(text, MyLoadString(c.string));
            // If the string were absent from the resources, both sides above could be empty and
            // still agree.
            EXPECT_FALSE(text.empty());
        }
    }
}

TEST_F(PaperPage, EachRefusalKeepsThePageWithItsMessageUnitAndFocus) {
    struct Case {
        const char* what;
        int id;            // the field typed into
        const char* text;  // what is typed
        // Selects the message for a height that is too small: the same 0.99 gives 4503 when
        // partitions may be resized and 4507 when they may not.
        BOOL resizable;
        UINT message;
        const char* argument;
        int focus;
    };
    const Case cases[] = {
        {"empty width", IDC_MD_WIDTH, "", TRUE, 4502, "1", IDC_MD_WIDTH},
        {"width past 22.50 in", IDC_MD_WIDTH, "22.51", TRUE, 4502, "1", IDC_MD_WIDTH},
        {"height below the partitions", IDC_MD_HEIGHT, "0.99", TRUE, 4503, "1", IDC_MD_HEIGHT},
        {"the same, fixed partitions", IDC_MD_HEIGHT, "0.99", FALSE, 4507, "1", IDC_MD_HEIGHT},
        {"pitch 0", IDC_MD_PITCH, "0in", TRUE, 4508, "1", IDC_MD_PITCH},
        {"pitch above the height", IDC_MD_PITCH, "12.00in", TRUE, 4508, "1", IDC_MD_PITCH},
        {"a quote in the paper name", IDC_MD_PAPERNAME, "My \"paper\"", TRUE, 4515, "1", IDC_MD_PAPERNAME},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seam::Clear();
        m_info.SetEnableResizePart(c.resizable);
        // A height of 10.00 in, which the pitch of 12.00 in has to exceed to be refused.
        m_info.GetMedConst()->SetWord(20, 7200);
        bool kept = false;
        int focus = 0;
        Run(0, IDD_PPG_MEDDES, [&](Sheet& s) {
            s.SetText(c.id, c.text);
            // Both signs of a refusal are needed: the tab change reports failure and the paper
            // page is still the active one.
            kept = !s.ClickTab(1) && s.ActivePage() == 0;
            focus = s.FocusId();
            s.PressButton(IDCANCEL);
        });
        EXPECT_TRUE(kept);
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_EQ(LastArgument(), c.argument);
        EXPECT_EQ(focus, c.focus);
    }
}

TEST_F(PaperPage, ACustomPaperWithoutASizeAsksForA4) {
    for (int answer : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(answer);
        // The OK pass depends on a fresh definition, since the script changes the paper and writes
        // its size.
        Fill(m_info);
        seam::Clear();
        // The answer is queued before the sheet runs, because the message asks for it while the
        // tab change is still in progress.
        seam::PushAnswer(answer);
        // Words 384 and 386 are the height and width of a custom paper; with both at 0 it has no
        // size.
        m_info.GetMedConst()->SetWord(384, 0);
        m_info.GetMedConst()->SetWord(386, 0);
        bool kept = false;
        int focus = 0;
        Run(0, IDD_PPG_MEDDES, [&](Sheet& s) {
            s.SetSelection(IDC_MD_PAPER, 9);  // takes the printer's first form
            // Clearing the selection detaches the name from the printer's form just taken, so
            // "Own" is a paper without a known size.
            m_pSheet->m_pPpgMedDes->m_boxPaperName.SetCurSel(-1);
            s.SetText(IDC_MD_PAPERNAME, "Own");
            kept = !s.ClickTab(1);
            focus = s.FocusId();
            s.PressButton(IDCANCEL);
        });
        EXPECT_EQ(LastMessage(), 4521u);
        EXPECT_EQ(LastArgument(), "0");
        // Cancelling the question keeps the page and leads to the size button; accepting it stores
        // A4 and lets the page go.
        EXPECT_EQ(kept, answer == IDCANCEL);
        if (answer == IDCANCEL) {
            EXPECT_EQ(focus, IDC_MD_SETSIZE);
        } else {
            EXPECT_EQ(m_info.GetMedConst()->Word(386), UNITtoLP(1, 8.27f));
            EXPECT_EQ(m_info.GetMedConst()->Word(384), UNITtoLP(1, 11.69f));
        }
    }
}

TEST_F(PaperPage, AChosenPaperGivesItsPrintRangeExchangedInLandscape) {
    std::string width, height, turnedWidth, turnedHeight;
    Run(0, IDD_PPG_MEDDES, [&](Sheet& s) {
        s.SetSelection(IDC_MD_PAPER, 0);  // A3
        width = s.GetText(IDC_MD_WIDTH);
        height = s.GetText(IDC_MD_HEIGHT);
        s.SetCheck(IDC_MD_PORTRAIT, BST_UNCHECKED);
        s.SetCheck(IDC_MD_LANDSCAPE, BST_CHECKED);
        s.PressButton(IDC_MD_LANDSCAPE);
        turnedWidth = s.GetText(IDC_MD_WIDTH);
        turnedHeight = s.GetText(IDC_MD_HEIGHT);
        s.PressButton(IDOK);
    });
    // A3 is 11.69 by 16.54 in, and the print range is 0.20 in less each way: 11.49 by 16.34.
    EXPECT_EQ(width, "11.49");
    EXPECT_EQ(height, "16.34");
    EXPECT_EQ(turnedWidth, "16.34");
    EXPECT_EQ(turnedHeight, "11.49");
    EXPECT_EQ(m_info.GetMedConst()->Byte(60), 3);
    // Word 22 is the form width, so it takes the longer side after the turn to landscape.
    EXPECT_EQ(m_info.GetMedConst()->Word(22), UNITtoLP(1, 16.34f));
}

TEST_F(PaperPage, BlocksOfOneWidthFollowTheWidthAndOkChecksBlocksAndTheBottom) {
    CBlockInfo* blocks = m_info.GetBlockInfo();
    blocks->SetBlock(1);
    blocks->SetSameBlock(1);
    // Three blocks of one width share 6.00 in, or 4320 units, so each is 1440 wide and the starts
    // must become 1440 and 2880.
    blocks->SetBlockCnt(3);
    std::string pitch;
    Run(0, IDD_PPG_MEDDES, [&](Sheet& s) {
        s.SetText(IDC_MD_WIDTH, "6.00");
        CPpgMedDes* page = m_pSheet->m_pPpgMedDes;
        page->m_boxPitch.SetFocus();
        // The text is set straight into the box that has the focus. Only losing the focus makes
        // the box read the leading 7 and rewrite it as "7.00in", so the reading has to come after
        // the focus moves.
        page->m_boxPitch.SetWindowText("7abc");
        page->GetDlgItem(IDC_MD_WIDTH)->SetFocus();  // the pitch box loses the focus
        pitch = s.GetText(IDC_MD_PITCH);
        s.SetText(IDC_MD_PITCH, "0.17in");
        s.PressButton(IDOK);
    });
    EXPECT_EQ(pitch, "7.00in");
    EXPECT_EQ(blocks->GetBlockStart(1), 1440);
    EXPECT_EQ(blocks->GetBlockStart(2), 2880);

    struct Case {
        const char* what;
        UINT message;
    };
    for (const Case& c :
         {Case{"the width not beyond the last block", 4519}, Case{"the bottom past the height", 4510}}) {
        SCOPED_TRACE(c.what);
        Fill(m_info);
        seam::Clear();
        tagmedConst* k = m_info.GetMedConst();
        // Each case switches on its own check and disarms the other. With blocks, a width of 5.00
        // in is 3600 units and does not reach past the last start at 4000. With format type 5, a
        // height of 10.00 in is 7200 units and lies above the bottom position at 8000.
        blocks->SetBlock(c.message == 4519);
        blocks->SetSameBlock(0);
        blocks->SetBlockStart(1, 2000);
        blocks->SetBlockStart(2, 4000);
        k->SetByte(36, c.message == 4510 ? 0x04 : 0);
        m_info.SetFormatType(c.message == 4510 ? 5 : 0);
        k->SetWord(394, 8000);
        bool ended = true;
        Run(0, IDD_PPG_MEDDES, [&](Sheet& s) {
            s.SetText(IDC_MD_WIDTH, "5.00");
            s.SetText(IDC_MD_HEIGHT, "10.00");
            s.PressButton(IDOK);
            // OK was refused, so the sheet is still open here and needs the Cancel below to end.
            ended = s.IsEnded();
            s.PressButton(IDCANCEL);
        });
        EXPECT_FALSE(ended);
        EXPECT_EQ(LastMessage(), c.message);
    }
}

TEST_F(PaperPage, TheUserSizeDialogChecksItsValues) {
    m_info.GetMedConst()->SetByte(60, 15);
    int focus = 0;
    std::string sizeText;
    // Registered before the sheet opens: the size dialog is modal and its script runs to the end
    // inside the press of the size button.
    seam::SetDialogScript(IDD_USERSIZE, [&](seam::ModalDialog& d) {
        // FocusId is reached through the concrete dialog type. A reference cast throws if the type
        // is not that one, so a mismatch cannot go unnoticed.
        auto& dlg = dynamic_cast<plat::wnd::ScriptedDialog&>(d);
        d.SetText(IDC_US_WIDTH, "22.51");
        d.PressButton(IDOK);
        focus = dlg.FocusId();
        EXPECT_FALSE(d.IsEnded());
        d.SetText(IDC_US_WIDTH, "5.00");
        d.SetText(IDC_US_HEIGHT, "7.00");
        d.PressButton(IDOK);
    });
    CPpsMedDes sheet("");
    sheet.SetMedPages(&m_info, nullptr);
    seam::SetDialogScript(IDD_PPG_MEDDES, [&](seam::ModalDialog& d) {
        d.SetText(IDC_MD_PAPERNAME, "");
        d.PressButton(IDC_MD_SETSIZE);
        // The button press returns after the size dialog has closed, so the text already shows the
        // new size.
        sizeText = d.GetText(IDC_MD_CUSTOMSIZE);
        d.PressButton(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    // The first message recorded is the one for 22.51; the second attempt is accepted.
    EXPECT_EQ(seam::Recorded().front().number, 4504u);
    EXPECT_EQ(focus, IDC_US_WIDTH);
    EXPECT_EQ(sizeText, "5.00x7.00in");
    // 5.00 in is 3600 units and 7.00 in is 5040; the width goes to word 386 and the height to word
    // 384.
    EXPECT_EQ(m_info.GetMedConst()->Word(386), 3600);
    EXPECT_EQ(m_info.GetMedConst()->Word(384), 5040);
}

// The default printer of a printer list: its forms fill the paper-name box.
class PrinterForms : public PaperPage {
protected:
    // Makes a printer with the given forms the default. The list is closed before the reload so
    // that its contents are on disk, and the stored device entry is deleted by the null value so
    // that it cannot name another printer.
    void UsePrinter(const std::string& papers) {
        const std::string list = std::string(std::getenv("TMPDIR")) + "/printers.txt";
        std::ofstream f(list);
        f << "[Desk Laser]\ndefault = yes\npapers = " << papers << "\n";
        f.close();
        setenv("QIV_PRINTERS", list.c_str(), 1);
        WriteProfileString("windows", "device", nullptr);
        plat::gdi::ReloadPrinters();
    }
    // The variable and the loaded printers belong to the whole process, so both are reset here,
    // before the base class cleans up, or the next test would still see this printer.
    void TearDown() override {
        setenv("QIV_PRINTERS", "", 1);
        plat::gdi::ReloadPrinters();
        PaperPage::TearDown();
    }
};

TEST_F(PrinterForms, ACustomPaperTakesTheFirstFormAndLongNamesEndOnACharacter) {
    // 40 double-byte characters: 80 bytes, cut to 31 characters.
    std::string longName;
    for (int i = 0; i < 40; ++i) longName += "伝";  // written to the list in UTF-8
    // The forms are listed with Slip first; the box is expected to show A4 first, so "the first
    // form" means first in the sorted box.
    UsePrinter("Slip=2100x1400, A4, " + longName + "=1000x1000");
    m_info.GetMedConst()->SetWord(384, 0);
    m_info.GetMedConst()->SetWord(386, 0);
    std::vector<std::string> entries;
    std::string name, size;
    Run(0, IDD_PPG_MEDDES, [&](Sheet& s) {
        CComboBox* box = &m_pSheet->m_pPpgMedDes->m_boxPaperName;
        for (int i = 0; i < box->GetCount(); ++i) {
            CString text;
            box->GetLBText(i, text);
            entries.emplace_back(text.c_str());
        }
        s.SetSelection(IDC_MD_PAPER, 9);
        name = s.GetText(IDC_MD_PAPERNAME);
        size = s.GetText(IDC_MD_CUSTOMSIZE);
        s.PressButton(IDOK);
    });
    // An assertion that stops the test, because the lines below index three entries.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0], "A4");
    EXPECT_EQ(entries[1], "Slip");
    // 31 characters of two bytes each. A cut by bytes alone could end in the middle of a
    // character, which the boundary check below rules out.
    EXPECT_EQ(entries[2].size(), 62u);
    EXPECT_TRUE(plat::sjis::IsCharBoundary(entries[2], entries[2].size()));
    EXPECT_EQ(name, "A4");
    EXPECT_EQ(size, "8.27x11.69in");
    EXPECT_EQ(m_info.m_strPrtPaperName, "A4");
    // 210 mm is 5953 units, while the 8.27 in on display would give 5954, so the size must come
    // from the form and not from the rounded text.
    EXPECT_EQ(m_info.GetMedConst()->Word(386), UNITtoLP(2, 210.0f));
}

}  // namespace
