// Tests of the resource compiler: the sample resources of tests/sample/, which
// the build compiled into this program as two modules, read back through the
// run-time chain; the errors that malformed resource text gets; and the
// compiler program itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "compiler.h"
#include "diag.h"
#include "emitter.h"
#include "expr.h"
#include "plat/msgseam.h"
#include "plat/resource.h"
#include "testenv.h"

namespace {

// Binary mode keeps the bytes exact, which the comparison with the embedded bitmap relies on. A
// file that cannot be opened yields an empty string, not an error, so a caller that needs content
// has to check for it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Truncating matters because the parameterised cases write the same paths again and again. The
// stream's destructor flushes and closes the file on return, so the compiler can open it right
// after the call.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// The directory is created on demand. Calling this again is harmless, since create_directories
// accepts one that exists, so each test can call it without depending on another having run first.
std::string Dir() {
    std::string d = qivtest::PrivateRoot() + "/rsc";
    std::filesystem::create_directories(d);
    return d;
}

// The expectation is non-fatal: if the lookup fails, the id is reported and whatever is in s comes
// back, so the caller's comparison still runs and may add a second failure.
std::string StringOf(UINT id) {
    std::string s;
    EXPECT_TRUE(plat::res::LoadStringEntry(id, s)) << "string " << id;
    return s;
}

// --- the compiled sample -------------------------------------------------------------

TEST(CompiledSample, TextsArriveAsShiftJis) {
    // Each kana takes two bytes here, so five characters make ten bytes. The literals are spelled
    // as escapes so that the encoding of this source file plays no part.
    EXPECT_EQ(StringOf(101), "\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd");  // こんにちは
    // Half-width kana take a single byte each. 0x66 is 102, the value that IDS_KANA has in ids.h.
    EXPECT_EQ(StringOf(0x66), "\xcc\xdf\xdb\xca\xdf\xc3\xa8");             // half-width kana
    // The wave dash and the minus take the vendor code points 0x8160 and 0x817C.
    EXPECT_EQ(StringOf(110), "\x81\x60\x81\x7c");
    EXPECT_EQ(StringOf(103), "tab\there, joined");
    EXPECT_EQ(StringOf(104), "raw \x82\xa0 bytes");
    // The space after \xa0 also ends the hex escape. Without it the 'e' of "end" would be read as
    // another hex digit.
    EXPECT_EQ(StringOf(105), "quote \" backslash \\ question ?? \x82\xa0 end");
    EXPECT_EQ(StringOf(107), "continued line");
}

TEST(CompiledSample, MessagesKeepStyleCaptionAndHelp) {
    plat::res::MessageText m;
    // One object serves all three lookups. ASSERT ends the test when a load fails, so the checks
    // below it do not run against the previous message's fields.
    ASSERT_TRUE(plat::res::LoadMessageEntry(208, m));
    EXPECT_EQ(m.style, MB_YESNO | MB_ICONQUESTION);
    EXPECT_TRUE(m.caption.empty());
    ASSERT_TRUE(plat::res::LoadMessageEntry(2, m));
    EXPECT_EQ(m.style, MB_OK | MB_ICONEXCLAMATION);  // the table's default
    ASSERT_TRUE(plat::res::LoadMessageEntry(4601, m));
    EXPECT_EQ(m.caption, "\x83\x79\x81\x5b\x83\x57");  // ページ
    EXPECT_EQ(m.helpId, 77u);
    // Six bytes are exactly three double-byte characters, so the cut does not split one. They are
    // the same characters as the caption.
    EXPECT_EQ(m.text.substr(0, 6), "\x83\x79\x81\x5b\x83\x57");
}

TEST(CompiledSample, EmbeddedFilesKeepTheirBytes) {
    std::string bmp = ReadFile(std::string(QIVRC_SAMPLE_DIR) + "/toolbar.bmp");
    // This lookup names the module and goes by type and id together. The expected bytes come from
    // the file on disk, so the test also fails if the program was built from a different bitmap.
    plat::res::Bytes b = plat::res::FindResource("qivrcsample", plat::res::Type::Bitmap, 202);
    ASSERT_TRUE(b);
    EXPECT_EQ(b.view(), bmp);

    // The same kind of entry is now reached through the Win32 calls with a null module, which name
    // no module at all.
    HRSRC h = ::FindResource(nullptr, MAKEINTRESOURCE(5), RT_RCDATA);
    ASSERT_NE(h, nullptr);
    ASSERT_EQ(SizeofResource(nullptr, h), 8u);
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, h)));
    // The length is given explicitly because the data starts and ends with a zero byte; building
    // the string from a bare pointer would stop at the first one. The eight bytes are 0, 1, 2, a
    // quote, a backslash, a question mark, 0xff and 0.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), 8), std::string("\0\1\2\"\\?\xff\0", 8));
    // Id 202 exists as a bitmap, so a null result here shows that an id is looked up within its
    // type.
    EXPECT_EQ(::FindResource(nullptr, MAKEINTRESOURCE(202), RT_ICON), nullptr);
}

