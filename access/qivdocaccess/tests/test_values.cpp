// The value rules of each category, as tables over forms built in memory.
#include <gtest/gtest.h>

#include <cstring>

#include "accesstest.h"
#include "medbarcode.h"
#include "medchoice.h"
#include "medgroup.h"
#include "medrecord.h"
#include "medrect.h"
#include "medspecial.h"
#include "medtextkinds.h"
#include "pdocac.h"
#include "plat/profile.h"

using namespace accesstest;

namespace {

// One expected attribute: its name in UTF-8, the result code and the text. Since the text starts
// as "unset", the pair 0 and "unset" means that the attribute has no value here, while 1 and
// "unset" means that it was accepted but no text was written. The pointers are not owned, so the
// strings must live until Check returns.
struct Row {
    const char* name;
    int result;
    const char* text;
};

// Loads a form made by the builder and saved (or, for states a saved form
// cannot hold, filled in memory; grid unit 3: lengths in dots, the internal
// 1/720 inch), walks all items and checks the rows against the item called
// "X" (or the header, item null).
class Values {
public:
    enum Store { Saved, InMemory };
    // The unit is set before the caller's builder runs, so a builder may still change it. The
    // default of 3 makes lengths come back in the same dots the builder put in, and the rows can
    // state them unconverted.
    explicit Values(SavedForm::Builder build, int gridUnit = 3, Store store = Saved) {
        auto withUnit = [=](CPDocData& d) {
            d.m_grid.SetUnit(gridUnit);
            build(d);
        };
        std::string path;
        if (store == Saved) {
            m_saved = std::make_unique<SavedForm>(withUnit);
            EXPECT_TRUE(m_saved->Saved());
            path = m_saved->Path();
        } else {
            // Held as a member, not as a local, because the in-memory loader is installed only as
            // long as this object lives, and DocLoad below needs it.
            m_memory = std::make_unique<MemoryForm>(withUnit);
            path = m_memory->Path();
        }
        m_catalogue.Create();
        EXPECT_EQ(m_access.DocLoad(path.c_str()), 1);
    }
    // Leaves the access object standing on the named item, which is what the following Check
    // reads. It walks in mode 2 so that literals and date items can be found too. The name is
    // compared as the catalogue formats it, so a changed output format of the name attribute
    // affects the search.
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
    // Reads do not move the position, so one AtItem or SetNextData can be followed by many rows.
    // Both the code and the text are compared, because a wrong code may come with the right text.
    void Check(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            Value v = Get(m_access, m_catalogue, r.name);
            EXPECT_EQ(v.result, r.result) << U(J(r.name)) << " gives " << v.text;
            EXPECT_EQ(v.text, r.text) << r.name << " gives " << v.text;
        }
    }
    // Declared before the access object, so the application object already exists when the
    // constructor loads the form and is destroyed after the access object.
    CWinApp m_app{"values"};
    CPDocAc m_access;
    CBaseInfo m_catalogue;

private:
    std::unique_ptr<SavedForm> m_saved;
    std::unique_ptr<MemoryForm> m_memory;
};

// Stores a word in the form's constant area, low byte first: 7200 is 0x1C20, so 0x20 goes to the
// given offset and 0x1C to the next one.
void SetWord(CPDocData& d, int at, WORD v) {
    d.m_mng.GetMedConst()->bytes[at] = static_cast<BYTE>(v);
    d.m_mng.GetMedConst()->bytes[at + 1] = static_cast<BYTE>(v >> 8);
}
// Returns a reference into the form's own area, so an assignment to the call changes the form.
BYTE& Byte(CPDocData& d, int at) { return d.m_mng.GetMedConst()->bytes[at]; }

