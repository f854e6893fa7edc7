// The print engine's script parser and operators.
//
// 1. A large print script (2,000 data definitions with every kind of
//    operator, 135 paragraphs with conditions and statements) is parsed
//    again and again: lines per second.
// 2. One million input records, each running ADD, SUB, MUL, DIV, CAL, SUM,
//    MEAN, MAX, CNT, SET and CASE over three numeric input fields: records
//    per second, against a baseline that computes the same results in plain
//    64-bit fixed point in the same run. The ratio tells what exact decimals
//    (and the zoned and packed conversions around them) cost.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "itemtable.h"
#include "plat/kernel.h"
#include "qivalloc.h"
#include "qivcasestr.h"
#include "qivcmnutil.h"
#include "qivdb.h"
#include "qivgetcf.h"
#include "qivlib2.h"
#include "qivscpt.h"

namespace {

constexpr int kRecords = 1000000;
// A million records go through the table of values 1,003 times and then 9 records more.
constexpr int kVariants = 997;  // input values cycle with a prime period

// The number of the last message the engine sent to the event report.
int g_lastMessage = 0;
void Ignore(DWORD id, const std::vector<std::string>&, void*) {
    // The low 16 bits carry the number plus 1000: a low word of 1042 is kept as 42.
    // BM_ParseLargeScript puts it in its error text.
    g_lastMessage = static_cast<int>(id & 0xFFFF) - 1000;
}

// mkstemp writes the chosen name over the X's, so it needs a buffer it may change. A failure
// aborts, as there is nothing to measure without the input.
std::string TempFile(const char* prefix, const std::string& content) {
    std::string templ = std::string("/tmp/") + prefix + ".XXXXXX";
    int fd = mkstemp(templ.data());
    if (fd < 0) std::abort();
    if (write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) std::abort();
    close(fd);
    return templ;
}

std::string LargeScript(int* lines) {
    std::string s =
        "[ENVIRONMENT]\nMEDNAME BENCH\nFIELDTYPE CSV\nROUND HALF\nZERODIV ZERO\n[PRINTER]\nCOPIES 1\n";
    s += "[DATA FORMAT]\n";
    const char* forms[] = {"",
                           " ADD(IN1, IN2)",
                           " SUB(IN1, -1.25)",
                           " MUL(IN1, IN3)",
                           " DIV(IN1, 7)",
                           " CAL(IN1 * (IN2 - 3) + IN3 / 2)",
                           " SUM(IN1)",
                           " MEAN(IN2)",
                           " MAX(IN3)",
                           " CNT",
                           " SET(\"text\")",
                           " PAGE",
                           " BREAK-2",
                           " CASE(IN2 > 50 && IN1 != _NULL_, 1) CASE(IN3 = 0, IN1) DEFAULT(0)",
                           " CONNECTSTR(NAME, _SPACE_, \"x\")"};
    const int n = sizeof forms / sizeof forms[0];
    // The 15 forms are dealt out in turn: ITEM0 and ITEM15 have no operator, ITEM1 and ITEM16 both
    // have ADD.
    for (int i = 0; i < SCPT_USR_MAX; ++i) s += "ITEM" + std::to_string(i) + forms[i % n] + "\n";
    s += "[CONTROL]\nREPORT-HEAD\nPAGE-HEAD\n";
    // As many conditions as the condition table holds, then plain paragraphs.
    for (int i = 0; i < SCPT_EXT_MAX - 3; ++i) {
        // The two heads and the foot are written outside this loop, so three fewer paragraphs here
        // bring the total to SCPT_EXT_MAX.
        if (i < SCPT_IF_MAX)
            s += "DETAIL (ITEM1 >= " + std::to_string(i) + " && ITEM2 = \"x y\") DE" + std::to_string(i) +
                 "\n";
        else
            s += "CNTL-FOOT ITEM12 CF" + std::to_string(i) + "\n";
        s += "COMPUTE ITEM5 ITEM6\nMOVE ITEM1 TO ITEM2\nSET ITEM3 TO 12.5\n";
    }
    s += "PAGE-FOOT\n";
    *lines = 0;
    // The comparison adds 1 for each line end; the total feeds the lines per second.
    for (char c : s) *lines += c == '\n';
    return s;
}

// Writes the script and the configuration once and keeps their paths. The benchmark holds it in a
// static, so the files are not made again when the library calls the function several times.
struct ScriptFixture {
    std::string script, config;
    int lines = 0;
    ScriptFixture() {
        script = plat::FromNativePath(TempFile("qivbenchscpt", LargeScript(&lines)));
        config = plat::FromNativePath(TempFile("qivbenchcfg", "CURRENCY $\n"));
    }
};

void BM_ParseLargeScript(benchmark::State& state) {
    static ScriptFixture fixture;
    static PROCTBL* proc[SCPT_PROC_MAX];
    static IFTBL* cond[SCPT_IF_MAX];
    KEENVTbl run{};
    // Points into the fixture's string, which therefore has to outlive the parse.
    run.kecIn0File = fixture.config.data();
    for (auto _ : state) {
        // Every round builds its environment and data table afresh and frees them below, so each
        // parse starts with empty tables and the time includes set-up and release.
        ENVTBL env{};
        env.pKeEnv = &run;
        env.pDbTbl = InitDbTbl();
        // Anything but 0 is a refusal. SkipWithError does not leave the loop body, so the tables
        // are still freed below.
        if (ScriptInfo(fixture.script.c_str(), &env, proc, cond, 0) != 0) {
            std::string why = "the script was refused with message " + std::to_string(g_lastMessage);
            state.SkipWithError(why.c_str());
        }
        ScriptTblFree(proc, cond);
        KeDbTblFree(env.pDbTbl);
        qivgetcfg0(nullptr, nullptr);
    }
    // Lines of one script times rounds; the rate flag divides by the measured time.
    state.counters["lines/s"] = benchmark::Counter(static_cast<double>(fixture.lines) * state.iterations(),
                                                   benchmark::Counter::kIsRate);
}

// --- the operators over a million records ------------------------------------------------------

// Numeric items whose values start as zeros, with their operator.
class Form : public enginetest::ItemTable {
public:
    // Adds an item with its operator and up to two operands, each an item name or a number as
    // text. The operands are copied with strcpy, so they must fit the item's fixed fields.
    MEDTBL* Add(const char* name, int length, int places, BYTE ope = OPE_NONE, const char* first = "",
                const char* second = "") {
        MEDTBL* m = Numeric(name, length, places);
        std::memset(m->pValue, '0', ValueBytes(*m));
        m->cOpe = ope;
        std::strcpy(m->caOpe1, first);
        std::strcpy(m->caOpe2, second);
        return m;
    }
};

// Zoned digits of a whole number scaled by `places`, sign in the last digit.
std::string Zoned(long long scaled, int length) {
    // The last byte holds the digit in its low half and the sign in its high half, 4 for plus and
    // 5 for minus. For example -50000 in 9 bytes is "00005000P", as P is 0x50. Digits that do not
    // fit the length are lost at the front.
    bool negative = scaled < 0;
    unsigned long long m = negative ? -scaled : scaled;
    std::string d(static_cast<size_t>(length), '0');
    for (int i = length - 1; i >= 0 && m; --i, m /= 10) d[i] = static_cast<char>('0' + m % 10);
    d.back() = static_cast<char>(((negative ? 5 : 4) << 4) | (d.back() - '0'));
    return d;
}

// The input values of the records: IN1 with 2 decimals, IN2 whole, IN3 with 1.
struct Inputs {
    // The texts are what both benchmarks read; the numbers are what they were made from. The
    // lengths 9, 7 and 5 used below must match the items and the copies in BM_OperatorsEngine, and
    // the reads in the baseline.
    std::vector<std::string> in1, in2, in3;
    std::vector<long long> v1, v2, v3;
    Inputs() {
        for (int i = 0; i < kVariants; ++i) {
            // Record 1 gives -42081, or -420.81; the other two values of that record are 31 and
            // -87, or -8.7.
            v1.push_back((i * 7919LL) % 200000 - 50000);  // -500.00 .. 1499.99
            v2.push_back((i * 31) % 100);
            v3.push_back((i * 13) % 1000 - 100);  // -10.0 .. 89.9
            in1.push_back(Zoned(v1.back(), 9));
            in2.push_back(Zoned(v2.back(), 7));
            in3.push_back(Zoned(v3.back(), 5));
        }
    }
};

// Runs the eleven operators on each record through the engine's own functions. The items stay in
// place for the whole run: only the three input fields are overwritten, and SUM, MEAN, MAX and CNT
// carry their state from record to record.
void BM_OperatorsEngine(benchmark::State& state) {
    static Inputs inputs;
    iZeroDiv = 1;
    iRepeat = 1;
    iFreep = 1000;
    Form form;
    MEDTBL* in1 = form.Add("IN1", 9, 2);
    MEDTBL* in2 = form.Add("IN2", 7, 0);
    MEDTBL* in3 = form.Add("IN3", 5, 1);
    MEDTBL* add = form.Add("ADD", 10, 2, OPE_ADD, "IN1", "IN2");
    MEDTBL* sub = form.Add("SUB", 10, 2, OPE_SUB, "IN1", "-1.25");
    MEDTBL* mul = form.Add("MUL", 12, 2, OPE_MUL, "IN1", "IN3");
    MEDTBL* div = form.Add("DIV", 10, 3, OPE_DIV, "IN1", "7");
    MEDTBL* cal = form.Add("CAL", 12, 2, OPE_CAL);
    // The expression is a text of its own on the item, not one of the two operands Add takes.
    cal->pExpr = "IN1 * (IN2 - 3) + IN3 / 2";
    // The 15 digits leave room to spare: a million times 1499.99 is about 1.5 billion, which takes
    // 12 digits with its two decimals.
    MEDTBL* sum = form.Add("SUM", 15, 2, OPE_SUM, "IN1");
    MEDTBL* mean = form.Add("MEAN", 9, 3, OPE_MEAN, "IN2");
    MEDTBL* max = form.Add("MAX", 5, 1, OPE_MAX, "IN3");
    MEDTBL* cnt = form.Add("CNT", 9, 0, OPE_CNT);
    MEDTBL* set = form.Add("SET", 9, 1, OPE_SET, "IN1");
    MEDTBL* sel = form.Add("CASE", 9, 2, OPE_CASE);
    MEDTBL** table = form.Table();
    // OperateCase and CaseOperatorSet are given no table, unlike the other operators.
    pMedTbl = table;
    USRTBL entry{};
    const char* text = "CASE(IN2 > 50 && IN1 != _NULL_, 1) CASE(IN3 = 0, IN1) DEFAULT(0)";
    const char* next = nullptr;
    const char* bad = nullptr;
    ENVTBL env{};
    // CASE gets its rounding from the environment, while the others are passed the same 'H' as an
    // argument.
    env.cRound = 'H';
    // The text is first turned into a case table in entry, which is then set on the item. Both
    // steps must succeed before OperateCase is called on it.
    if (MakeCaseTbl(text, text + std::strlen(text), &entry, 32, &next) != CS_OK ||
        CaseOperatorSet(&env, &entry, sel, &bad) != CS_OK) {
        state.SkipWithError("CASE set-up failed");
        return;
    }
    // Failures are only counted in the loop and reported once after it, so the timed part has no
    // early exit.
    long failures = 0;
    for (auto _ : state) {
        for (int r = 0; r < kRecords; ++r) {
            const int k = r % kVariants;
            // The copy sizes are the item lengths. The fields have no end mark, so exactly these
            // bytes are replaced.
            std::memcpy(in1->pValue, inputs.in1[k].data(), 9);
            std::memcpy(in2->pValue, inputs.in2[k].data(), 7);
            std::memcpy(in3->pValue, inputs.in3[k].data(), 5);
            // The last argument selects the operation in the shared function: 1 for the ADD item,
            // 2 for the SUB item.
            failures += OperateAddSub(table, add, 0, 0, 'H', 1) != 0;
            failures += OperateAddSub(table, sub, 0, 0, 'H', 2) != 0;
            failures += OperateMul(table, mul, 0, 0, 'H') != 0;
            failures += OperateDiv(table, div, 0, 0, 'H') != 0;
            failures += OperateCal(table, cal, 0, 0, 'H') != 0;
            failures += OperateSum(table, sum, 0, 0, 'H') != 0;
            failures += OperateMean(table, mean, 0, 0, 'H') != 0;
            failures += OperateMaxMin(table, max, 0, 0, 'H', 1) != 0;
            failures += OperateCnt(table, cnt, 0, 0, 'H') != 0;
            failures += OperateSet(table, set, 0, 0, 'H') != 0;
            failures += OperateCase(&env, sel, 0, 0) != 0;
        }
        benchmark::DoNotOptimize(sum->pValue[0]);
    }
    FreeCaseTbl(entry.pCase);
    // Otherwise the global would still point to the table of the local form after it is destroyed.
    pMedTbl = nullptr;
    if (failures) state.SkipWithError("an operator failed");
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(kRecords) * state.iterations(), benchmark::Counter::kIsRate);
}

