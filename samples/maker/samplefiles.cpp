// The print scripts and CSV data of the samples. Scripts are Shift-JIS
// text; the list's data is Shift-JIS, the other two are UTF-8 (printed with
// -indatacode utf8).
#include <sstream>

#include "samplemaker.h"

namespace samples {

namespace {

// The scripts name neither their form nor their data: the form is the one
// beside the script (its path with ".pmd"), wherever the run starts, and
// the data comes with -f (its code with -indatacode).
std::string Script(const char* form, const char* environment, const char* printer, const char* rest) {
    std::ostringstream s;
    s << "# Sample " << form << ": built by qivsamplemaker, printed by scripts/print-samples.sh\n"
      << "[ENVIRONMENT]\nMEDSUF pmd\nFIELDTYPE CSV\nDELIMITER ,\nOUTPRINT 1\n"
      << environment << "[PRINTER]\nTITLE " << form << "\nPRTDRV PDF\nPAPERKIND C\nCOPIES 1\n"
      << printer << rest;
    return s.str();
}

}  // namespace

std::vector<TextFile> Scripts() {
    return {
        {std::string(kListForm) + ".qiv",
         Script(kListForm, "", "",
                "[DATA FORMAT]\nCODE\nNAME\nQTY\nAMOUNT\nMARK\nPAGENO PAGE\nPAGES TPAGE\n")},
        {std::string(kSummaryForm) + ".qiv",
         Script(kSummaryForm, "", "",
                "[DATA FORMAT]\nBRANCH BREAK-1\nDEPT BREAK-2\nSTAFF\nAMOUNT\nPAGENO PAGE\n"
                "DEPTTOTAL SUM(AMOUNT)\nBRTOTAL SUM(AMOUNT)\nPAGETOTAL SUM(AMOUNT)\nGRANDTOTAL SUM(AMOUNT)\n"
                "[CONTROL]\nPAGE-HEAD\nCNTL-HEAD BRANCH CH\nDETAIL\n"
                "COMPUTE DEPTTOTAL\nCOMPUTE BRTOTAL\nCOMPUTE PAGETOTAL\nCOMPUTE GRANDTOTAL\n"
                "CNTL-FOOT DEPT CF1\nCNTL-FOOT BRANCH CF2\nCNTL-FOOT $EOD CF3\nPAGE-FOOT\n")},
        {std::string(kOverlayForm) + ".qiv",
         Script(kOverlayForm, "OVL Y\n",
                (std::string("OVLPNAME ") + kOverlayFile + "\nOVLPSUF ovd\n").c_str(),
                "[DATA FORMAT]\nCUSTOMER\nJAN\nQR\nSLIPNO\n")},
    };
}

TextFile CardScript() {
    std::ostringstream fields;
    fields << "[DATA FORMAT]\n";
    for (int i = 1; i <= kCardFields; ++i) fields << "F" << (i < 10 ? "0" : "") << i << "\n";
    return {std::string(kCardForm) + ".qiv",
            Script(kCardForm, "", "", fields.str().c_str())};
}

namespace {

// 25 lines: a full page of 20 and five on the second; the seventh is a
// return, with a negative quantity and amount.
std::string ListData() {
    static const char* const names[] = {"りんご", "みかん", "ぶどう", "もも", "なし"};
    std::ostringstream s;
    for (int i = 1; i <= 25; ++i) {
        const int sign = i == 7 ? -1 : 1;
        const int qty = sign * (i * 3 % 17 + 1);
        s << "A" << 10000 + i << "," << names[i % 5] << "（" << i << "号）," << qty << ","
          << qty * 120 + sign * i << "," << (i % 10 == 0 ? "*" : "") << "\n";
    }
    return Sjis(s.str().c_str());
}

// Three branches of four departments with seven sales each: 84 details, over
// three pages. The last sale of each department is a return (negative).
std::string SummaryData() {
    static const char* const branches[] = {"東京支店", "大阪支店", "名古屋支店"};
    static const char* const departments[] = {"営業部", "総務部", "開発部", "企画部"};
    static const char* const families[] = {"山田", "佐藤", "鈴木", "高橋", "田中",
                                           "伊藤", "渡辺", "中村", "小林", "加藤"};
    static const char* const givens[] = {"太郎", "花子", "一郎", "次郎", "美咲",
                                         "健",   "陽子", "翔太", "愛",   "誠"};
    std::ostringstream s;
    int n = 0;
    for (const char* branch : branches)
        for (const char* department : departments)
            for (int k = 0; k < 7; ++k, ++n) {
                const int amount = k == 6 ? -(n % 7 + 1) * 1000 : 20000 + (n * 7919) % 90000;
                s << branch << "," << department << "," << families[(n + k) % 10] << givens[(n * 3 + k) % 10]
                  << "," << amount << "\n";
            }
    return s.str();
}

}  // namespace

std::vector<TextFile> DataFiles() {
    return {
        {"list_sjis.csv", ListData()},
        {"summary_utf8.csv", SummaryData()},
        {"slips_utf8.csv",
         "株式会社山田商店,4901234567894,SLIP-0001 山田商店,1234567890\n"
         "有限会社佐藤製作所,4512345678906,SLIP-0002 佐藤製作所,2345678901\n"},
    };
}

}  // namespace samples
