// The print scripts and CSV data of the samples. Scripts are Shift-JIS
// text; the list's data is Shift-JIS, the other two are UTF-8 (printed with
// -indatacode utf8).
#include <sstream>

#include "samplemaker.h"

namespace samples {

namespace {

std::string Script(const char* form, const char* data, const char* environment, const char* printer,
                   const char* rest) {
    std::ostringstream s;
    s << "# Sample " << form << ": built by qivsamplemaker, printed by scripts/print-samples.sh\n"
      << "[ENVIRONMENT]\nMEDNAME " << form << "\nMEDSUF pmd\nDATAFILE " << data
      << "\nFIELDTYPE CSV\nDELIMITER ,\nOUTPRINT 1\n"
      << environment << "[PRINTER]\nTITLE " << form << "\nPRTDRV PDF\nPAPERKIND C\nCOPIES 1\n"
      << printer << rest;
    return s.str();
}

}  // namespace

std::vector<TextFile> Scripts() {
    return {
        {std::string(kListForm) + ".qiv",
         Script(kListForm, "list_sjis.csv", "", "", "[DATA FORMAT]\nCODE\nNAME\nQTY\nAMOUNT\nMARK\n")},
        {std::string(kSummaryForm) + ".qiv",
         Script(kSummaryForm, "summary_utf8.csv", "", "",
                "[DATA FORMAT]\nBRANCH BREAK-1\nDEPT BREAK-2\nSTAFF\nAMOUNT\nPAGENO PAGE\n"
                "DEPTTOTAL SUM(AMOUNT)\nBRTOTAL SUM(AMOUNT)\nPAGETOTAL SUM(AMOUNT)\n"
                "[CONTROL]\nPAGE-HEAD\nCNTL-HEAD BRANCH CH\nDETAIL\n"
                "COMPUTE DEPTTOTAL\nCOMPUTE BRTOTAL\nCOMPUTE PAGETOTAL\n"
                "CNTL-FOOT DEPT CF1\nCNTL-FOOT BRANCH CF2\nPAGE-FOOT\n")},
        {std::string(kOverlayForm) + ".qiv",
         Script(kOverlayForm, "slips_utf8.csv", "OVL Y\n",
                (std::string("OVLPNAME ") + kOverlayFile + "\nOVLPSUF ovd\n").c_str(),
                "[DATA FORMAT]\nCUSTOMER\nJAN\nQR\nSLIPNO\n")},
    };
}

TextFile CardScript(const std::string& dataFile) {
    std::ostringstream fields;
    fields << "[DATA FORMAT]\n";
    for (int i = 1; i <= kCardFields; ++i) fields << "F" << (i < 10 ? "0" : "") << i << "\n";
    return {std::string(kCardForm) + ".qiv",
            Script(kCardForm, dataFile.c_str(), "", "", fields.str().c_str())};
}

namespace {

// 25 lines: a full page of 20 and five on the second.
std::string ListData() {
    static const char* const names[] = {"りんご", "みかん", "ぶどう", "もも", "なし"};
    std::ostringstream s;
    for (int i = 1; i <= 25; ++i) {
        const int qty = i * 3 % 17 + 1;
        s << "A" << 10000 + i << "," << names[i % 5] << "（" << i << "号）," << qty << "," << qty * 120 + i
          << "," << (i % 10 == 0 ? "*" : "") << "\n";
    }
    return Sjis(s.str().c_str());
}

}  // namespace

std::vector<TextFile> DataFiles() {
    return {
        {"list_sjis.csv", ListData()},
        {"summary_utf8.csv",
         "東京支店,営業部,山田太郎,120000\n"
         "東京支店,営業部,佐藤花子,85000\n"
         "東京支店,総務部,鈴木一郎,43000\n"
         "大阪支店,営業部,高橋次郎,99000\n"
         "大阪支店,営業部,田中美咲,71000\n"
         "大阪支店,開発部,伊藤健,56000\n"},
        {"slips_utf8.csv",
         "株式会社山田商店,4901234567894,SLIP-0001 山田商店,1234567890\n"
         "有限会社佐藤製作所,4512345678906,SLIP-0002 佐藤製作所,2345678901\n"},
    };
}

}  // namespace samples