// The same results in 64-bit fixed point: digits read from the zoned
// fields, half-up rounding, zoned digits written back.
long long ReadZoned(const char* p, int length) {
    // The low half of a byte is the digit both in plain digits and in the signed last one, so one
    // loop reads them all. "00005000P" gives 50000, and the 5 in the last high half makes it
    // -50000.
    long long v = 0;
    for (int i = 0; i < length; ++i) v = v * 10 + (p[i] & 0x0F);
    return (static_cast<unsigned char>(p[length - 1]) >> 4) == 5 ? -v : v;
}

// Writes plain digits first and then puts the sign into the last one: -125 in 5 bytes becomes
// "0012U", where U is 0x55.
void WriteZoned(char* p, int length, long long v) {
    bool negative = v < 0;
    unsigned long long m = negative ? -v : v;
    for (int i = length - 1; i >= 0; --i, m /= 10) p[i] = static_cast<char>('0' + m % 10);
    p[length - 1] = static_cast<char>(((negative ? 5 : 4) << 4) | (p[length - 1] & 0x0F));
}

// Division cuts toward zero and the remainder takes the sign of a, so the quotient moves one step
// away from zero when twice the remainder reaches the divisor. 15/10 gives 2, -15/10 gives -2 and
// 14/10 gives 1. The divisor must not be 0.
long long RoundDiv(long long a, long long b) {
    long long q = a / b, r = a % b;
    if (2 * (r < 0 ? -r : r) >= (b < 0 ? -b : b)) q += (a < 0) != (b < 0) ? -1 : 1;
    return q;
}