// Little-endian reader of the compiled window kinds, as docs/formats/resources.md lays them out.
struct BlobReader {
    // A view, not a copy: the Bytes object it came from has to stay alive while the reader is
    // used, which is why the test below keeps d, m and a as locals.
    std::string_view b;
    // Offset of the next unread byte. Each read moves it on, so fields must be read in layout
    // order, and a field of no interest still has to be read to get past it.
    size_t at = 0;
    // at() throws std::out_of_range past the end, so a blob that is too short fails the test
    // instead of being read beyond its end. The cast to unsigned char keeps bytes from 0x80 up
    // positive: 0x80 gives 128.
    uint32_t U8() { return static_cast<unsigned char>(b.at(at++)); }
    uint32_t U16() {
        // The low byte is read in a statement of its own because the operands of | have no fixed
        // order of evaluation, and both reads move the offset. Bytes 90 01 give 0x0190, or 400.
        uint32_t lo = U8();
        return lo | (U8() << 8);
    }
    uint32_t U32() {
        uint32_t lo = U16();
        return lo | (U16() << 16);
    }
    // The cast restores the sign that U16 drops: bytes FC FF read as 0xFFFC and become -4.
    int I16() { return static_cast<int16_t>(U16()); }
    // A 16-bit count of bytes, not of characters, followed by the text without a terminator. An
    // empty string is just two zero bytes.
    std::string Str() {
        size_t n = U16();
        // substr shortens a count that runs past the end, but the offset still advances by the
        // full count, so the next read throws.
        std::string s(b.substr(at, n));
        at += n;
        return s;
    }
    // The four-byte tag has a fixed size and no count in front of it.
    std::string Magic() {
        std::string s(b.substr(at, 4));
        at += 4;
        return s;
    }
};

