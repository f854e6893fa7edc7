// The samples the build made: every form loads back with the form loader
// and holds the partitions and items the maker built, the overlay loads
// back with its objects and Japanese text, the engine's script reader takes
// the scripts, and the data is in the encodings its names say.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "grid.h"
#include "keenv.h"
#include "medbarcode.h"
#include "medtextkinds.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "plat/msgseam.h"
#include "plat/registry.h"
#include "plat/sjis.h"
#include "qivdb.h"
#include "qivscpt.h"
#include "qivwin32.h"
#include "samplemaker.h"
#include "testenv.h"

namespace {

std::string SamplePath(const std::string& name) { return std::string(QIV_SAMPLES_DIR) + "/" + name; }

std::string ReadAll(const std::string& path) {
    QFile in(QString::fromStdString(path));
    if (!in.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = in.readAll();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

int LoadForm(CManageMedItm& mng, const std::string& path) {
    CGrid grid;
    unsigned char flag = 0;
    CString text;
    CTypedPtrList<CPtrList, COvdItemGraph*> lines;
    const int result = mng.LoadFile(path.c_str(), grid, flag, text, lines, 1);
    while (!lines.IsEmpty()) delete lines.RemoveHead();
    return result;
}

// What a saved form must give back: whether its slots carry the control
// prefix or are packed, its partitions in order, and its
// items by name with what printing them depends on. The loader opens
// alphanumeric items as mixed ones (OCR-B stays OCR-B).
std::vector<std::string> Describe(CManageMedItm& mng) {
    std::vector<std::string> out;
    out.push_back((mng.GetMedConst()->Byte(MEDCONST_FLAG28) & MEDC28_PACKED) ? "packed" : "prefixed");
    CMedGroupList& groups = mng.GetGroupList();
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        CMedGroup* g = groups.GetNext(pos);
        out.push_back("part " + g->GetName().str() + " h" + std::to_string(g->GetHeight()) + " graphs" +
                      std::to_string(g->GetGraphItemList().GetCount()));
    }
    std::vector<std::string> items;
    CMedItemList& list = mng.GetItemList();
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        CMedItem* item = list.GetNext(pos);
        std::ostringstream s;
        s << item->GetItemName().str() << " kind" << (item->GetKind() == MEDKIND_ANK ? MEDKIND_MIX : item->GetKind())
          << " at" << item->GetItmPos().x << "," << item->GetItmPos().y << " len" << item->GetLength() << " rep"
          << item->GetRepcnt() << " parent"
          << (item->GetParent() != nullptr ? item->GetParent()->GetItemName().str() : "-");
        if (auto* bar = dynamic_cast<CMedItemBar*>(item)) s << " bc" << int(bar->GetBc());
        if (auto* ltr = dynamic_cast<CMedItemLtr*>(item)) s << " text" << ltr->GetPltdata().str();
        items.push_back(s.str());
    }
    std::sort(items.begin(), items.end());
    out.insert(out.end(), items.begin(), items.end());
    return out;
}

bool HasItem(const std::vector<std::string>& described, const std::string& start) {
    return std::any_of(described.begin(), described.end(),
                       [&](const std::string& line) { return line.rfind(start, 0) == 0; });
}

// The script reader reads the installation settings first: an empty
// config.qiv in a private installation folder.
void InstallFolder() {
    const std::string folder = qivtest::PrivateRoot() + "/install/";
    QDir().mkpath(QString::fromStdString(folder));
    QFile config(QString::fromStdString(folder + "config.qiv"));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Tarvex\\QIV2000", 0, nullptr, 0, KEY_ALL_ACCESS,
                             nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueEx(key, "InstallPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                  static_cast<DWORD>(folder.size() + 1));
    RegCloseKey(key);
}

}  // namespace

// Each made form loads back equal to a fresh build of the same sample, and
// holds the items its print script and data need.
TEST(Samples, FormsLoadBackAsBuilt) {
    struct Case {
        const char* form;
        std::vector<std::string> expected;  // starts of lines that must be there
    };
    const Case cases[] = {
        {samples::kListForm,
         {"prefixed", "part PAGE", "part DE", "LINE kind11", "CODE kind4", "NAME kind4", "AMOUNT kind2", "MARK kind4"}},
        {samples::kSummaryForm, {"packed", "part CH", "part CF1", "part CF2", "part PF", "BRANCH kind4", "DEPTTOTAL kind2",
                                 "BRTOTAL kind2", "PAGETOTAL kind2"}},
        {samples::kOverlayForm, {"packed", "CUSTOMER kind4", "JAN kind9", "QR kind9", "SLIPNO kind10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        const auto& forms = samples::Forms();
        auto sample = std::find_if(forms.begin(), forms.end(), [&](const auto& f) { return f.name == c.form; });
        ASSERT_NE(sample, forms.end());
        const auto built = Describe(*sample->build());
        CManageMedItm loaded;
        loaded.SetDspMessageFlag(0);
        ASSERT_EQ(LoadForm(loaded, SamplePath(std::string(c.form) + ".pmd")), 1);
        const auto read = Describe(loaded);
        EXPECT_EQ(read, built);
        for (const std::string& start : c.expected) EXPECT_TRUE(HasItem(read, start)) << start;
    }
}

// The overlay reads back with its rounded frame, rules, Japanese captions
// and logo, in the order the maker added them.
TEST(Samples, OverlayLoadsBack) {
    CManageOvdItm read;
    ASSERT_EQ(read.LoadFile(SamplePath(std::string(samples::kOverlayFile) + ".ovd").c_str(), 1, nullptr), 0);
    auto built = samples::BuildOverlay();
    ASSERT_EQ(read.OvdItemList.GetCount(), built->OvdItemList.GetCount());
    POSITION r = read.OvdItemList.GetHeadPosition();
    for (POSITION b = built->OvdItemList.GetHeadPosition(); b;) {
        COvdItem* want = built->OvdItemList.GetNext(b);
        COvdItem* got = read.OvdItemList.GetNext(r);
        ASSERT_EQ(got->GetKind(), want->GetKind());
        EXPECT_EQ(got->GetItmStrPos(), want->GetItmStrPos());
        if (auto* text = dynamic_cast<COvdItemStr*>(want)) {
            EXPECT_EQ(dynamic_cast<COvdItemStr*>(got)->GetString(), text->GetString());
        }
        if (auto* rect = dynamic_cast<COvdItemRect*>(want)) {
            EXPECT_EQ(dynamic_cast<COvdItemRect*>(got)->GetLupRound(), rect->GetLupRound());
        }
        if (dynamic_cast<COvdItemImage*>(want) != nullptr) {
            std::vector<BYTE> a, b2;
            ASSERT_TRUE(dynamic_cast<COvdItemImage*>(want)->GetPackedBitmap(a));
            ASSERT_TRUE(dynamic_cast<COvdItemImage*>(got)->GetPackedBitmap(b2));
            EXPECT_EQ(a, b2);
        }
    }
}

// The engine's script reader takes each script as a print run does; the
// slip's script turns the overlay on and passes its name on to the print
// stream. The list data is Shift-JIS, the other data UTF-8, both with
// Japanese names.
TEST(Samples, ScriptsAndData) {
    const struct {
        const char* script;
        BYTE overlay;
        const char* printerLine;
    } scripts[] = {
        {"LIST.qiv", 0, "PRTDRV PDF"},
        {"SUMMARY.qiv", 0, "PRTDRV PDF"},
        {"OVERLAY.qiv", 'Y', "OVLPNAME OVERLAY"},
    };
    InstallFolder();
    for (const auto& s : scripts) {
        SCOPED_TRACE(s.script);
        ENVTBL env{};
        KEENVTbl run{};
        env.pKeEnv = &run;
        env.pDbTbl = InitDbTbl();
        PROCTBL* proc[SCPT_PROC_MAX] = {};
        IFTBL* ifs[SCPT_IF_MAX] = {};
        const std::string prtinf = qivtest::PrivateRoot() + "/prtinf.txt";
        stScptRun = SCPTRUN{};
        stScptRun.pPrtInf = Qiv1Win32_fopen(prtinf.c_str(), "w");
        ASSERT_NE(stScptRun.pPrtInf, nullptr);
        plat::msgseam::Clear();
        EXPECT_EQ(ScriptInfo(SamplePath(s.script).c_str(), &env, proc, ifs, 0), 0);
        for (const auto& m : plat::msgseam::Recorded()) ADD_FAILURE() << "message " << m.number;
        Qiv1Win32_fclose(stScptRun.pPrtInf);
        stScptRun = SCPTRUN{};
        ScriptTblFree(proc, ifs);
        KeDbTblFree(env.pDbTbl);
        EXPECT_EQ(run.kecOverlay, s.overlay);
        EXPECT_NE(ReadAll(prtinf).find(s.printerLine), std::string::npos);
    }
    const std::string sjis = ReadAll(SamplePath("list_sjis.csv"));
    std::string utf8;
    ASSERT_TRUE(plat::sjis::ToUtf8(sjis, utf8));
    EXPECT_NE(utf8.find("りんご"), std::string::npos);
    EXPECT_EQ(sjis.find("りんご"), std::string::npos);  // not left in UTF-8
    EXPECT_EQ(std::count(sjis.begin(), sjis.end(), '\n'), 25);
    for (const char* file : {"summary_utf8.csv", "slips_utf8.csv"}) {
        const std::string data = ReadAll(SamplePath(file));
        EXPECT_EQ(QString::fromUtf8(data.data(), static_cast<qsizetype>(data.size())).toUtf8().toStdString(), data)
            << file;
        EXPECT_NE(data.find(std::string(file) == "slips_utf8.csv" ? "株式会社山田商店" : "山田太郎"),
                  std::string::npos)
            << file;
    }
}
