// The value rules of each category, as tables over forms built in memory.
#include <gtest/gtest.h>

#include <cstring>

#include "accesstest.h"
#include "medbarcode.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medtextkinds.h"
#include "pdocac.h"
#include "plat/profile.h"

using namespace accesstest;

namespace {

struct Row {
    const char* name;
    int result;
    const char* text;
};

// Loads a form made by the builder (grid unit 3: lengths in dots, the
// internal 1/720 inch), walks all items and
// checks the rows against the item called "X" (or the header, item null).
class Values {
public:
    explicit Values(MemoryForm::Builder build, int gridUnit = 3)
        : m_form([=](CPDocData& d) { d.m_grid.SetUnit(gridUnit); build(d); }) {
        m_catalogue.Create();
        EXPECT_EQ(m_access.DocLoad(m_form.Path().c_str()), 1);
    }
    void AtItem(const char* name) {
        ASSERT_TRUE(m_access.SetHeadData(2));
        int more = 1;
        while (more) {
            more = m_access.SetNextData();
            if (Get(m_access, m_catalogue, "項目名").text == name)
                return;
        }
        FAIL() << "no item " << name;
    }
    void Check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            Value v = Get(m_access, m_catalogue, r.name);
            EXPECT_EQ(v.result, r.result) << U(J(r.name)) << " gives " << v.text;
            EXPECT_EQ(v.text, r.text) << r.name << " gives " << v.text;
        }
    }
    CPDocAc m_access;
    CBaseInfo m_catalogue;

private:
    CWinApp m_app{"values"};
    MemoryForm m_form;
};

void SetWord(CPDocData& d, int at, WORD v) {
    d.m_mng.GetMedConst()->bytes[at] = static_cast<BYTE>(v);
    d.m_mng.GetMedConst()->bytes[at + 1] = static_cast<BYTE>(v >> 8);
}
BYTE& Byte(CPDocData& d, int at) { return d.m_mng.GetMedConst()->bytes[at]; }

TEST(Values, Header) {
    Values v([](CPDocData& d) {
        Byte(d, 13) = 0x83;
        Byte(d, 30) = '.';
        Byte(d, 31) = ',';
        Byte(d, 71) = 0x02 | 0x08 | 0x04;  // zoom, typed size, origin
        Byte(d, 96) = 0;
        SetWord(d, 108, 7200);
        SetWord(d, 110, 3600);
        SetWord(d, 152, 72);
        SetWord(d, 154, 144);
        Byte(d, 97) = 2;
        SetWord(d, 98, 360);
        SetWord(d, 256, 90);
        Byte(d, 61) = 1;
        d.m_mng.SetFormatType(2);
        d.m_mng.SetDenType(1);
    });
    v.m_access.SetHeadData(1);
    v.Check({
        {"帳票形式", 1, "伝票"},  {"機能版数", 1, "3"},         {"区切り編集", 1, "9,999.9"},
        {"行ピッチ", 1, "1/8インチ"}, {"用紙方向", 1, "横"},     {"拡大縮小率", 0, "unset"},
        {"任意印刷", 1, "任意"},  {"任意横幅", 1, "3600"},       {"任意縦幅", 1, "7200"},
        {"等方性の保証", 1, "○"}, {"とじしろ", 1, "左"},         {"とじしろ幅", 1, "360"},
        {"原点指定", 1, "○"},     {"原点位置左", 1, "144"},      {"原点位置上", 1, "72"},
        {"文字下線幅", 1, "固定"}, {"キャラクタ間ギャップ幅", 1, "－"}, {"段組み印刷", 0, "unset"},
    });
}

TEST(Values, HeaderWithoutZoom) {
    Values v([](CPDocData& d) {
        Byte(d, 30) = ',';
        Byte(d, 31) = '.';
        SetWord(d, 256, 100);
        d.m_mng.SetFormatType(3);
    });
    v.m_access.SetHeadData(1);
    v.Check({
        {"帳票形式", 1, "unset"}, {"区切り編集", 1, "9.999,9"}, {"行ピッチ", 1, "100"},
        {"任意印刷", 0, "unset"}, {"任意横幅", 0, "unset"},     {"とじしろ幅", 0, "unset"},
        {"原点位置左", 0, "unset"}, {"原点指定", 1, "－"},
    });
}

TEST(Values, ItemKindsAndMasks) {
    Values v([](CPDocData& d) {
        CManageMedItm& m = d.m_mng;
        CMedGroup* g = AddGroup(m, "P", 1200);
        auto* box = static_cast<CMedItemText*>(AddItem(m, MEDKIND_ANK, 0, g, "Box", 720, 360, 1440, 720));
        box->SetTextBox(1);
        CMedItem* body = AddItem(m, MEDKIND_REC, RECTYPE_GROUP, nullptr, "Body");
        static_cast<CMedItemRec*>(body)->SetBody(1);
        AddItem(m, MEDKIND_REC, RECTYPE_GROUP, nullptr, "Group");
        AddItem(m, MEDKIND_REC, 0, nullptr, "Rec");
        AddItem(m, MEDKIND_NUM, 0, g, "Num");
        SetWord(d, 388, 1440);
    });
    v.AtItem("Box");
    v.Check({{"項目種別", 1, "矩形英数字"}, {"領域長", 0, "unset"}, {"サイズ横幅", 1, "1440"},
             {"横位置", 1, "720"}, {"縦位置", 1, "360"}, {"パーティション名", 1, "P"}});
    v.AtItem("Body");
    v.Check({{"項目種別", 1, "ボディ"}, {"項目長", 0, "unset"}, {"横位置", 0, "unset"},
             {"開始位置", 1, "1440"}, {"パーティション名", 0, "unset"}});
    v.AtItem("Group");
    v.Check({{"項目種別", 1, "集団"}, {"開始位置", 0, "unset"}, {"レコード項目形式", 1, "集団"}});
    v.AtItem("Rec");
    v.Check({{"項目種別", 1, "レコードのみ"}, {"レコード項目形式", 1, "テキスト"}, {"親集団項目", 1, "－"}});
    v.AtItem("Num");
    v.Check({{"項目種別", 1, "数字"}, {"ゼロ抑制", 0, "unset"}});
}

