// Fuzzes the operators over data values: the arithmetic and total operators,
// MOVE and SET, CASE, CONNECTSTR, HEADSTR and TAILSTR, the conversion of
// script literals into the input's code, and database rows handed to the
// record reader. The input chooses the operator, its operands as the script
// would write them, the run's settings and every item's value bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "enginefuzz.h"
#include "itemtable.h"
#include "kedatacnv.h"
#include "ketext.h"
#include "qivalloc.h"
#include "qivcasestr.h"
#include "qivdb.h"
#include "qivlib2.h"
#include "qivscpt.h"

namespace {

// The items of one form, their value bytes taken from the input.
class Form : public enginetest::ItemTable {
public:
    // The provider returns fewer bytes than asked once the input runs out, so only value.size()
    // bytes are copied; the rest of the value keeps what ItemTable::Add left there.
    MEDTBL* Add(const char* name, int kind, int length, int places, int rep, FuzzedDataProvider& in) {
        MEDTBL* item = ItemTable::Add(name, kind, length, places, rep);
        const std::string value = in.ConsumeBytesAsString(ValueBytes(*item));
        std::memcpy(item->pValue, value.data(), value.size());
        return item;
    }
    // Needs at least one item, since Size() - 1 would wrap on an empty form. Exhausted input
    // yields the lowest index, the first item added.
    MEDTBL* Pick(FuzzedDataProvider& in) { return At(in.ConsumeIntegralInRange<size_t>(0, Size() - 1)); }
};

// Puts the operator code and both operand texts into the item; each copy is told the size of its
// field because the texts' length is the input's choice.
void Operands(MEDTBL* item, BYTE code, const std::string& first, const std::string& second) {
    item->cOpe = code;
    ke::CopyField(item->caOpe1, sizeof item->caOpe1, first);
    ke::CopyField(item->caOpe2, sizeof item->caOpe2, second);
}

// Sets the item's operator, replacing the code Operands stored, and runs it. The codes are single
// bytes, so sizeof is their number: with 11 codes, which = 13 gives index 2, OPE_MUL.
int Arithmetic(MEDTBL** table, MEDTBL* item, int which, char round) {
    static const BYTE kCodes[] = {OPE_ADD, OPE_SUB, OPE_MUL, OPE_DIV, OPE_SUM, OPE_MEAN,
                                  OPE_MAX, OPE_MIN, OPE_CNT, OPE_ALL, OPE_SET};
    item->cOpe = kCodes[which % (sizeof kCodes)];
    return enginetest::RunOperator(table, item, round);
}

// Parses the text into a scratch entry, sets the operator on the target from it, then runs it;
// each stage needs CS_OK from the one before.
void Selection(ENVTBL* env, MEDTBL* target, const std::string& text, bool isCase) {
    USRTBL entry;
    std::memset(&entry, 0, sizeof entry);
    const char* next = nullptr;
    const char* begin = text.c_str();
    int rc = isCase ? MakeCaseTbl(begin, begin + text.size(), &entry, 32, &next)
                    : MakeConnectStrTbl(begin, begin + text.size(), &entry, 32, &next);
    if (rc == CS_OK) {
        const char* bad = nullptr;
        rc = isCase ? CaseOperatorSet(env, &entry, target, &bad)
                    : ConnectStrOperatorSet(env, &entry, target, &bad);
        if (rc == CS_OK) isCase ? OperateCase(env, target, 0, 0) : OperateConnectStr(env, target, 0, 0);
    }
    // Reached on failure too: the memset above gives both pointers a defined value even if parsing
    // stops early. The tables are released only after the operator has run.
    FreeCaseTbl(entry.pCase);
    FreeConnectStrTbl(entry.pConnect);
}

// The operator code reaches the target only once the operand is accepted. The source value is
// padded with blanks to the item's full length, so two bytes left for a length of 6 become those
// two and four blanks.
void HeadTail(ENVTBL* env, MEDTBL* target, const std::string& operand, bool head, FuzzedDataProvider& in) {
    USRTBL entry;
    std::memset(&entry, 0, sizeof entry);
    entry.cOpe = head ? OPE_HEADSTR : OPE_TAILSTR;
    ke::CopyField(entry.caOpe1, sizeof entry.caOpe1, operand);
    if (HeadStrAndTailStrOperatorSet(env, &entry, target) != CS_OK) return;
    target->cOpe = entry.cOpe;
    std::string input = in.ConsumeBytesAsString(target->sLength);
    input.resize(target->sLength, ' ');
    std::vector<char> value(target->sLength + 8);
    OperateHeadStrTailStr(env, value.data(), input.c_str(), target, 0, 0);
}

// Runs one text through three conversions. The mask keeps the index within the four target codes
// even for a negative number: -1 & 3 is 3, "UCS2".
void Literal(const std::string& text, int code) {
    static const char* const kTo[] = {"UTF8", "u90", "UCS2LE", "UCS2"};
    PRCVHANDLE converter = PrCvStartCharConv(kTo[code & 3], "sjis", nullptr);
    if (!converter) return;
    char literal[SCPT_OPERAND];
    ke::CopyField(literal, sizeof literal, text);
    if (char* copy = KeCnvNewText(converter, literal)) Kefrfree(copy);
    char output[64];
    int room = sizeof output;
    CnvOperand(converter, text.data(), static_cast<int>(text.size()), output, &room);
    KeCnvLiteral(converter, literal, sizeof literal);
    PrCvEndCharConv(converter);
}

// Database rows: the library hands out the input's lines as rows.
std::vector<std::string> g_rows;
size_t g_nextRow = 0;
// Returns a pointer into the stored string itself, so g_rows must not change while rows are being
// read; null marks the end.
char* NextRow(QivDbFetch*) {
    if (g_nextRow >= g_rows.size()) return nullptr;
    return g_rows[g_nextRow++].data();
}
int NoErrors(int, QivDbError** errors) {
    *errors = nullptr;
    return 0;
}

void Rows(FuzzedDataProvider& in) {
    g_rows.clear();
    g_nextRow = 0;
    while (in.remaining_bytes() && g_rows.size() < 8) {
        // Rows may be longer than KEDB_LINE_MAX, so the reader also meets rows that do not fit its
        // line buffer.
        g_rows.push_back(in.ConsumeRandomLengthString(KEDB_LINE_MAX + 16));
    }
    ke::DbCalls calls = ke::GetDbCalls();
    calls.getNextLine = NextRow;
    calls.getLastError = NoErrors;
    ke::SetDbCallsForTest(&calls);
    KEDBTBL* record = InitDbTbl();
    if (record) {
        std::vector<char> line(KEDB_LINE_MAX + 1);
        // The mode cycles 0, 1, 2 from read to read. The read comes before the count is tested, so
        // at most 33 reads happen.
        for (int mode = 0; DbDataRead(line.data(), record, mode % 3) == 0 && mode < 32; ++mode) {}
        KeDbTblFree(record);
    }
    // The call table is a local handed over by address, so it is unhooked before it goes out of
    // scope.
    ke::SetDbCallsForTest(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qivfuzz::QuietEngineOutput();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int what = in.ConsumeIntegralInRange(0, 9);
    const char round = "DHU"[in.ConsumeIntegralInRange(0, 2)];
    // These globals outlive one input, so they are set afresh each time; otherwise a result could
    // depend on the input run before.
    iZeroDiv = in.ConsumeBool() ? 1 : 0;
    iFreep = in.ConsumeBool() ? 1000 : 0;
    iRepeat = 1;
    iKePrefixLen = 0;
    iBPageNo = 0;
    pKeEnv = nullptr;
    // Drawn whatever the operator, so the order of draws is the same up to the switch; changing it
    // gives saved inputs another meaning.
    const std::string first = in.ConsumeRandomLengthString(SCPT_OPERAND);
    const std::string second = in.ConsumeRandomLengthString(SCPT_OPERAND);
    const std::string text = in.ConsumeRandomLengthString(512);

    Form form;
    form.Add("N", MED_KIND_NUMERIC, 3, 0, 0, in);
    form.Add("P", MED_KIND_NUMERIC, 7, 2, 0, in);
    form.Add("U", MED_KIND_NUMERIC | MED_KIND_UNSIGNED, 5, 1, 0, in);
    form.Add("R", MED_KIND_NUMERIC, 4, 0, 3, in);
    form.Add("S", MED_KIND_MIXED, 6, 0, 0, in);
    form.Add("J", MED_KIND_JAPANESE, 6, 0, 0, in);
    form.Add("A", MED_KIND_ALNUM, 6, 0, 0, in);
    form.Add("Z", MED_KIND_POSTAL, 8, 0, 0, in);
    MEDTBL** table = form.Table();
    // The global points into the local form and is cleared again before the form is destroyed.
    pMedTbl = table;
    ENVTBL env{};
    MEDTBL* target = form.Pick(in);

    switch (what) {
    case 0:
    case 1:
        Operands(target, 0, first, second);
        Arithmetic(table, target, in.ConsumeIntegral<int>() & 0xFF, round);
        break;
    case 2: ProcMove(table, first.c_str(), second.c_str(), nullptr, 0, 0, round, in.ConsumeBool()); break;
    case 3: ProcSet(table, target->caName, target, first.c_str(), 0, 0, round); break;
    // The keyword is supplied here, so the input only has to vary what follows it.
    case 4: Selection(&env, target, "CASE" + text, true); break;
    case 5: Selection(&env, target, "CONNECTSTR" + text, false); break;
    case 6: HeadTail(&env, target, first, in.ConsumeBool(), in); break;
    case 7: Literal(first, in.ConsumeIntegral<int>()); break;
    case 8: Rows(in); break;
    default: ProcSetNull(target, 0, 0); break;
    }
    pMedTbl = nullptr;
    return 0;
}
