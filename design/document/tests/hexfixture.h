// Hand-written hex fixtures: a text of bytes with comments, read into the
// bytes it describes. Lines hold
//   size N        the block's size (every byte not given is 0)
//   @HEX          the offset where the next bytes go
//   HH HH ...     bytes in hex
//   "text"        the bytes of a text (no terminating zero)
// and anything after '#' is a comment.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace doctest {

inline std::vector<uint8_t> ReadHexFixture(const std::string& path) {
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::vector<uint8_t> out;
    size_t at = 0;
    auto put = [&](uint8_t b) {
        if (at >= out.size()) out.resize(at + 1, 0);
        out[at++] = b;
    };
    std::string line;
    while (std::getline(in, line)) {
        std::string body;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') quoted = !quoted;
            if (c == '#' && !quoted) break;
            body += c;
        }
        std::istringstream words(body);
        std::string word;
        while (words >> word) {
            if (word == "size") {
                size_t n = 0;
                words >> n;
                out.resize(n, 0);
            } else if (word[0] == '@') {
                at = std::stoul(word.substr(1), nullptr, 16);
            } else if (word[0] == '"') {
                // A text may hold spaces: take the rest up to the closing quote.
                std::string text = word.substr(1);
                while (text.empty() || text.back() != '"') {
                    std::string more;
                    if (!(words >> more)) break;
                    text += " " + more;
                }
                if (!text.empty() && text.back() == '"') text.pop_back();
                for (char c : text) put(static_cast<uint8_t>(c));
            } else {
                put(static_cast<uint8_t>(std::stoul(word, nullptr, 16)));
            }
        }
    }
    return out;
}

}  // namespace doctest