TEST(Values, Header) {
    Values v([](CPDocData& d) {
        Byte(d, 13) = 0x83;
        // Byte 30 is the decimal mark and byte 31 the grouping mark: '.' and ',' give "9,999.9".
        // HeaderWithoutZoom swaps them and expects "9.999,9".
        Byte(d, 30) = '.';
        Byte(d, 31) = ',';
        Byte(d, 71) = 0x02 | 0x08 | 0x04;  // zoom, typed size, origin
        Byte(d, 96) = 0;
        // The height comes before the width: 7200 at offset 108 is reported as the typed height
        // and 3600 at 110 as the typed width.
        SetWord(d, 108, 7200);
        SetWord(d, 110, 3600);
        // The vertical value is first here too: 72 is the top and 144 the left of the origin.
        SetWord(d, 152, 72);
        SetWord(d, 154, 144);
        Byte(d, 97) = 2;
        SetWord(d, 98, 360);
        // A line pitch of 90 dots is an eighth of the 720 dots in an inch and is shown as a
        // fraction. The 100 in the next test is no such fraction and comes out as the plain
        // number.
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

// The builder leaves the flag byte 71 alone, so the typed sizes and the origin's position have no
// value, while the origin setting itself still answers with its "no" mark. Format type 0 is
// accepted with result 1 but writes no text.
TEST(Values, HeaderWithoutZoom) {
    Values v([](CPDocData& d) {
        Byte(d, 30) = ',';
        Byte(d, 31) = '.';
        SetWord(d, 256, 100);
        d.m_mng.SetFormatType(0);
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
        // This flag alone turns the text item into a box: the kind changes, and the area length
        // gives way to the width and height.
        box->SetTextBox(1);
        // The three records are made without a partition, so they have neither partition name nor
        // position. They differ only in record type and body flag: the body has a start position,
        // the group does not, and the record of type 0 is reported as text.
        CMedItem* body = AddItem(m, MEDKIND_REC, RECTYPE_GROUP, nullptr, "Body");
        static_cast<CMedItemRec*>(body)->SetBody(1);
        AddItem(m, MEDKIND_REC, RECTYPE_GROUP, nullptr, "Group");
        AddItem(m, MEDKIND_REC, 0, nullptr, "Rec");
        AddItem(m, MEDKIND_NUM, 0, g, "Num");
    });
    // The reader turns alphanumeric items other than OCR-B into mixed ones.
    v.AtItem("Box");
    v.Check({{"項目種別", 1, "矩形テキスト"}, {"領域長", 0, "unset"}, {"サイズ横幅", 1, "1440"},
             {"横位置", 1, "720"}, {"縦位置", 1, "360"}, {"パーティション名", 1, "P"}});
    v.AtItem("Body");
    v.Check({{"項目種別", 1, "ボディ"}, {"項目長", 0, "unset"}, {"横位置", 0, "unset"},
             {"開始位置", 1, "0"}, {"パーティション名", 0, "unset"}});
    v.AtItem("Group");
    v.Check({{"項目種別", 1, "集団"}, {"開始位置", 0, "unset"}, {"レコード項目形式", 1, "集団"}});
    v.AtItem("Rec");
    v.Check({{"項目種別", 1, "レコードのみ"}, {"レコード項目形式", 1, "テキスト"}, {"親集団項目", 1, "－"}});
    v.AtItem("Num");
    v.Check({{"項目種別", 1, "数字"}, {"ゼロ抑制", 0, "unset"}});
}

TEST(Values, Repeats) {
    // The limit is how many repeats fit along the repeat direction; the other direction gets the
    // count divided by the limit, rounded up. Seven with a limit of 3 going down makes 3 down and
    // 3 across; with a limit of 2 it is 2 down and 4 across, and direction 1 swaps the two. A
    // limit of 0 gives no split at all, but the total, direction and spacing remain.
    struct Case {
        int count, limit, dir;
        const char* across;
        const char* down;
        int splitResult;
    } cases[] = {
        {7, 3, 0, "3", "3", 1}, {7, 2, 0, "4", "2", 1}, {7, 2, 1, "2", "4", 1}, {7, 0, 0, "unset", "unset", 0},
    };
    for (const Case& c : cases) {
        // A saved repeat without a limit comes back with its count as limit.
        Values v(
            [&](CPDocData& d) {
            CMedItem* item = AddItem(d.m_mng, MEDKIND_ANK, 0, AddGroup(d.m_mng, "P", 900), "X");
            item->SetRepflag(1);
            item->SetRepcnt(static_cast<WORD>(c.count));
            item->SetReplim(static_cast<WORD>(c.limit));
            item->SetRepdir(static_cast<BYTE>(c.dir));
            item->SetRepw(720);
            },
            3, c.limit == 0 ? Values::InMemory : Values::Saved);
        v.AtItem("X");
        v.Check({{"繰返し横", c.splitResult, c.across}, {"繰返し縦", c.splitResult, c.down},
                 {"繰返し総数", 1, "7"}, {"繰返し方向", 1, c.dir == 0 ? "下" : "右"}, {"繰返し間隔横", 1, "720"}});
    }
}

TEST(Values, FontsAndColours) {
    // Colours up to 15 have fixed names. From 16 on the text is a numbered one counted from 1, so
    // 16 gives number 1 and 20 gives number 5; 15 and 16 test both sides of the change.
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
        // Kind 0 is a fixed partition and has a start position; kind 1 is a floating one and has
        // none. The two also take different paths for the control after printing: the first sets a
        // page break, the second a number of lines to feed, which appears in the text.
        CMedGroup* fixed = AddGroup(d.m_mng, "Fixed", 720);
        fixed->SetKind(0);
        fixed->SetPosInPage(1440);
        fixed->SetAfterControl(1);
        CMedGroup* floating = AddGroup(d.m_mng, "Float", 360);
        floating->SetKind(1);
        floating->SetAfterPrint(2);
        // The member list numbers the items from 1, padded to three columns, and joins them with
        // commas. The second partition stays empty to show that no members gives a dash with
        // result 1, not a missing value.
        AddItem(d.m_mng, MEDKIND_ANK, 0, fixed, "A");
        AddItem(d.m_mng, MEDKIND_ANK, 0, fixed, "B");
    });
    ASSERT_TRUE(v.m_access.SetHeadData(4));
    // SetHeadData stands before the first partition, so one move is needed before anything can be
    // read.
    v.m_access.SetNextData();
    v.Check({{"パーティション形式", 1, "固定"}, {"パーティション開始位置", 1, "1440"}, {"パーティション縦幅", 1, "720"},
             {"印刷後制御", 1, "改ページ"}, {"パーティション構成項目", 1, "  1 : A,  2 : B"}});
    v.m_access.SetNextData();
    v.Check({{"パーティション形式", 1, "浮動"}, {"パーティション開始位置", 0, "unset"},
             {"印刷後制御", 1, "改行数：2"}, {"パーティション構成項目", 1, "－"}});
}

TEST(Values, OutputFormatAppliesAlsoWithoutValue) {
    Values v([](CPDocData& d) { AddItem(d.m_mng, MEDKIND_ANK, 0, AddGroup(d.m_mng, "P", 900), "X"); });
    // The formats are changed after the form has been loaded, which works because they are applied
    // at each read.
    CObject* e = nullptr;
    ASSERT_TRUE(v.m_catalogue.Lookup(J("項目長"), e));
    static_cast<CBaseEntry*>(e)->m_format = "%s chars";
    ASSERT_TRUE(v.m_catalogue.Lookup(J("繰返し総数"), e));
    // The item has no repeat, so the result stays 0, yet the format is still put round the text
    // the caller passed in: "unset" becomes "<unset>". A caller that ignores the result would show
    // this text.
    static_cast<CBaseEntry*>(e)->m_format = "<%s>";
    ASSERT_TRUE(v.m_catalogue.Lookup(J("項目名"), e));
    // This format has more than a single %s and must be passed over, leaving the bare name. AtItem
    // depends on that: it compares the formatted name with "X" and would find no item otherwise.
    static_cast<CBaseEntry*>(e)->m_format = "%s%n%s";
    v.AtItem("X");
    v.Check({{"項目長", 1, "0 chars"}, {"繰返し総数", 0, "<unset>"}});
}

TEST(Values, OlderLevelNamesLoseTheirBracket) {
    // The loss of the bracket is not a plain "below some level" rule: 3 and 0x7F drop it, but 14,
    // which lies between them, keeps it, as does 0x83. Only the leading bracket goes; the closing
    // one stays.
    struct Case {
        BYTE level;
        const char* name;
    } cases[] = {{3, "X]"}, {0x7F, "X]"}, {14, "[X]"}, {0x83, "[X]"}};
    for (const Case& c : cases) {
        Values v([&](CPDocData& d) {
            Byte(d, 13) = c.level;
            AddItem(d.m_mng, MEDKIND_ANK, 0, AddGroup(d.m_mng, "P", 900), "[X]");
            },
            3, Values::InMemory);
        // The search is itself the check, as it fails when no item has the expected name.
        v.AtItem(c.name);
    }
}

}  // namespace