TEST(CompiledSample, DialogsMenusAndAcceleratorsHaveTheDocumentedLayout) {
    plat::res::Bytes d = plat::res::FindResource("qivrcsample", plat::res::Type::Dialog, 400);
    ASSERT_TRUE(d);
    BlobReader r{d.view()};
    EXPECT_EQ(r.Magic(), "QDLG");
    EXPECT_EQ(r.U16(), 1u);
    EXPECT_EQ(r.U16(), 0u);
    // Together these bits are 0x80C800C0.
    EXPECT_EQ(r.U32(),
              0x80000000u | 0x00C00000u | 0x00080000u | 0x80u | 0x40u);  // popup, caption, menu, frame, font
    EXPECT_EQ(r.U32(), 0u);
    // Position and size as four signed 16-bit values: x, y, width, height.
    EXPECT_EQ(r.I16(), 0);
    EXPECT_EQ(r.I16(), 0);
    EXPECT_EQ(r.I16(), 100);
    EXPECT_EQ(r.I16(), 40);
    EXPECT_EQ(r.U16(), 9u);                                                      // points
    EXPECT_EQ(r.U16(), 400u);                                                    // weight
    EXPECT_EQ(r.U8(), 0u);                                                       // italic
    EXPECT_EQ(r.U8(), 128u);                                                     // character set
    EXPECT_EQ(r.Str(), "\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e");  // ＭＳ ゴシック
    EXPECT_EQ(r.Str(), "\x8c\xa9\x96\x7b");                                      // 見本
    EXPECT_EQ(r.Str(), "");                                                      // class
    EXPECT_EQ(r.U32(), 0u);                                                      // menu
    EXPECT_EQ(r.U32(), 0u);                                                      // help
    // The number of controls. The reads below rely on their order: label, edit, combo box, button.
    ASSERT_EQ(r.U16(), 4u);
    // The label: id -1, a child that is visible.
    EXPECT_EQ(static_cast<int32_t>(r.U32()), -1);
    // WS_CHILD (0x40000000) and WS_VISIBLE (0x10000000).
    EXPECT_EQ(r.U32(), 0x50000000u);
    r.U32();
    // Skips the rectangle, eight bytes in all. The discarded reads around it serve the same
    // purpose, and the strings must go through Str() because their length varies.
    for (int i = 0; i < 4; ++i) r.I16();
    EXPECT_EQ(r.Str(), "Static");
    r.Str();
    r.U32();
    r.U32();
    // Number of list entries at the end of the control. Zero means that the next control starts at
    // once; the combo box below has two, and its strings follow the count.
    EXPECT_EQ(r.U16(), 0u);
    // The edit: its keyword's styles and the ones given.
    EXPECT_EQ(r.U32(), 401u);
    // Added to child and visible are WS_BORDER, WS_TABSTOP, ES_AUTOHSCROLL and ES_NUMBER, which
    // makes 0x50812080.
    EXPECT_EQ(r.U32(), 0x50000000u | 0x00800000u | 0x00010000u | 0x0080u | 0x2000u);
    r.U32();
    EXPECT_EQ(r.I16(), 36);
    EXPECT_EQ(r.I16(), 2);
    EXPECT_EQ(r.I16(), 60);
    EXPECT_EQ(r.I16(), 12);
    EXPECT_EQ(r.Str(), "Edit");
    EXPECT_EQ(r.Str(), "");
    r.U32();
    r.U32();
    EXPECT_EQ(r.U16(), 0u);
    // The combo box with its list.
    EXPECT_EQ(r.U32(), 402u);
    r.U32();
    r.U32();
    for (int i = 0; i < 4; ++i) r.I16();
    EXPECT_EQ(r.Str(), "ComboBox");
    r.Str();
    r.U32();
    r.U32();
    ASSERT_EQ(r.U16(), 2u);
    // The two entries are the kanji for one and two, a double-byte character each.
    EXPECT_EQ(r.Str(), "\x88\xea");
    EXPECT_EQ(r.Str(), "\x93\xf1");
    // The default button, disabled.
    EXPECT_EQ(r.U32(), 1u);
    // Only WS_DISABLED and BS_DEFPUSHBUTTON are tested; the mask leaves the button's other style
    // bits open. Nothing after this field is read.
    EXPECT_EQ(r.U32() & 0x08000001u, 0x08000001u);

    plat::res::Bytes m = plat::res::FindResource("qivrcsample", plat::res::Type::Menu, 410);
    ASSERT_TRUE(m);
    BlobReader mr{m.view()};
    EXPECT_EQ(mr.Magic(), "QMNU");
    EXPECT_EQ(mr.U16(), 1u);
    EXPECT_EQ(mr.U16(), 0u);
    // A menu is a count followed by that many items. An item is a kind byte, another byte, flags,
    // id and text; a popup is then followed by a count and items of its own.
    ASSERT_EQ(mr.U16(), 1u);  // one item at the top
    EXPECT_EQ(mr.U8(), 1u);   // a popup
    EXPECT_EQ(mr.U8(), 0u);
    EXPECT_EQ(mr.U32(), 0x10u);  // flags: MF_POPUP
    EXPECT_EQ(mr.U32(), 0u);     // id
    mr.Str();
    ASSERT_EQ(mr.U16(), 3u);  // its items
    // Kind 0 is an ordinary item, next to 1 for a popup and 2 for a separator.
    EXPECT_EQ(mr.U8(), 0u);
    mr.U8();
    EXPECT_EQ(mr.U32(), 0u);
    EXPECT_EQ(mr.U32(), 411u);
    mr.Str();
    EXPECT_EQ(mr.U8(), 2u);  // the separator
    mr.U8();
    EXPECT_EQ(mr.U32(), 0x800u);  // MF_SEPARATOR
    mr.U32();
    EXPECT_EQ(mr.Str(), "");
    EXPECT_EQ(mr.U8(), 0u);
    mr.U8();
    // The value 3 combines MF_GRAYED (1) and MF_DISABLED (2).
    EXPECT_EQ(mr.U32(), 3u);  // MFS_GRAYED
    EXPECT_EQ(mr.U32(), 412u);

    plat::res::Bytes a = plat::res::FindResource("qivrcsample", plat::res::Type::Accelerator, 420);
    ASSERT_TRUE(a);
    BlobReader ar{a.view()};
    EXPECT_EQ(ar.Magic(), "QACC");
    EXPECT_EQ(ar.U16(), 1u);
    // Each entry takes eight bytes: two single bytes, then the key, the command and one more
    // 16-bit field.
    ASSERT_EQ(ar.U16(), 2u);
    EXPECT_EQ(ar.U8(), 0x09u);  // FVIRTKEY | FCONTROL
    EXPECT_EQ(ar.U8(), 0u);
    // With FVIRTKEY set the key is a virtual-key code, and for letters that is the upper-case
    // ASCII value. The command that follows, 411, is also the id of the first item in the menu
    // above.
    EXPECT_EQ(ar.U16(), static_cast<uint32_t>('O'));
    EXPECT_EQ(ar.U16(), 411u);
    EXPECT_EQ(ar.U16(), 0u);
    EXPECT_EQ(ar.U8(), 0x11u);  // FVIRTKEY | FALT
    ar.U8();
    EXPECT_EQ(ar.U16(), 0x73u);  // VK_F4
    EXPECT_EQ(ar.U16(), 412u);
}

