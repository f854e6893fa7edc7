// The zoom and binding pages inside their sheet: what they show of the
// constants, their refusals with message, unit and focus, and the bytes
// leaving them writes.
#include "pagefixture.h"

namespace {

using namespace pagetest;

class ZoomPage : public PageTest {};

TEST_F(ZoomPage, LoadsTheZoomRulesOfBytes71And96) {
    struct Case {
        uint8_t flags, percent;
        int zoom, bySize, typed;
        const char* percentText;
    };
    // 0x02 turns the zoom on and 0x08 selects a typed size. A percentage of 0 means zooming by
    // size, and the box then shows 100 instead of 0. Without 0x02 neither choice is checked,
    // although the percentage is 0 there too.
    const Case cases[] = {{0x02, 150, 1, 0, 0, "150"},
                          {0x02, 0, 1, 1, 0, "100"},
                          {0x0A, 0, 1, 1, 1, "100"},
                          {0x00, 0, 0, 0, 0, "100"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        m_info.GetMedConst()->SetByte(71, c.flags);
        m_info.GetMedConst()->SetByte(96, c.percent);
        // -1 is neither of the two kinds; the page has to settle on two-up for it.
        m_info.m_nCmpctType = -1;
        int zoom = -1, bySize = -1, kind = -1, twoUp = -1;
        std::string text;
        Run(1, IDD_PPG_ZOOM, [&](Sheet& s) {
            zoom = s.GetCheck(IDC_ZM_ZOOM);
            bySize = s.GetCheck(IDC_ZM_BYSIZE);
            kind = s.GetSelection(IDC_ZM_SIZEKIND);
            text = s.GetText(IDC_ZM_PERCENT);
            twoUp = s.GetCheck(IDC_ZM_TWOUP);
            // The width can be edited only when the size is typed, not when zooming by size with
            // another kind.
            EXPECT_EQ(s.IsEnabled(IDC_ZM_WIDTH), c.typed == 1);
            s.PressButton(IDCANCEL);
        });
        EXPECT_EQ(zoom, c.zoom ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(bySize, c.bySize ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(kind, c.typed);
        EXPECT_EQ(text, c.percentText);
        EXPECT_EQ(twoUp, BST_CHECKED);  // a kind of -1 shows as two-up
    }
}

TEST_F(ZoomPage, RefusalsAndWhatLeavingWrites) {
    struct Case {
        const char* what;
        uint8_t flags;
        int id;
        const char* text;
        UINT message;  // 0: accepted
        int focus;
    };
    const Case cases[] = {
        {"percent 49", 0x02, IDC_ZM_PERCENT, "49", 4501, IDC_ZM_PERCENT},
        {"width 0", 0x0A, IDC_ZM_WIDTH, "0.00", 4504, IDC_ZM_WIDTH},
        {"height past 22.50 in", 0x0A, IDC_ZM_HEIGHT, "22.51", 4504, IDC_ZM_HEIGHT},
        {"zoom off checks nothing", 0x00, IDC_ZM_PERCENT, "999", 0, 0},
        {"typed size, free ratio", 0x0A, IDC_ZM_WIDTH, "5.00", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(m_info);
        seam::Clear();
        tagmedConst* k = m_info.GetMedConst();
        // 0x04 and 0x40 do not belong to the zoom choices. They are set beforehand so that the
        // checks below show they survive.
        k->SetByte(71, static_cast<uint8_t>(c.flags | 0x04 | 0x40));
        // A percentage other than 0 makes the page zoom by percent, which the "percent 49" row
        // needs; 0 puts the other rows on zooming by size.
        k->SetByte(96, c.flags == 0x02 ? 120 : 0);
        k->SetWord(108, 3600);
        k->SetWord(110, 2880);
        bool kept = false;
        int focus = 0;
        Run(1, IDD_PPG_ZOOM, [&](Sheet& s) {
            // The ratio is released before the width is typed, so the height must stay at its own
            // value.
            if (c.flags & 0x08) s.SetCheck(IDC_ZM_KEEPRATIO, BST_UNCHECKED);
            s.SetCheck(IDC_ZM_MULTIUP, BST_CHECKED);
            s.SetText(c.id, c.text);
            kept = !s.ClickTab(0);
            focus = s.FocusId();
            s.PressButton(IDCANCEL);
        });
        EXPECT_EQ(kept, c.message != 0);
        if (c.message != 0) {
            EXPECT_EQ(LastMessage(), c.message);
            EXPECT_EQ(LastArgument(), "1");
            EXPECT_EQ(focus, c.focus);
            EXPECT_EQ(k->Byte(71), c.flags | 0x44);  // nothing written
            // A refused page has written nothing, so the checks of stored values below do not
            // apply.
            continue;
        }
        // Checking the multi-up box alone stores both fields, and does so even when the zoom is
        // off.
        EXPECT_EQ(m_info.m_nCmpctPrint, 1);
        EXPECT_EQ(m_info.m_nCmpctType, 0);
        if (c.flags == 0) {
            EXPECT_EQ(k->Byte(71), 0x44);
            EXPECT_EQ(k->Word(110), 2880);  // the size stays as it was
        } else {
            // The byte goes from 0x4E to 0x5E: releasing the ratio adds 0x10 and the other bits
            // stay.
            EXPECT_EQ(k->Byte(71), 0x44 | 0x1A);
            // The typed width of 5.00 in replaces 2880 with 3600. Word 108, the height, was 3600
            // from the start and must not follow the width.
            EXPECT_EQ(k->Word(110), 3600);
            EXPECT_EQ(k->Word(108), 3600);
        }
    }
}

TEST_F(ZoomPage, PrintingByTheInformationFileTurnsTheZoomOff) {
    tagmedConst* k = m_info.GetMedConst();
    k->SetByte(56, 0x08);
    k->SetByte(71, 0x1A);
    bool enabled = true;
    Run(1, IDD_PPG_ZOOM, [&](Sheet& s) {
        enabled = s.IsEnabled(IDC_ZM_ZOOM);
        // The zoom flags are cleared by leaving the page, so the Cancel that follows does not
        // bring 0x1A back.
        s.ClickTab(0);
        s.PressButton(IDCANCEL);
    });
    EXPECT_FALSE(enabled);
    EXPECT_EQ(k->Byte(71), 0x00);
}

class BindPage : public PageTest {};

TEST_F(BindPage, LoadsTheGutterAndStoresItBack) {
    struct Case {
        uint8_t gutter;
        int on, top;
    };
    // 2 is a gutter that is not at the top and 1 is one at the top. 0 is no gutter, and the page
    // then still shows the top choice checked.
    for (const Case& c : {Case{2, 1, 0}, Case{1, 1, 1}, Case{0, 0, 1}}) {
        SCOPED_TRACE(c.gutter);
        m_info.GetMedConst()->SetByte(97, c.gutter);
        m_info.GetMedConst()->SetWord(98, 360);
        int on = -1, top = -1;
        Run(2, IDD_PPG_BIND, [&](Sheet& s) {
            on = s.GetCheck(IDC_BD_GUTTER);
            top = s.GetCheck(IDC_BD_GUTTERTOP);
            EXPECT_EQ(s.IsEnabled(IDC_BD_WIDTHSPIN), c.on == 1);
            // The text is set even when the gutter is off, which shows that the width is stored
            // independently of it.
            s.SetText(IDC_BD_WIDTH, "1.00");
            s.PressButton(IDOK);
        });
        EXPECT_EQ(on, c.on ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(top, c.top ? BST_CHECKED : BST_UNCHECKED);
        EXPECT_EQ(m_info.GetMedConst()->Byte(97), c.gutter);
        EXPECT_EQ(m_info.GetMedConst()->Word(98), 720);  // written with the gutter off too
    }
}

TEST_F(BindPage, ALandscapeOriginFromTheMarginsIsStoredExchanged) {
    tagmedConst* k = m_info.GetMedConst();
    // Landscape, which makes the page swap the roles of the margins: the vertical 144 shows as
    // left, 0.20 in, and the horizontal 72 as top, 0.10 in.
    k->SetByte(61, 1);
    k->SetByte(71, 0x06);
    m_info.SetHorzMargin(72);
    m_info.SetVertMargin(144);
    std::string left, top;
    bool originEnabled = true;
    Run(2, IDD_PPG_BIND, [&](Sheet& s) {
        s.SetCheck(IDC_BD_FROMPAPER, BST_UNCHECKED);  // a click, as the user's
        left = s.GetText(IDC_BD_LEFT);
        top = s.GetText(IDC_BD_TOP);
        originEnabled = s.IsEnabled(IDC_BD_TOPSPIN);
        s.PressButton(IDOK);
    });
    EXPECT_EQ(left, "0.20");
    EXPECT_EQ(top, "0.10");
    EXPECT_FALSE(originEnabled);
    // Unchecking the box clears 0x04 from 0x06 and leaves the zoom bit 0x02 alone.
    EXPECT_EQ(k->Byte(71), 0x02);
    // The left value of 0.20 in goes to word 154 and the top value of 0.10 in to word 152.
    EXPECT_EQ(k->Word(154), 144);
    EXPECT_EQ(k->Word(152), 72);
}

TEST_F(BindPage, EachLengthPastTheLargestIsRefusedWhateverTheBoxes) {
    const struct { int id; } cases[] = {{IDC_BD_WIDTH}, {IDC_BD_TOP}, {IDC_BD_LEFT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        seam::Clear();
        // With the gutter off and byte 71 at 0, an over-long value must still be refused at its
        // own field. The three fields share message 4505, so only the focus tells them apart.
        m_info.GetMedConst()->SetByte(97, 0);
        m_info.GetMedConst()->SetByte(71, 0);
        int focus = 0;
        bool kept = false;
        Run(2, IDD_PPG_BIND, [&](Sheet& s) {
            s.SetText(c.id, "22.51");
            kept = !s.ClickTab(0);
            focus = s.FocusId();
            s.PressButton(IDCANCEL);
        });
        EXPECT_TRUE(kept);
        EXPECT_EQ(LastMessage(), 4505u);
        EXPECT_EQ(LastArgument(), "1");
        EXPECT_EQ(focus, c.id);
    }
}

}  // namespace
