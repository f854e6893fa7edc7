// Insert tools of the form document: every command to its kind, category,
// prompt and toggle; the update rule; the frame codes both ways; the status
// prompt of the current state.
#include "cmnmessage.h"
#include "formfixture.h"

using doctest::FormFixture;
using doctest::TestHost;

namespace {

class BlankHost : public TestHost {
public:
    BOOL IsStatusBarBlank() override { return blank; }
    BOOL blank = FALSE;
};

struct ToolCase {
    UINT id;
    int kind;
    int category;
    UINT prompt;
};

// The ids follow neither kinds nor categories, so each row is spelled out. Two ids can share a
// kind (32790 and 32789 both give 10), and two kinds a prompt (4 and 5 both give 429).
const ToolCase kTools[] = {
    {32780, 1, 100, 426},  {32782, 2, 100, 427},  {32781, 3, 100, 428},  {32783, 4, 102, 429},
    {32784, 5, 102, 429},  {32785, 6, 102, 430},  {32786, 7, 100, 431},  {32787, 8, 100, 432},
    {32788, 9, 100, 448},  {32790, 10, 100, 449}, {32789, 10, 100, 449}, {32791, 11, 100, 460},
    {32931, 12, 100, 675}, {32932, 13, 100, 676}, {32792, 14, 101, 461}, {32793, 15, 101, 462},
    {32794, 16, 101, 463}, {32795, 17, 101, 464}, {32796, 17, 101, 464}, {32843, 18, 103, 450},
    {32844, 19, 103, 451}, {32880, 20, 103, 452}, {32883, 21, 103, 453}, {32881, 22, 103, 454},
    {32882, 23, 103, 455}, {32887, 24, 103, 456}, {32886, 25, 103, 457}, {32884, 26, 103, 458},
    {32885, 27, 103, 459}, {32799, 28, 104, 434}, {32902, 29, 104, 465}, {32801, 30, 104, 436},
    {32800, 31, 104, 437}, {32802, 32, 104, 438}, {32861, 33, 104, 433}, {32862, 34, 104, 439},
    {32865, 35, 104, 440}, {32863, 36, 104, 441}, {32864, 37, 104, 442}, {32869, 38, 104, 443},
    {32868, 39, 104, 444}, {32866, 40, 104, 445}, {32867, 41, 104, 446},
};

CString Idle() {
    CString idle;
    idle.LoadString(AFX_IDS_IDLEMESSAGE);
    return idle;
}

}  // namespace