TEST(CompiledSample, ModulesAreSearchedCurrentFirstThenInLoadOrder) {
    std::vector<std::string> chain = plat::res::ChainModules();
    // The test does not presume which module was registered first; it looks up both positions and
    // derives the expected text from them.
    auto first = std::find(chain.begin(), chain.end(), "qivrcsample");
    auto second = std::find(chain.begin(), chain.end(), "qivrcsample2");
    // Both iterators must point at real entries before their order means anything; a missing name
    // would compare as end().
    ASSERT_NE(first, chain.end());
    ASSERT_NE(second, chain.end());
    const char* earlier = first < second ? "first module" : "second module";
    // Both modules define string 300 with different texts, so the text tells which one was
    // searched first. String 301 exists in the second module alone.
    EXPECT_EQ(StringOf(300), earlier);
    EXPECT_EQ(StringOf(301), "only in the second module");

    HINSTANCE h2 = plat::res::ModuleHandle("qivrcsample2");
    // Makes the second module the current one, which is searched before the rest of the chain. The
    // setting outlives this test until it is changed again.
    AfxSetResourceHandle(h2);
    EXPECT_EQ(StringOf(300), "second module");
    AfxSetResourceHandle(plat::res::ModuleHandle("qivrcsample"));
    EXPECT_EQ(StringOf(300), "first module");
    EXPECT_EQ(StringOf(301), "only in the second module");  // the chain still follows
    // Clears the current module so that later tests search the chain in its default order. The
    // checks since it was set are EXPECTs, so a failed one does not skip this line.
    AfxSetResourceHandle(nullptr);

    std::string s;
    // The overload with a module handle looks in that module alone and does not go on to the
    // chain, so 301 is missing from the first module and found in the second.
    EXPECT_FALSE(plat::res::LoadStringEntry(plat::res::ModuleHandle("qivrcsample"), 301, s));
    EXPECT_TRUE(plat::res::LoadStringEntry(h2, 301, s));
}