void BM_OperatorsBaseline(benchmark::State& state) {
    static Inputs inputs;
    // One row for each of the eleven results; 16 bytes hold the longest field of 15 digits.
    char out[11][16];
    long long sum = 0, count = 0, total2 = 0, max = 0;
    bool hasMax = false;
    for (auto _ : state) {
        for (int r = 0; r < kRecords; ++r) {
            const int k = r % kVariants;
            long long a = ReadZoned(inputs.in1[k].data(), 9);  // x100
            long long b = ReadZoned(inputs.in2[k].data(), 7);  // x1
            long long c = ReadZoned(inputs.in3[k].data(), 5);  // x10
            // The whole number is raised to two decimals first: -420.81 + 31 is -42081 + 3100 =
            // -38981, or -389.81.
            WriteZoned(out[0], 10, a + b * 100);
            WriteZoned(out[1], 10, a + 125);
            // The product has three decimals and one is rounded away: -42081 * -87 = 3661047,
            // which becomes 366105, or 3661.05.
            WriteZoned(out[2], 12, RoundDiv(a * c, 10));
            // The factor 10 provides the third decimal of the result: -420810 / 7 rounds to
            // -60116, or -60.116.
            WriteZoned(out[3], 10, RoundDiv(a * 10, 7));
            // The product already has two decimals, and c * 10 brings the halved part to the same
            // scale: -87 gives -435, or -4.35.
            WriteZoned(out[4], 12, a * (b - 3) + RoundDiv(c * 10, 2));
            sum += a;
            WriteZoned(out[5], 15, sum);
            ++count;
            total2 += b;
            // Three decimals, with the count already raised, so it is never 0. After the first two
            // records this is 31000 / 2 = 15500, or 15.500.
            WriteZoned(out[6], 9, RoundDiv(total2 * 1000, count));
            // The flag makes the first value count even when it is negative, as record 0 is with
            // -10.0; the starting 0 would otherwise win.
            if (!hasMax || c > max) max = c, hasMax = true;
            WriteZoned(out[7], 5, max);
            WriteZoned(out[8], 9, count);
            WriteZoned(out[9], 9, RoundDiv(a, 10));
            // The script's test of IN1 against _NULL_ is left out, since IN1 has a value in every
            // record. 100 is 1.00 at the two decimals of the result.
            WriteZoned(out[10], 9, (b > 50) ? 100 : (c == 0 ? a : 0));
        }
        benchmark::DoNotOptimize(out[5][0]);
    }
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(kRecords) * state.iterations(), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_ParseLargeScript)->Unit(benchmark::kMillisecond);
// One iteration is already a million records. The running totals are set up outside the timed
// loop, so a second iteration would go on from the first one's sums.
BENCHMARK(BM_OperatorsEngine)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OperatorsBaseline)->Unit(benchmark::kMillisecond)->Iterations(1);