// Edit formats of the numeric, date, time and postal families, each read back
// from a saved form.
TEST(Values, EditFormats) {
    Values numeric([](CPDocData& d) {
        auto* n = static_cast<CMedItemNum*>(AddItem(d.m_mng, MEDKIND_NUM, 0, AddGroup(d.m_mng, "P", 900), "X"));
        n->SetLength(9);
        // The format kind decides which edit attributes answer. With kind 1 the decimals and the
        // separator have values and the postal separator has none; with kind 8, used for the
        // postal items below, it is the reverse for the postal separator and zero suppression.
        n->SetFmtkind(1);
        n->SetEdatr(0x1000 | 0x0100 | 0x0001);
        n->SetExtsepa(0x08);
        n->SetEdchar(',');
        n->SetUnder0(2);
        n->SetSigntype(1);
    });
    numeric.AtItem("X");
    numeric.Check({{"小数部桁数", 1, "2"}, {"全ゼロサプレス", 1, "○"}, {"正符号表示", 1, "－"},
                   {"負符号", 1, "△"}, {"負符号の色強調", 1, "－"}, {"区切り繰返し", 1, "－"},
                   {"区切り文字", 1, ","}, {"通貨記号", 0, "unset"}, {"郵便番号区切り", 0, "unset"}});

    Values date([](CPDocData& d) {
        // A date item carries its picture as its text, as the designer gives it.
        auto* t = dynamic_cast<CMedItemLtr*>(AddItem(d.m_mng, MEDKIND_DATE, 0, AddGroup(d.m_mng, "P", 900), "X"));
        // A fatal assertion returns from the function it stands in, here the builder, which
        // therefore has to return void. It keeps the null pointer from being used below.
        ASSERT_NE(t, nullptr);
        t->SetPltdata("YYYY/MM/DD");
        t->SetDatedata("YYYY/MM/DD");
        t->SetDateatr(0x8000);
    });
    date.AtItem("X");
    // The catalogue gives a date item no edit class and no all-zero suppression.
    date.Check({{"分類", 0, "unset"}, {"編集形式文字列", 1, "YYYY/MM/DD"}, {"ゼロ抑制", 1, "○"},
                {"全ゼロサプレス", 0, "unset"}, {"区切り繰返し", 0, "unset"}});

    // The same postal item with one attribute bit changed: 0x20 separates with a hyphen, 0x40 with
    // a blank.
    struct Postal {
        BYTE attribute;
        const char* text;
    } postals[] = {{0x20, "ハイフン"}, {0x40, "空白"}};
    for (const Postal& p : postals) {
        Values postal([&](CPDocData& d) {
            auto* m = static_cast<CMedItemMix*>(AddItem(d.m_mng, MEDKIND_MIX, 0, AddGroup(d.m_mng, "P", 900), "X"));
            m->SetLength(8);
            m->SetFmtkind(8);
            m->SetPostatr(p.attribute);
        });
        postal.AtItem("X");
        postal.Check({{"分類", 1, "郵便"}, {"郵便番号区切り", 1, p.text}, {"ゼロ抑制", 0, "unset"}});
    }
}

