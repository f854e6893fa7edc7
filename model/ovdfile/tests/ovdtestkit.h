// Helpers of the overlay file tests: annotated hex fixtures, files in the
// test's private folder, a fixed save date, the recorded message numbers
// and builders of each object kind (positions in 1/720 inch).
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "manageovditm.h"
#include "ovdellipse.h"
#include "ovdfile.h"
#include "ovdimage.h"
#include "ovdline.h"
#include "ovdrect.h"
#include "ovdtext.h"
#include "plat/msgseam.h"
#include "testenv.h"

namespace ovdtest {

using Bytes = std::vector<unsigned char>;

// Hex bytes, "ascii", XX*n and (..)*n; '#' starts a comment.
inline Bytes ParseHexText(const std::string& text) {
    Bytes out;
    std::vector<size_t> groups;
    size_t i = 0;
    auto repeat = [&](size_t from) {
        if (i < text.size() && text[i] == '*') {
            ++i;
            size_t n = 0;
            while (i < text.size() && isdigit(static_cast<unsigned char>(text[i]))) n = n * 10 + (text[i++] - '0');
            const Bytes unit(out.begin() + static_cast<long>(from), out.end());
            for (size_t k = 1; k < n; ++k) out.insert(out.end(), unit.begin(), unit.end());
        }
    };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '"') {
            ++i;
            while (i < text.size() && text[i] != '"') out.push_back(static_cast<unsigned char>(text[i++]));
            ++i;
        } else if (c == '(') {
            groups.push_back(out.size());
            ++i;
        } else if (c == ')') {
            ++i;
            const size_t from = groups.back();
            groups.pop_back();
            repeat(from);
        } else {
            const size_t from = out.size();
            out.push_back(static_cast<unsigned char>(std::stoul(text.substr(i, 2), nullptr, 16)));
            i += 2;
            repeat(from);
        }
    }
    return out;
}

inline std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline Bytes ReadBytes(const std::string& path) {
    const std::string s = ReadText(path);
    return Bytes(s.begin(), s.end());
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string DataFile(const std::string& name) { return std::string(QIV_MODEL_TESTDATA) + "/" + name; }
inline std::string TempFile(const std::string& name) { return qivtest::PrivateRoot() + "/" + name; }

// Saves are stamped 2026-12-27 08:30 while one lives.
class FixedDate {
public:
    FixedDate() {
        ovdfile::SetDateSource([](SYSTEMTIME* t) {
            *t = SYSTEMTIME{};
            t->wYear = 2026, t->wMonth = 12, t->wDay = 27, t->wHour = 8, t->wMinute = 30;
        });
    }
    ~FixedDate() { ovdfile::SetDateSource(nullptr); }
    FixedDate(const FixedDate&) = delete;
    FixedDate& operator=(const FixedDate&) = delete;
};

inline std::vector<UINT> Messages() {
    std::vector<UINT> numbers;
    for (const auto& m : plat::msgseam::Recorded()) numbers.push_back(m.number);
    return numbers;
}

// A manager of one type with an A4 portrait page.
inline void SetPage(CManageOvdItm& m, unsigned char type) {
    m.SetOvdType(type);
    m.SetPrtPaper(4);
    m.SetPrtMode(0);
    m.SetWidthSize(5760);
    m.SetHightSize(7920);
}

template <class T>
T* Make(CManageOvdItm& m, CPoint a, CPoint b) {
    auto* item = new T;
    item->SetDefault();
    item->SetColortbl(m.GetOvdColorHead());
    item->SetOvdType(m.GetOvdType());
    item->SetItmStrPos(a);
    item->SetItmEndPos(b);
    m.AddOvdItem(item);
    return item;
}

// A bottom-up bitmap of w x h pixels and bpp bits with a full colour table.
inline Bytes Bitmap(int w, int h, int bpp) {
    BITMAPINFOHEADER info{};
    info.biSize = 40;
    info.biWidth = w;
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = static_cast<WORD>(bpp);
    const size_t colours = bpp <= 8 ? (size_t{1} << bpp) : 0;
    const size_t row = (static_cast<size_t>(w) * static_cast<size_t>(bpp) + 31) / 32 * 4;
    Bytes out(40 + 4 * colours + row * static_cast<size_t>(h));
    std::memcpy(out.data(), &info, 40);
    for (size_t i = 40; i < out.size(); ++i) out[i] = static_cast<unsigned char>(i * 7 + 3);
    return out;
}

// Saves into the private folder. With QIV_OVD_SEED_DIR set, a copy goes
// there too (the fuzz target's seeds are taken from these files).
inline std::string Save(CManageOvdItm& m, const std::string& name) {
    const std::string path = TempFile(name);
    EXPECT_EQ(m.SaveFile(nullptr, path.c_str()), 1) << name;
    if (const char* seeds = std::getenv("QIV_OVD_SEED_DIR")) {
        Bytes copy = ReadBytes(path);
        copy.insert(copy.begin(), static_cast<unsigned char>(m.GetOvdType() | 0x00));
        WriteBytes(std::string(seeds) + "/" + name, copy);
    }
    return path;
}

}  // namespace ovdtest