// Keeps the records per second of the two operator runs for the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The normal console output comes first. The parser's benchmark has no "records/s" counter and
    // is passed over; the other two are told apart by a part of their names.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto it = run.counters.find("records/s");
            if (it == run.counters.end()) continue;
            if (run.benchmark_name().find("Engine") != std::string::npos) engine = it->second.value;
            if (run.benchmark_name().find("Baseline") != std::string::npos) baseline = it->second.value;
        }
    }
    // Zero means that the benchmark has not reported, for instance because a filter left it out;
    // main then prints no ratio.
    double engine = 0, baseline = 0;
};

}  // namespace

int main(int argc, char** argv) {
    // Trace and messages go nowhere, so that writing them does not weigh on the times. The
    // settings are made before the engine is first used.
    setenv("QIV_TRACE_FILE", "/dev/null", 1);
    setenv("QIV_MESSAGE_MODE", "log", 1);
    setenv("QIV_MESSAGE_LOG", "/dev/null", 1);
    qivcmnutil::SetEventHook(Ignore, nullptr);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Time per record is the inverse of the rate, so the time ratio is baseline over engine: 50
    // million against 1 million records per second prints 50.0.
    if (reporter.engine > 0 && reporter.baseline > 0)
        std::printf("operators: %.0f records per second; baseline %.0f; engine/baseline time ratio %.1f\n",
                    reporter.engine, reporter.baseline, reporter.baseline / reporter.engine);
    benchmark::Shutdown();
    return 0;
}