TEST(Values, Repeats) {
    struct Case {
        int count, limit, dir;
        const char* across;
        const char* down;
        int splitResult;
    } cases[] = {
        {7, 3, 0, "3", "3", 1}, {7, 2, 0, "4", "2", 1}, {7, 2, 1, "2", "4", 1}, {7, 0, 0, "unset", "unset", 0},
    };
    for (const Case& c : cases) {
        Values v([&](CPDocData& d) {
            CMedItem* item = AddItem(d.m_mng, MEDKIND_ANK, 0, AddGroup(d.m_mng, "P", 900), "X");
            item->SetRepflag(1);
            item->SetRepcnt(static_cast<WORD>(c.count));
            item->SetReplim(static_cast<WORD>(c.limit));
            item->SetRepdir(static_cast<BYTE>(c.dir));
            item->SetRepw(720);
        });
        v.AtItem("X");
        v.Check({{"繰返し横", c.splitResult, c.across}, {"繰返し縦", c.splitResult, c.down},
                 {"繰返し総数", 1, "7"}, {"繰返し方向", 1, c.dir == 0 ? "下" : "右"}, {"繰返し間隔横", 1, "720"}});
    }
}

TEST(Values, FontsAndColours) {
    struct Case {
        int color;
        const char* text;
    } colours[] = {{0, "黒"}, {15, "暗灰"}, {16, "カ1"}, {20, "カ5"}};
    for (const Case& c : colours) {
        Values v([&](CPDocData& d) {
            auto* t = static_cast<CMedItemText*>(AddItem(d.m_mng, MEDKIND_ANK, 0, AddGroup(d.m_mng, "P", 900), "X"));
            t->SetItemColor(c.color);
            t->SetFontBold(1);
            t->SetAlignment(0x20);
            t->SetFontisspace2(1);
        });
        v.AtItem("X");
        v.Check({{"項目色", 1, c.text}, {"文字スタイル", 1, "太字"}, {"文字配置", 1, "均等配置"},
                 {"日本語ピッチ", 0, "unset"}, {"前空白データ削除", 1, "○"}});
    }
}

TEST(Values, Partition) {
    Values v([](CPDocData& d) {
        CMedGroup* fixed = AddGroup(d.m_mng, "Fixed", 720);
        fixed->SetKind(0);
        fixed->SetPosInPage(1440);
        fixed->SetAfterControl(1);
        CMedGroup* floating = AddGroup(d.m_mng, "Float", 360);
        floating->SetKind(1);
        floating->SetAfterPrint(2);
        AddItem(d.m_mng, MEDKIND_ANK, 0, fixed, "A");
        AddItem(d.m_mng, MEDKIND_ANK, 0, fixed, "B");
    });
    ASSERT_TRUE(v.m_access.SetHeadData(4));
    v.m_access.SetNextData();
    v.Check({{"パーティション形式", 1, "固定"}, {"パーティション開始位置", 1, "1440"}, {"パーティション縦幅", 1, "720"},
             {"印刷後制御", 1, "改ページ"}, {"パーティション構成項目", 1, "  1 : B,  2 : A"}});
    v.m_access.SetNextData();
    v.Check({{"パーティション形式", 1, "浮動"}, {"パーティション開始位置", 0, "unset"},
             {"印刷後制御", 1, "改行数：2"}, {"パーティション構成項目", 1, "－"}});
}

TEST(Values, OutputFormatAppliesAlsoWithoutValue) {
    Values v([](CPDocData& d) { AddItem(d.m_mng, MEDKIND_ANK, 0, AddGroup(d.m_mng, "P", 900), "X"); });
    CObject* e = nullptr;
    ASSERT_TRUE(v.m_catalogue.Lookup(J("項目長"), e));
    static_cast<CBaseEntry*>(e)->m_format = "%s chars";
    ASSERT_TRUE(v.m_catalogue.Lookup(J("繰返し総数"), e));
    static_cast<CBaseEntry*>(e)->m_format = "<%s>";
    ASSERT_TRUE(v.m_catalogue.Lookup(J("項目名"), e));
    static_cast<CBaseEntry*>(e)->m_format = "%s%n%s";
    v.AtItem("X");
    v.Check({{"項目長", 1, "0 chars"}, {"繰返し総数", 0, "<unset>"}});
}

TEST(Values, OlderLevelNamesLoseTheirBracket) {
    struct Case {
        BYTE level;
        const char* name;
    } cases[] = {{3, "X]"}, {0x7F, "X]"}, {14, "[X]"}, {0x83, "[X]"}};
    for (const Case& c : cases) {
        Values v([&](CPDocData& d) {
            Byte(d, 13) = c.level;
            AddItem(d.m_mng, MEDKIND_ANK, 0, AddGroup(d.m_mng, "P", 900), "[X]");
        });
        v.AtItem(c.name);
    }
}

}  // namespace
