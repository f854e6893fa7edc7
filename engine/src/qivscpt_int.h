// The state of one parse of a print script, shared by the parser's files:
// the section and key handling (qivscpt.cpp), the DATA FORMAT lines
// (qivscptdf.cpp) and the [CONTROL] lines (qivscptctl.cpp).
#pragma once

#include "qivscpt.h"

namespace scpt {

enum class Section {
    None,
    Environment,
    DataFormat,
    Control,
    Printer,
    DataFormatRh,
    DbConnect,
    SqlRh,
    Sql,
    Ignored
};

struct Context {
    ENVTBL* env = nullptr;
    PROCTBL** procTbl = nullptr;
    IFTBL** ifTbl = nullptr;
    bool formOnly = false;
    int lineNo = 0;
    Section section = Section::None;
    bool configDone = false;  // ConfigInfo ran (its file is to be released)
    bool setRepChecked = false;
    int usrCount = 0;             // entries of pUsrTbl
    int extCount = 0;             // entries of pExtTbl
    int procNext = 1;             // next free slot of the statement table
    int ifCount = 0;              // entries of the condition table
    EXTTBL* paragraph = nullptr;  // the paragraph being read
    bool keepSql = false;         // the lines of the current SQL section are kept

    int NameWidth() const { return ScptNameWidth(env->cItemType ? env->cItemType : SCPT_ITEMTYPE_AN); }
};

// Reports message `number` with the line number; returns -1.
int Fail(const Context& ctx, int number);
// Message 10 with an error trace; returns -1.
int NoMemory();

// One line of each section; 0, or -1 after the message.
int DataFormatLine(Context& ctx, const char* line, bool reportHead);
int ControlLine(Context& ctx, const char* line);
// Closes the statement run of the open paragraph (end of [CONTROL] or of the file).
void EndParagraph(Context& ctx);

// Does `p` begin with `word`? Returns the position after it, or null.
const char* Keyword(const char* p, const char* word);

}  // namespace scpt