TEST(Tools, EveryCommandChoosesItsToolAndASecondPressReleasesIt) {
    FormFixture f;
    for (const ToolCase& c : kTools) {
        // One object of each class, so the later 0 shows that choosing a tool clears all three
        // selection lists.
        f.doc.GetMedMng()->AddMedItemSelect(f.d);
        f.doc.GetManageOvdItm()->AddOvdItemSelect(f.o[0]);
        f.doc.GetMedMng()->AddGraphItemSelect(f.line);
        f.doc.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(f.doc.GetTool(), c.kind) << c.id;
        EXPECT_EQ(f.doc.GetToolCategory(), c.category) << c.id;
        EXPECT_EQ(f.doc.GetStatusPromptText(), MyLoadCString(c.prompt)) << c.id;
        EXPECT_EQ(f.doc.GetSelectKind(FALSE), 0) << c.id;  // the selection is cleared
        // The next row relies on this release too: with kind 10 still set by 32790, pressing 32789
        // would release it instead of choosing it.
        f.doc.OnCmdMsg(c.id, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(f.doc.GetTool(), 0) << c.id;
    }
    // The two commands of one kind release each other; FIM after bar code
    // switches.
    f.doc.OnCmdMsg(32790, CN_COMMAND, nullptr, nullptr);
    f.doc.OnCmdMsg(32789, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(f.doc.GetTool(), 0);
    f.doc.OnCmdMsg(32783, CN_COMMAND, nullptr, nullptr);
    // Kinds 4 and 5 share category and prompt, but the kind decides: a different one replaces the
    // current tool in a single press.
    f.doc.OnCmdMsg(32784, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(f.doc.GetTool(), 5);
}

TEST(Tools, SetToolAndCategoriesOutsideTheTable) {
    TestHost host;
    CKladeDoc doc;
    struct Case {
        int set, stored, category;
    };
    // Of these values just 45 is turned into 0; the others are stored as given, even a negative
    // one. 44, 50 and -3 act as their own category, while 42 still falls under 104.
    for (Case c : {Case{45, 0, 0}, {0, 0, 0}, {44, 44, 44}, {50, 50, 50}, {-3, -3, -3}, {42, 42, 104}}) {
        const int before = host.refreshRequests;
        // Merely a non-null marker with no real overlay behind it, so SetTool has to drop it
        // without using or deleting it.
        doc.m_pPendingRect = reinterpret_cast<COvdItem*>(&doc);
        doc.SetTool(c.set);
        EXPECT_EQ(doc.GetTool(), c.stored) << c.set;
        EXPECT_EQ(doc.GetToolCategory(), c.category) << c.set;
        EXPECT_EQ(doc.m_pPendingRect, nullptr);
        // One refresh per call, even when 0 is set over 0.
        EXPECT_EQ(host.refreshRequests, before + 1);
    }
    doc.SetTool(44);
    EXPECT_EQ(doc.GetStatusPromptText(), MyLoadCString(447));
    doc.SetTool(50);
    EXPECT_EQ(doc.GetStatusPromptText(), Idle());
}

TEST(Tools, UpdateRule) {
    FormFixture f;
    struct Case {
        UINT id;
        int editMode;
        BOOL printing, lines, overlays;
        BYTE ovdType;
        BOOL enabled;
    };
    // Item tool 32782 goes off in edit mode 3 and in preview. 32843 also needs the lines shown.
    // Overlay tool 32800 stays on in mode 3 but needs the overlays shown. Overlay type 1 shuts out
    // 32902 but not 32802, and type 2 shuts out 32802 as well.
    const Case cases[] = {
        {32782, 0, FALSE, TRUE, TRUE, 0, TRUE},   {32782, 3, FALSE, TRUE, TRUE, 0, FALSE},
        {32782, 0, TRUE, TRUE, TRUE, 0, FALSE},   {32843, 0, FALSE, FALSE, TRUE, 0, FALSE},
        {32880, 3, FALSE, TRUE, TRUE, 0, FALSE},  {32800, 3, FALSE, TRUE, TRUE, 0, TRUE},
        {32800, 0, FALSE, TRUE, FALSE, 0, FALSE}, {32902, 0, FALSE, TRUE, TRUE, 1, FALSE},
        {32802, 0, FALSE, TRUE, TRUE, 1, TRUE},   {32802, 0, FALSE, TRUE, TRUE, 2, FALSE},
        {32861, 0, TRUE, TRUE, TRUE, 0, FALSE},
    };
    for (const Case& c : cases) {
        f.doc.GetMedMng()->SetEditMode(c.editMode);
        f.doc.SetInPreview(c.printing);
        f.doc.SetPartitionLineShow(c.lines);
        f.doc.SetOverlayShow(c.overlays);
        f.doc.GetManageOvdItm()->SetOvdType(c.ovdType);
        // The command's own tool is active in each row, so the check mark depends on the update
        // rule alone.
        f.doc.SetTool(CKladeDoc::GetToolKind(c.id));
        CTestCmdUI ui;
        ui.m_nID = c.id;
        f.doc.OnCmdMsg(c.id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.id << " mode " << c.editMode;
        // Only the item tools show unchecked while disabled.
        EXPECT_EQ(ui.m_nCheck, c.enabled || CKladeDoc::GetToolKind(c.id) > 17 ? 1 : 0) << c.id;
    }
    // The hidden commands are never checked.
    f.doc.GetMedMng()->SetEditMode(0);
    // The last row left preview on, which would disable the command checked here.
    f.doc.SetInPreview(FALSE);
    f.doc.SetTool(10);
    CTestCmdUI ui;
    ui.m_nID = 32789;
    f.doc.OnCmdMsg(32789, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    EXPECT_TRUE(ui.m_bEnabled);
    // Kind 10 is active and 32789 stands for it, so the missing mark is due to the command itself.
    EXPECT_EQ(ui.m_nCheck, 0);
}

TEST(Tools, FrameCodesBothWays) {
    struct Row {
        BYTE code;
        int ovd, part;
    };
    const Row rows[] = {{0x10, 34, 20}, {0x20, 36, 22}, {0x40, 35, 21}, {0x30, 37, 23}, {0x14, 38, 24},
                        {0x34, 39, 25}, {0x12, 40, 26}, {0x32, 41, 27}, {0x00, 33, 19}};
    for (const Row& r : rows) {
        for (BOOL part : {FALSE, TRUE}) {
            // A value from outside the table, so an output left unwritten fails the comparison; -1
            // does the same for the kind below.
            BYTE code = 0x77;
            int kind = part ? r.part : r.ovd;
            // TRUE turns the kind into the code, FALSE the code into the kind. One code serves
            // both families: 0x10 is 34 for an overlay and 20 for a partition, and the last
            // argument chooses between them.
            CKladeDoc::ConvFrameKind(TRUE, &code, &kind, part);
            EXPECT_EQ(code, r.code) << kind;
            code = r.code;
            kind = -1;
            CKladeDoc::ConvFrameKind(FALSE, &code, &kind, part);
            EXPECT_EQ(kind, part ? r.part : r.ovd) << int(r.code);
        }
    }
    // Outside the table: the output stays as it was.
    BYTE code = 0x11;
    int kind = 7;
    CKladeDoc::ConvFrameKind(FALSE, &code, &kind, FALSE);
    EXPECT_EQ(kind, 7);
    kind = 28;
    CKladeDoc::ConvFrameKind(TRUE, &code, &kind, FALSE);
    EXPECT_EQ(code, 0x11);
    kind = 34;  // an overlay kind is not a partition kind
    CKladeDoc::ConvFrameKind(TRUE, &code, &kind, TRUE);
    EXPECT_EQ(code, 0x11);
}

TEST(Tools, StatusPromptOfThePreviewTabAndTheBlankedBar) {
    BlankHost host;
    CKladeDoc doc;
    EXPECT_EQ(doc.GetStatusPromptText(), Idle());
    doc.GetMedMng()->SetEditMode(3);
    // Without partitions the placement reports an error: string 561.
    CPosMng* pos = doc.GetMedMng()->GetPosMng();
    ASSERT_NE(pos->GetErrCode(POSMODE_CURRENT), 0);
    EXPECT_EQ(doc.GetStatusPromptText(), MyLoadCString(561));
    doc.SetTool(4);  // a tool's prompt comes first
    EXPECT_EQ(doc.GetStatusPromptText(), MyLoadCString(429));
    // Tool 4 is still set, so a blanked bar outranks even a tool's prompt.
    host.blank = TRUE;
    EXPECT_EQ(doc.GetStatusPromptText(), Idle());
    // The overlay document has no page text.
    CKlOvdDoc ovd;
    ovd.GetMedMng()->SetEditMode(3);
    // Blanking goes off again; otherwise the idle text would say nothing about this kind of
    // document.
    host.blank = FALSE;
    EXPECT_EQ(ovd.GetStatusPromptText(), Idle());
    // A laid-out form: its page and page count.
    {  // its own host from here on
        FormFixture f;
        f.doc.GetMedMng()->SetEditMode(3);
        f.doc.UpdatePagePos(TRUE);
        CPosMng* fpos = f.doc.GetMedMng()->GetPosMng();
        ASSERT_EQ(fpos->GetErrCode(POSMODE_CURRENT), 0);
        CString page;
        page.Format(MyLoadString(560), fpos->GetCurrentPage(POSMODE_CURRENT),
                    fpos->GetMaxPage(POSMODE_CURRENT));
        EXPECT_EQ(f.doc.GetStatusPromptText(), page);
        // Both strings above are built from string 560, so they would also match if it were empty.
        // Finding a 1 shows that the numbers got into the text.
        EXPECT_NE(page.Find('1'), -1);
    }
}