// The compiler knows the message box names without an include; their values
// must be those of the run-time header.
TEST(CompiledSample, BuiltInNamesMatchTheRunTimeHeader) {
    const std::pair<const char*, int64_t> expected[] = {
        {"MB_OK", MB_OK},
        {"MB_OKCANCEL", MB_OKCANCEL},
        {"MB_ABORTRETRYIGNORE", MB_ABORTRETRYIGNORE},
        {"MB_YESNOCANCEL", MB_YESNOCANCEL},
        {"MB_YESNO", MB_YESNO},
        {"MB_RETRYCANCEL", MB_RETRYCANCEL},
        {"MB_CANCELTRYCONTINUE", MB_CANCELTRYCONTINUE},
        {"MB_ICONHAND", MB_ICONHAND},
        {"MB_ICONSTOP", MB_ICONSTOP},
        {"MB_ICONERROR", MB_ICONERROR},
        {"MB_ICONQUESTION", MB_ICONQUESTION},
        {"MB_ICONEXCLAMATION", MB_ICONEXCLAMATION},
        {"MB_ICONWARNING", MB_ICONWARNING},
        {"MB_ICONASTERISK", MB_ICONASTERISK},
        {"MB_ICONINFORMATION", MB_ICONINFORMATION},
        {"MB_DEFBUTTON1", MB_DEFBUTTON1},
        {"MB_DEFBUTTON2", MB_DEFBUTTON2},
        {"MB_DEFBUTTON3", MB_DEFBUTTON3},
        {"MB_DEFBUTTON4", MB_DEFBUTTON4},
        {"MB_APPLMODAL", MB_APPLMODAL},
        {"MB_SYSTEMMODAL", MB_SYSTEMMODAL},
        {"MB_TASKMODAL", MB_TASKMODAL},
        {"MB_HELP", MB_HELP},
        {"MB_NOFOCUS", MB_NOFOCUS},
        {"MB_SETFOREGROUND", MB_SETFOREGROUND},
        {"MB_DEFAULT_DESKTOP_ONLY", MB_DEFAULT_DESKTOP_ONLY},
        {"MB_TOPMOST", MB_TOPMOST},
        {"MB_RIGHT", MB_RIGHT},
        {"MB_RTLREADING", MB_RTLREADING},
        {"MB_SERVICE_NOTIFICATION", MB_SERVICE_NOTIFICATION},
        {"IDOK", IDOK},
        {"IDCANCEL", IDCANCEL},
        {"IDABORT", IDABORT},
        {"IDRETRY", IDRETRY},
        {"IDIGNORE", IDIGNORE},
        {"IDYES", IDYES},
        {"IDNO", IDNO},
        {"IDCLOSE", IDCLOSE},
        {"IDHELP", IDHELP},
        {"IDTRYAGAIN", IDTRYAGAIN},
        {"IDCONTINUE", IDCONTINUE},
    };
    // Nothing has been compiled into this table, so what it holds is what the compiler knows from
    // the start.
    qivrc::Symbols symbols;
    size_t builtins = 0;
    for (const auto& [name, c] : symbols.All()) builtins += c.builtin ? 1 : 0;
    // The loop below catches a name that is absent or has the wrong value. The equal count catches
    // the opposite case, a built-in that the list above lacks. A new built-in therefore needs a
    // row here as well.
    EXPECT_EQ(builtins, std::size(expected));
    for (const auto& [name, value] : expected) {
        const qivrc::Constant* c = symbols.Find(name);
        ASSERT_NE(c, nullptr) << name;
        qivrc::Diagnostics d;
        // None of the expected values is negative, so -1 stands for a failed evaluation without
        // matching by accident.
        EXPECT_EQ(symbols.Eval(c->expr, d).value_or(-1), value) << name;
    }
}

// --- malformed input -------------------------------------------------------------------

struct BadCase {
    // A whole resource file. Lines and columns in the expected message count from 1: in the first
    // case the open quote follows four spaces, the digit and a space, which gives 2:7.
    const char* text;
    const char* expected;  // part of the first message, after "bad.rsc:"
};

