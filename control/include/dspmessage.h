// The control's numbered messages, their captions, event reports and trace
// lines.
#pragma once

#include <string>

#include "plat/types.h"

class CDspMessage {
public:
    static constexpr int kRows = 29;
    static constexpr DWORD kEventBase = 0xC40207D1;
    static constexpr DWORD kTraceError = 0xC4015DC1;
    static constexpr DWORD kTraceInfo = 0x44015DC2;

    // show: 1 a message box, 0 an event report, anything else nothing.
    // title: 0 "Qivctrl", 1 the previewer's caption (the JobDeterrent flag).
    static void DspMessage(HWND owner, short show, short row, short title);
    // Rows 9 and 19 take the text into their placeholder.
    static void DspMessage(HWND owner, short show, short row, long detail, const char* text, short title);
    // type 1 an error line, any other an information line; returns 1.
    static int DspTraceLog(short type, const char* module, const char* function, long line,
                           const char* text);

    // Shift-JIS texts of the table, for callers and tests.
    static std::string RowText(int row, const char* text = nullptr);
    static std::string Caption(short title);
    static std::string TraceLine(short type, const char* module, const char* function, long line,
                                 const char* text);
    // A UTF-8 literal of the control as Shift-JIS.
    static std::string Sjis(const char* utf8);
};
