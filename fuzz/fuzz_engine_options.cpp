// Fuzzes the engine's option handling: the option scanner over an argument
// vector (the input's words, split at NUL bytes), the values of the options
// as the run driver hands them on (database kind, time-out, name, user,
// password, the SET and SQL replacement lists), the SET values read from
// their list, the SQL statements built from the remaining words as script
// lines with the replacement values, and the masked command line of the log.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "enginefuzz.h"
#include "qivalloc.h"
#include "qivdb.h"
#include "qivengine.h"
#include "qiverr.h"
#include "qivgetopt.h"
#include "qivscpt.h"
#include "qivsqltpl.h"

namespace {

// The option letters of the print program: every one takes a value.
const char kLetters[] = "tavrefncsqybuwo";

void Option(KEDBTBL* record, int letter, const char* value) {
    QivDbConnect connect{};
    switch (letter) {
    case 'y': ParamDbType(value, &connect); break;
    case 'o': ParamDbTmout(value, record); break;
    case 'b': ParamDbName(record, value); break;
    case 'u': ParamDbUser(record, value); break;
    case 'w': ParamDbPasswd(record, value); break;
    case 'q': ParamSqlRep(record, value); break;
    case 's': ParamSetRep(record, value); break;
    default:
        if (char* copy = ParamBUWQS(value)) Kefrfree(copy);
        break;
    }
}

void Statements(KEDBTBL* record, const std::vector<std::string>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        const int which = i % 2 ? 1 : 2;  // report-head and detail lines in turn
        int32_t& count = which == 1 ? record->iRhCount : record->iSqlCount;
        const int32_t cap = which == 1 ? record->iRhCap : record->iSqlCap;
        if (count + 1 >= cap && SqlTblAlloc(record, which) != 0) return;
        char** table = which == 1 ? record->ppRhSql : record->ppSql;
        if (ScptSql(lines[i].c_str(), table, count) != 0) return;
        ++count;
    }
    SetSqlToDbExeTbl(record);
}

int Markers(const char* sql) {
    ke::SqlTemplateScanner scanner(sql);
    ke::SqlTemplateScanner::Piece piece;
    int n = 0;
    while (scanner.Next(&piece))
        if (piece.kind == ke::SqlTemplateScanner::Kind::Text)
            for (char c : piece.text) n += c == '?';
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qivfuzz::QuietEngineOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words = qivfuzz::Words(data, size, "qivprint");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    const int argc = static_cast<int>(words.size());

    KEDBTBL* record = InitDbTbl();
    if (!record) return 0;
    QIVoptind = 0;
    for (int guard = 0; guard < 4 * argc + 4; ++guard) {
        int letter = QIVgetopt(argc, argv.data(), kLetters);
        if (letter == -1) break;
        // A long option ("-title ABC") takes the word after it.
        if (pcQivOptLongVal && (letter == 't' || letter == 'a' || letter == 'v')) iQivOptSkip = 1;
        if (letter != '?' && QIVoptarg) Option(record, letter, QIVoptarg);
    }
    if (QIVoptind < 0 || QIVoptind > argc) std::abort();

    if (record->pSetRep && ScptCheckSetRep(record) == 0) {
        char operand[SCPT_OPERAND];
        for (int i = 0; i < 64 && ScptSetRep(record, operand) == 0; ++i) {
            if (std::strlen(operand) >= sizeof operand) std::abort();
        }
    }
    std::vector<std::string> lines(words.begin() + 1, words.end());
    bool markers = false;
    for (const std::string& line : lines) markers = markers || line.find('?') != std::string::npos;
    Statements(record, lines);
    // Every value is bound: the statement's markers (outside its literals,
    // names and comments) are as many as its values.
    const QivDbStatement& statement = *record->pStatement;
    if (!markers) {
        if (statement.headSql && Markers(statement.headSql) != statement.headParamCount) std::abort();
        if (statement.detailSql && Markers(statement.detailSql) != statement.detailParamCount) std::abort();
    }
    KeDbTblFree(record);

    (void)KeMaskPassword(words);
    return 0;
}