// Each case must fail with a message that names the place; none may crash.
const BadCase kBadCases[] = {
    {"strings {\n    1 \"open\n}\n", "2:7: error: string is not closed"},
    {"strings {\n    IDS_NOPE \"x\"\n}\n", "2:5: error: unknown name 'IDS_NOPE'"},
    {"strings {\n 5 \"a\"\n 5 \"b\"\n}\n", "3:2: error: string 5 is defined twice"},
    {"strings {\n 1 \"\xF0\x9F\x98\x80\"\n}\n", "2:4: error: the character"},
    {"strings {\n 1 \"\xff\"\n}\n", "2:5: error: the file is not valid UTF-8"},
    {"strings {\n 1 \"a\"\n", "1:9: error: block is not closed"},
    {"}\n", "1:1: error: '}' without an open block"},
    {"messages {\n 1 \"a\" style = MB_YESNO | 7\n}\n",
     "2:16: error: the style names no known set of buttons"},
    {"messages {\n 1 \"a\" style = 0x800000\n}\n", "2:16: error: the style holds bits"},
    {"strings {\n -1 \"a\"\n}\n", "2:2: error: the id -1 must lie between 0 and 4294967295"},
    {"strngs {\n}\n", "1:1: error: unknown kind of resource 'strngs'"},
    {"version 1 {\n}\n", "1:1: error: 'version' resources are not built"},
    {"A = B\nB = A\n", "2:5: error: 'A' is defined in terms of itself"},
    {"X = 1 / (2 - 2)\n", "1:7: error: cannot compute '/': division by zero"},
    {"#include \"hdr.h\"\nstrings {\n SAMPLE_TEXT \"a\"\n}\n",
     "3:2: error: 'SAMPLE_TEXT' has no constant value"},
    {"#include \"hdr.h\"\nstrings {\n IDS_HIDDEN \"a\"\n}\n", "3:2: error: unknown name 'IDS_HIDDEN'"},
    {"#include \"hdr.h\"\nMB_OK = 3\n", "2:1: error: 'MB_OK' is defined again with another value"},
    {"#include \"hdr.h\"\nIDS_FROM_HEADER = 8\n", "2:1: error: 'IDS_FROM_HEADER' is defined again"},
    {"strings {\n 1 \"\\q\"\n}\n", "2:5: error: unknown escape sequence '\\q'"},
    {"strings {\n 1 \"\\x4\"\n}\n", "2:5: error: '\\x' must be followed by exactly two"},
    {"#include \"missing.h\"\n", "1:10: error: cannot find the included file 'missing.h'"},
    {"#pragma once\n", "1:1: error: unknown directive '#pragma'"},
    {"strings {\n 1 \"a\" colour = 3\n}\n", "2:8: error: unknown attribute 'colour'"},
    {"strings {\n 1\n}\n", "2:2: error: a string is written as: id \"text\""},
    {"strings {\n \"a\" 1\n}\n", "2:2: error: expected the id"},
    {"strings {\n 09 \"a\"\n}\n", "2:2: error: digit 8 or 9 in the octal number"},
    {"strings {\n 99999999999999999999 \"a\"\n}\n", "2:2: error: number '99999999999999999999' is too large"},
    {"strings { 1 \"a\"\n}\n", "1:11: error: '{' must end its line"},
    {"strings\n", "1:1: error: 'strings' needs a block"},
    {"strings {\n 1 \"a\" }\n", "2:8: error: '}' must stand on a line of its own"},
    {"#define strings 5\n", "1:9: error: 'strings' names a kind of resource"},
    {"bitmap 1 \"blob.bin\"\n", "1:10: error: '"},
    {"bitmap 70000 \"toolbar.bmp\"\n", "1:8: error: the id 70000 must lie between 0 and 65535"},
    {"data 1 \"nowhere.bin\"\n", "1:8: error: cannot embed"},
    {"strings {\n 1 (\"a\", 2)\n}\n", "2:4: error: expected the text in double quotes"},
    {"strings {\n 1 + \"a\"\n}\n", "2:6: error: expected a number or a constant name, found a string"},
    {"strings {\n 1 \"a\" \\ x\n}\n", "2:8: error: stray '\\'"},
    {"strings {\n /* open\n}\n", "2:2: error: comment is not closed"},
    {"strings {\n 1 'ab' \"a\"\n}\n", "2:4: error: a character literal holds exactly one"},
    {"strings {\n 1 \"a\" @\n}\n", "2:8: error: unexpected character '@'"},
    {"X = (1 << 70)\n", "1:8: error: cannot compute '<<': shift count out of range"},
    {"messages style = 5 7 {\n}\n", "1:20: error: plain values come before"},
    {"dialog 1 caption = \"x\" {\n}\n", "1:1: error: a dialog needs its size: rect = (x, y, width, height)"},
    {"dialog 1 rect = (0, 0, 10) {\n}\n", "1:17: error: a rectangle is written as (x, y, width, height)"},
    {"dialog 1 rect = (0, 0, 10, 10) font = 9 {\n}\n",
     "1:39: error: a font is written as (points, \"face\")"},
    {"dialog 1 rect = (0, 0, 10, 10) {\n    slider 5 rect = (0, 0, 1, 1)\n}\n",
     "2:5: error: unknown kind of control 'slider'"},
    {"dialog 1 rect = (0, 0, 10, 10) {\n    edit 5\n}\n", "2:5: error: a control needs its place"},
    {"dialog 1 rect = (0, 0, 10, 10) {\n    control 5 rect = (0, 0, 1, 1)\n}\n",
     "2:5: error: a control needs its window class"},
    {"dialog 1 rect = (0, 0, -4, 10) {\n}\n", "1:24: error: the width"},
    {"menu 1 {\n    item 5\n}\n", "2:5: error: a menu item needs its text"},
    {"menu 1 {\n    item 5 \"a\" state = 0x80000\n}\n",
     "2:24: error: the state holds bits that are no menu item"},
    {"menu 1 {\n    popup \"p\"\n}\n", "2:5: error: a popup needs a block of items"},
    {"accelerators 1 {\n    \"x\"\n}\n", "2:5: error: an accelerator is written as: key command"},
};