TEST(Values, TextBoxLayout) {
    Values v([](CPDocData& d) {
        auto* box = static_cast<CMedItemText*>(
            AddItem(d.m_mng, MEDKIND_MIX, 0, AddGroup(d.m_mng, "P", 1800), "X", 720, 360, 2880, 1440));
        box->SetTextBox(1);
        // Four different margins, so that two sides mixed up on saving, reading or reporting would
        // show in the rows.
        box->SetMargin(TEXTMARGIN_TOP, 36);
        box->SetMargin(TEXTMARGIN_BOTTOM, 72);
        box->SetMargin(TEXTMARGIN_LEFT, 108);
        box->SetMargin(TEXTMARGIN_RIGHT, 144);
        box->SetRevBaseline(1);
        box->SetWordWrap(1);
    });
    v.AtItem("X");
    v.Check({{"上余白", 1, "36"}, {"下余白", 1, "72"}, {"左余白", 1, "108"}, {"右余白", 1, "144"},
             {"配置", 1, "上揃え"}, {"ワードラップ", 1, "○"}});
}

TEST(Values, PostalFrame) {
    // The place is signed, and -60 must come back with its sign after saving. The last case has
    // bit 0x01 set like the first, but with 0x80 added the insertion side is reported as right.
    struct Case {
        BYTE usage, info;
        short place;
        int usageResult;
        const char* usageText;
        int placeResult;
        const char* placeText;
    } cases[] = {
        {0, 0x01, 120, 1, "はがき", 1, "縦"},
        {4, 0x40, -60, 1, "往復", 1, "左"},
        {3, 0x81, 0, 1, "その他", 1, "右"},
    };
    for (const Case& c : cases) {
        Values v([&](CPDocData& d) {
            auto* zip = static_cast<CMedItemSp*>(AddItem(d.m_mng, MEDKIND_SP26, 0, AddGroup(d.m_mng, "P", 900), "X"));
            zip->SetUsage(c.usage);
            zip->SetZipinf(c.info);
            zip->SetZippos(c.place);
        });
        v.AtItem("X");
        // The string made by std::to_string is a temporary that lives until the end of this whole
        // statement, so its pointer is valid while Check runs. Rows kept in a variable would
        // outlive it.
        v.Check({{"媒体種別", c.usageResult, c.usageText},
                 {"挿入位置", c.placeResult, c.placeText},
                 {"枠位置", 1, std::to_string(c.place).c_str()}});
    }
}

