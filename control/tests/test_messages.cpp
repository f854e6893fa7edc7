// The control's message table, captions and trace lines.
#include <gtest/gtest.h>

#include "dspmessage.h"
#include "plat/msgseam.h"

namespace {

TEST(CtrlMessages, RowsCaptionsAndPlaceholders)
{
    struct Case {
        int row;
        const char* text;
        const char* utf8;
    };
    const Case cases[] = {
        {0, nullptr, "十分なメモリが獲得できないため処理できません。"},
        {9, "disk full", "作業用ファイルの作成に失敗しました。詳細情報：disk full"},
        {12, nullptr, "現在、処理が実行中です。\n実行中の処理が終了してから、再度実行してください。"},
        {19, "abc", "abc"},
        {13, nullptr, "エラーが発生しました。"},  // a row the control never shows
        {27, nullptr, "StartDataメソッドで、DataCodeプロパティにSJIS以外の文字コード系を指定できません。"},
        {99, nullptr, "エラーが発生しました。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDspMessage::RowText(c.row, c.text), CDspMessage::Sjis(c.utf8)) << c.row;
    EXPECT_EQ(CDspMessage::Caption(0), "Qivctrl");
    EXPECT_EQ(CDspMessage::Caption(1), CDspMessage::Sjis("プレビューア"));
}

TEST(CtrlMessages, ShowModes)
{
    plat::msgseam::Clear();
    CDspMessage::DspMessage(nullptr, 1, 12, 1);
    CDspMessage::DspMessage(nullptr, 0, 12, 0);  // an event report, no box
    CDspMessage::DspMessage(nullptr, 2, 12, 0);  // nothing
    auto boxes = plat::msgseam::Recorded();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, CDspMessage::Caption(1));
    EXPECT_EQ(boxes[0].style & 0xF0u, 0x10u);
}

TEST(CtrlMessages, TraceLineFormat)
{
    EXPECT_EQ(CDspMessage::TraceLine(0, "LumadriveCtl", "CLumadriveCtrl::PrintOut", 3374, "x"),
              "INF,LumadriveCtl,CLumadriveCtrl::PrintOut,03374,x");
    EXPECT_EQ(CDspMessage::TraceLine(1, "QIVCtrl", "CQivCtrl::QivCmd", 7, nullptr),
              "ERR,QIVCtrl,CQivCtrl::QivCmd,00007,");
}

} // namespace