// Adds nothing but the parameter. The plain TESTs below share the suite's name but not this class;
// the parameterised ones run under the prefix "Messages/".
class BadInput : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadInput, ReportsFileLineAndColumn) {
    std::string dir = Dir();
    // Several cases depend on this header: SAMPLE_TEXT is text and has no number, IDS_HIDDEN
    // stands inside a comment, and IDS_FROM_HEADER is 7 where a case sets 8. MB_OK agrees with the
    // built-in value, so including the header is no error and only the later MB_OK = 3 is.
    WriteFile(dir + "/hdr.h",
              "#define SAMPLE_TEXT \"text\"\n/*\n#define IDS_HIDDEN 1\n*/\n#define IDS_FROM_HEADER 7\n"
              "#define MB_OK 0x00000000L\n");
    // The embedded files sit next to bad.rsc, so the cases that name them fail for the intended
    // reason and not because a file is missing. Overwriting is needed because every case copies
    // them again, and copy_file otherwise fails on an existing target.
    std::filesystem::copy_file(std::string(QIVRC_SAMPLE_DIR) + "/blob.bin", dir + "/blob.bin",
                               std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(std::string(QIVRC_SAMPLE_DIR) + "/toolbar.bmp", dir + "/toolbar.bmp",
                               std::filesystem::copy_options::overwrite_existing);
    std::string path = dir + "/bad.rsc";
    WriteFile(path, GetParam().text);
    qivrc::Diagnostics diag;
    qivrc::ResourceSet set;
    qivrc::Options options{"bad", {}};
    EXPECT_FALSE(qivrc::CompileFile(path, options, set, diag));
    // A refusal without any message is a failure too, and there would be nothing to search below.
    ASSERT_FALSE(diag.Messages().empty());
    std::string all;
    for (const std::string& m : diag.Messages()) all += m + "\n";
    // The path is part of the match, so the message has to name the file as well as the place.
    // Further messages do not fail the case.
    EXPECT_NE(all.find(path + ":" + GetParam().expected), std::string::npos) << all;
}

// Makes one test of each row, so a new case needs no more than an entry in the table.
INSTANTIATE_TEST_SUITE_P(Messages, BadInput, ::testing::ValuesIn(kBadCases));

TEST(BadInput, TooLongTextIsRefused) {
    // The text is compiled from memory and the name serves the messages. The opening quote follows
    // a space, the digit and a space, hence column 4.
    std::string text = "strings {\n 1 \"" + std::string(70000, 'a') + "\"\n}\n";
    qivrc::Diagnostics diag;
    qivrc::ResourceSet set;
    EXPECT_FALSE(qivrc::CompileText("long.rsc", text, qivrc::Options{"m", {}}, set, diag));
    ASSERT_FALSE(diag.Messages().empty());
    EXPECT_NE(diag.Messages()[0].find("long.rsc:2:4: error: the text is 70000 bytes long"),
              std::string::npos);
}

TEST(BadInput, ErrorsStopAfterALimit) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "nonsense" + std::to_string(i) + " {\n}\n";
    qivrc::Diagnostics diag;
    qivrc::ResourceSet set;
    EXPECT_FALSE(qivrc::CompileText("many.rsc", text, qivrc::Options{"m", {}}, set, diag));
    // The extra one leaves room for a single message beyond the limit. A hundred unknown kinds
    // would otherwise give about a hundred errors.
    EXPECT_LE(diag.Messages().size(), qivrc::Diagnostics::kMaxErrors + 1);
}

