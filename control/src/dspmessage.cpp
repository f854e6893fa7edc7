// Messages and trace lines of the control.
#include "dspmessage.h"

#include <cstdio>

#include "plat/msgseam.h"
#include "plat/sjis.h"
#include "qivcmnutil.h"
#include "qivlog.h"

namespace {

// Rows the control never shows are empty and read as the generic error text.
const char* const kRowsUtf8[CDspMessage::kRows] = {
    "十分なメモリが獲得できないため処理できません。",
    "プロパティに誤りがあります。\n帳票名が指定されていません。",
    "StartDataメソッドを呼び出さずに、DataWriteメソッドを実行することはできません。",
    "StartDataメソッドを呼び出さずに、EndDataメソッドを実行することはできません。",
    "EndDataメソッドを呼び出さずに、StartDataメソッドを再度呼び出すことは出来ません。",
    "EndDataメソッドを呼び出さずに、PageCountメソッドを呼び出すことは出来ません。",
    "EndDataメソッドを呼び出さずに、PrintOutメソッドを呼び出すことは出来ません。",
    "EndDataメソッドを呼び出さずに、Viewメソッドを呼び出すことは出来ません。",
    "StartDataメソッドを呼び出さずに、StopDataメソッドを実行することはできません。",
    "作業用ファイルの作成に失敗しました。詳細情報：%s",
    "使用するモジュールのロードに失敗したため処理できません。",
    "コントロールの初期化に失敗しました。",
    "現在、処理が実行中です。\n実行中の処理が終了してから、再度実行してください。",
    "", "", "", "", "", "",
    "%s",
    "", "", "",
    ("プロパティに誤りがあります。\nデータファイルが指定されていません。\nマルチフォーム出力時には、データファイル"
     "プロパティを指定するか、データファイルの生成メソッドを呼び出してデータファイルを生成してください。"),
    "",
    "プロパティに誤りがあります。\nマルチフォーム出力用帳票名データ区切り文字が指定されていません。",
    "プロパティに誤りがあります。\nマルチフォーム出力用帳票名データフィールド長が指定されていません。",
    "StartDataメソッドで、DataCodeプロパティにSJIS以外の文字コード系を指定できません。",
    "",
};

constexpr DWORD kTraceSource = QIVLOG_FOURCC('Q', 'I', 'V', 'S');

// The rows whose table text holds %s. RowText replaces the mark without testing whether it was
// found, and std::string::replace throws std::out_of_range for npos, so a row listed here must
// keep its %s.
bool TakesText(int row) { return row == 9 || row == 19; }

} // namespace

std::string CDspMessage::Sjis(const char* utf8)
{
    return plat::sjis::FromUtf8Lossy(utf8);
}

std::string CDspMessage::RowText(int row, const char* text)
{
    // A row outside 0 to kRows - 1 gives an empty text and so ends as the generic error text
    // below.
    std::string t = row >= 0 && row < kRows ? Sjis(kRowsUtf8[row]) : std::string();
    if (TakesText(row)) {
        size_t at = t.find("%s");
        // The text goes in after the row has been converted and is not converted itself, so
        // callers pass it in Shift-JIS already.
        t.replace(at, 2, text != nullptr ? text : "");
    }
    // Also reached by row 19 with a null or empty text, since nothing is left of that row once its
    // %s is gone.
    if (t.empty())
        t = Sjis("エラーが発生しました。");
    return t;
}

std::string CDspMessage::Caption(short title)
{
    return title == 1 ? Sjis("プレビューア") : std::string("Qivctrl");
}

void CDspMessage::DspMessage(HWND owner, short show, short row, short title)
{
    DspMessage(owner, show, row, 0, nullptr, title);
}

void CDspMessage::DspMessage(HWND owner, short show, short row, long /*detail*/, const char* text,
                             short title)
{
    // 1 shows a message box, 0 reports an event numbered kEventBase + row, for example kEventBase
    // + 12 for row 12; another value does neither.
    if (show == 1) {
        MessageBox(owner, RowText(row, text).c_str(), Caption(title).c_str(), MB_ICONERROR);
    } else if (show == 0) {
        const char* insert[1] = {text != nullptr ? text : ""};
        PsCmnReportEvent_Qiv(kEventBase + static_cast<DWORD>(row), row == 9 ? 1 : 0, insert);
    }
}

std::string CDspMessage::TraceLine(short type, const char* module, const char* function, long line,
                                   const char* text)
{
    char number[24];
    std::snprintf(number, sizeof number, "%05ld", line);
    // Gives lines such as ERR,LumadriveCtl,CLumadriveCtrl::View,00450,text. Type 1 is ERR, other
    // types are INF, and the line number is padded to five digits.
    return std::string(type == 1 ? "ERR" : "INF") + "," + module + "," + function + "," + number + "," +
           (text != nullptr ? text : "");
}

int CDspMessage::DspTraceLog(short type, const char* module, const char* function, long line,
                             const char* text)
{
    std::string l = TraceLine(type, module, function, line, text);
    PalgObsWriteA(nullptr, kTraceSource, 1, type == 1 ? kTraceError : kTraceInfo, 1, QIVLOG_STRI, l.c_str());
    return 1;
}
