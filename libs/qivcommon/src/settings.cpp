// Process-wide settings and the paper table.
#include <mutex>
#include <string>

#include "cmnpaper.h"
#include "cmnsettings.h"

namespace {

struct Settings {
    // This one lock guards every member below. It is not recursive, so code that holds it must not
    // call Read or Write.
    std::mutex lock;
    CSize editSize{32400, 32400};
    COLORREF backColor = RGB(255, 255, 255);
    int resizeHandle = 6;
    int colorPrint = 1;
    std::string resourceDir;
    int ovdOption = 1;
    int margin[2] = {0, 0};
};

Settings& Get() {
    // Created on first use, so the settings are ready even for a caller that runs while other
    // globals are still being set up.
    static Settings settings;
    return settings;
}

template <class T>
T Read(T Settings::*member) {
    std::lock_guard<std::mutex> guard(Get().lock);
    // The copy is made while the lock is still held, so a string cannot change halfway through
    // being read.
    return Get().*member;
}

// T is deduced from both arguments and they must agree, which is why SetResourceDir builds a
// std::string itself.
template <class T>
void Write(T Settings::*member, T value) {
    std::lock_guard<std::mutex> guard(Get().lock);
    Get().*member = std::move(value);
}

struct Paper {
    int code;
    int width;  // LP, upright
    int height;
};

// Sizes in hundredths of an inch, as the form-definition sheet lists them,
// times 720 / 100 and cut to whole LP (A4: 8.27 × 11.69 in = 5954 × 8416).
constexpr Paper kPapers[] = {
    {PAPER_A3, 8416, 11908},      {PAPER_A4, 5954, 8416},     {PAPER_A5, 4197, 5954},
    {PAPER_A6, 2973, 4197},       {PAPER_LETTER, 6120, 7920}, {PAPER_LEGAL, 6120, 10080},
    {PAPER_POSTCARD, 2836, 4197}, {PAPER_B4, 7286, 10317},    {PAPER_B5, 5162, 7286},
};

// The pointer leads into the constant table and stays valid; a code without an entry gives null,
// which the size functions turn into 0.
const Paper* FindPaper(int code) {
    for (const Paper& paper : kPapers)
        if (paper.code == code) return &paper;
    return nullptr;
}

}  // namespace

void SetEditSize(CSize size) { Write(&Settings::editSize, size); }
CSize GetEditSize() { return Read(&Settings::editSize); }
void SetBackColor(COLORREF color) { Write(&Settings::backColor, color); }
COLORREF GetBackColor() { return Read(&Settings::backColor); }
void SetResizeHandle(int pixels) { Write(&Settings::resizeHandle, pixels); }
int GetResizeHandle() { return Read(&Settings::resizeHandle); }
void SetColorPrint(int flag) { Write(&Settings::colorPrint, flag); }
int GetColorPrint() { return Read(&Settings::colorPrint); }
void SetResourceDir(LPCSTR folder) {
    // A null folder is stored as an empty string.
    Write(&Settings::resourceDir, std::string(folder != nullptr ? folder : ""));
}
CString GetResourceDir() { return CString(Read(&Settings::resourceDir)); }
void SetOvdOption(int flag) { Write(&Settings::ovdOption, flag); }
int GetOvdOption() { return Read(&Settings::ovdOption); }

// The width is that of the upright sheet, and 0 means that the code is not in the table.
int GetPaperWidth(int paper, int /*mode*/) {
    const Paper* p = FindPaper(paper);
    return p != nullptr ? p->width : 0;
}

int GetPaperHeight(int paper, int /*mode*/) {
    const Paper* p = FindPaper(paper);
    return p != nullptr ? p->height : 0;
}

// These positions are independent of the order of kPapers: B4 and B5 come before Letter and Legal
// here. Reordering the table does not change them, and a code without a case of its own gives 9.
int PaperIndexOfCode(int code) {
    switch (code) {
    case PAPER_A3: return 0;
    case PAPER_A4: return 1;
    case PAPER_A5: return 2;
    case PAPER_A6: return 3;
    case PAPER_LETTER: return 7;
    case PAPER_LEGAL: return 8;
    case PAPER_B4: return 4;
    case PAPER_B5: return 5;
    default: return 9;
    }
}

// Takes the lock directly, because Read would copy the whole member and not one element. The axis
// is checked before it indexes the array, and any value other than 0 or 1 gives 0.
int GetMargin(int axis) {
    std::lock_guard<std::mutex> guard(Get().lock);
    return axis == 0 || axis == 1 ? Get().margin[axis] : 0;
}

void SetMargin(int axis, int lp) {
    std::lock_guard<std::mutex> guard(Get().lock);
    // A margin for another axis is dropped without notice.
    if (axis == 0 || axis == 1) Get().margin[axis] = lp;
}