// Every prefix of a valid file, and the file with bytes flipped, is either
// compiled or refused with messages; nothing crashes or reads out of bounds.
TEST(BadInput, DamagedVersionsOfTheSampleNeverCrash) {
    std::string sample = ReadFile(std::string(QIVRC_SAMPLE_DIR) + "/sample.rsc");
    // With an empty sample the loops below would pass while testing next to nothing.
    ASSERT_FALSE(sample.empty());
    qivrc::Options options{"m", {QIVRC_SAMPLE_DIR}};
    // Each run gets fresh diagnostics and a fresh set, so messages from an earlier damaged text
    // cannot satisfy the check for this one. Either outcome is fine as long as a refusal says why.
    auto compile = [&](const std::string& text) {
        qivrc::Diagnostics diag;
        qivrc::ResourceSet set;
        bool ok =
            qivrc::CompileText(std::string(QIVRC_SAMPLE_DIR) + "/damaged.rsc", text, options, set, diag);
        EXPECT_TRUE(ok || !diag.Messages().empty());
    };
    // Prefix lengths go up in steps of three, starting with the empty text. The condition includes
    // the full size, which is reached when the size is a multiple of three.
    for (size_t n = 0; n <= sample.size(); n += 3) compile(sample.substr(0, n));
    for (size_t i = 0; i < sample.size(); i += 7) {
        // Most of these open, close or escape something in the syntax. The zero byte tests text
        // handling that would stop early, and \x82 cannot begin a UTF-8 character. With every
        // seventh position replaced, a 700-byte sample gives 100 positions and 800 compilations.
        for (char c : {'"', '{', '}', '\\', '(', '\n', '\0', '\x82'}) {
            std::string damaged = sample;
            damaged[i] = c;
            compile(damaged);
        }
    }
}

// --- output --------------------------------------------------------------------------------

TEST(Output, CompilesIntoSortedTablesAndNamesItsDependencies) {
    // The ids are out of order and spread over two blocks, with one taken from the included
    // header, so sorting, merging and name lookup are all exercised at once.
    const char* text =
        "#include \"ids.h\"\n"
        "strings {\n 9 \"b\"\n 3 \"a\"\n}\n"
        "strings {\n IDS_SHARED \"c\"\n}\n"
        "bitmap IDB_TOOLBAR \"toolbar.bmp\"\n";
    qivrc::Diagnostics diag;
    qivrc::ResourceSet set;
    // No such file has to exist; its directory is what lets ids.h and toolbar.bmp be found with an
    // empty list in the options.
    std::string name = std::string(QIVRC_SAMPLE_DIR) + "/inline.rsc";
    ASSERT_TRUE(qivrc::CompileText(name, text, qivrc::Options{"m", {}}, set, diag));
    ASSERT_EQ(set.strings.size(), 3u);
    // Sorted by id, the merged table is 3, 9, 300, so the ends are at index 0 and 2.
    EXPECT_EQ(set.strings[0].id, 3u);
    EXPECT_EQ(set.strings[2].id, 300u);
    std::string dep = qivrc::EmitDepfile("out.cpp", set);
    // The included header and the embedded bitmap must both be listed, or a build would not run
    // the compiler again when one of them changes.
    EXPECT_NE(dep.find("ids.h"), std::string::npos);
    EXPECT_NE(dep.find("toolbar.bmp"), std::string::npos);
}

TEST(Output, TheProgramWritesNothingOnErrors) {
    std::string dir = Dir();
    WriteFile(dir + "/broken.rsc", "strings {\n 1 \"a\"\n 1 \"b\"\n}\n");
    WriteFile(dir + "/good.rsc", "strings {\n 1 \"a\"\n}\n");
    std::string out = dir + "/out.cpp";
    std::string err = dir + "/err.txt";
    // Removes what an earlier run may have left, so that the check for a missing output speaks
    // about this run. It is no error if the file does not exist.
    std::filesystem::remove(out);
    std::string cmd = std::string("'") + QIVRC_PROGRAM + "' --module m --output '" + out + "' '" + dir +
                      "/broken.rsc' 2>'" + err + "'";
    int rc = std::system(cmd.c_str());
    // system() returns a wait status, not the exit code. Asking for a normal exit with code 1
    // tells a refusal apart from a crash by signal and from the shell's own 127 for a program it
    // cannot find.
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 1);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_NE(ReadFile(err).find("broken.rsc:3:2: error: string 1 is defined twice"), std::string::npos);

    // The same output path is used again, now with a dependency file, to show that valid input
    // does produce what the broken one did not.
    cmd = std::string("'") + QIVRC_PROGRAM + "' --module m --output '" + out + "' --depfile '" + out +
          ".d' '" + dir + "/good.rsc'";
    rc = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0);
    EXPECT_NE(ReadFile(out).find("plat::res::RegisterModule"), std::string::npos);
    // The resource file itself counts as a dependency, along with anything it includes or embeds.
    EXPECT_NE(ReadFile(out + ".d").find("good.rsc"), std::string::npos);
}

}  // namespace
