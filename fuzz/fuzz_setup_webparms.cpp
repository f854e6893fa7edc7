// The web folder's argument list and checks. The input is the argument list,
// separated by zero bytes. Whatever passes the checks makes a configuration
// of exactly the written shape: one alias line and one folder block.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "qivwebdir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> words;
    size_t start = 0;
    for (size_t zero; (zero = input.find('\0', start)) != std::string::npos; start = zero + 1)
        words.push_back(input.substr(start, zero - start));
    words.push_back(input.substr(start));
    std::vector<const char*> argv;
    for (const std::string& w : words) argv.push_back(w.c_str());

    qivwebdir::Parms p;
    if (!qivwebdir::ParseParms(int(argv.size()), argv.data(), p) || p.operation != qivwebdir::kCreate) return 0;
    if (!qivwebdir::IsValidName(p.name) || !qivwebdir::IsValidFolder(p.folder)) return 0;
    std::string text = qivwebdir::ConfigText(p.name, p.folder, p.permission);
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    size_t quotes = 0;
    for (char c : text) quotes += c == '"';
    // Comment, alias, block start, options (one or two), override, access, end.
    size_t expected = p.permission == 4 ? 8 : 7;
    if (lines != expected || quotes != 8) std::abort();
    return 0;
}