TEST(Values, BarCodes) {
    // Each case has its own rows because the code type decides which attributes exist. The
    // customer code has no add-on, and the QR code has neither printed text nor a check character
    // but does have a correction ratio and a split direction.
    struct Case {
        BYTE code, info, dir;
        std::vector<Row> rows;
    } cases[] = {
        {0xC5, 0x03, 1, {{"バーコード種別", 1, "EAN-13"}, {"印字方向", 1, "90"}, {"文字印刷", 1, "○"},
                         {"フラグキャラクタ", 1, "－"}, {"チェックキャラクタ", 1, "○"}, {"アドオン", 1, "－"},
                         {"アドオン項目名", 1, "－"}, {"誤り訂正比率", 0, "unset"}}},
        {0xD1, 0x20, 0, {{"バーコード種別", 1, "カスタマ"}, {"文字印刷", 1, "○"}, {"アドオン", 0, "unset"}}},
        {0xD9, 0x00, 0, {{"バーコード種別", 1, "QR Code (モデル2)"}, {"文字印刷", 0, "unset"},
                         {"チェックキャラクタ", 0, "unset"}, {"誤り訂正比率", 1, "15%"}, {"分割方向", 1, "横"}}},
    };
    for (const Case& c : cases) {
        Values v([&](CPDocData& d) {
            auto* bar = static_cast<CMedItemBar*>(
                AddItem(d.m_mng, MEDKIND_BAR, 0, AddGroup(d.m_mng, "P", 2000), "X", 720, 360, 2880, 1440));
            bar->SetBc(c.code);
            bar->SetBcinf(c.info);
            bar->SetBcdir(c.dir);
            bar->SetLength(13);
            // Set for each code type, yet the EAN-13 rows expect no ratio: the attribute depends
            // on the code type and not on whether a value is stored. For the QR code, 1 stands for
            // 15%.
            bar->SetQRErrRevRat(1);
        });
        v.AtItem("X");
        v.Check(c.rows);
    }
}

TEST(Values, MediaAndChoices) {
    Values media([](CPDocData& d) {
        auto* m = static_cast<CMedItemMedia*>(
            AddItem(d.m_mng, MEDKIND_MEDIA, 0, AddGroup(d.m_mng, "P", 2000), "X", 720, 360, 1440, 1440));
        // Only the clipping bit is set, so centring answers with a dash. The radio label has no
        // value at all, since it does not belong to this kind of item.
        m->SetVsctrl(0x40);
    });
    media.AtItem("X");
    media.Check({{"クリッピング", 1, "○"}, {"中央表示", 1, "－"}, {"ラジオボタンラベル", 0, "unset"}});

    struct Case {
        int kind;
        const char* caption;
        const char* on;
        const char* off;
    } cases[] = {{MEDKIND_RADIO, "ラジオボタンラベル", "ラジオボタン選択時情報", "ラジオボタン非選択時情報"},
                 {MEDKIND_CHECK, "チェックボックスラベル", "チェックボックス選択時情報", "チェックボックス非選択時情報"}};
    for (const Case& c : cases) {
        Values v([&](CPDocData& d) {
            CMedItem* item = AddItem(d.m_mng, c.kind, 0, AddGroup(d.m_mng, "P", 900), "X");
            // Radio buttons and check boxes are both filled through CItemRC, so one builder serves
            // both kinds. They are read back under separate attribute names, which the table
            // supplies.
            auto* choice = dynamic_cast<CItemRC*>(item);
            ASSERT_NE(choice, nullptr);
            // The caption is stored as Shift-JIS and needs the conversion; the plain digits below
            // have the same bytes in both encodings.
            choice->SetCaption(J("はい"));
            choice->SetSelectInfo("1");
            choice->SetNoSelectInfo("0");
        });
        v.AtItem("X");
        v.Check({{c.caption, 1, "はい"}, {c.on, 1, "1"}, {c.off, 1, "0"}, {"クリッピング", 0, "unset"}});
    }
}
