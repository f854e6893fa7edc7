/*
 * Drives the library through its ordinals, as a caller would: a small print script is written to a
 * temporary folder, then operands, refused calls and binding by number are checked.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "plat/core.h"
#include "qivattrinfo.h"

namespace {

// Frees in two steps because the object was built by placement in raw bytes: the virtual
// destructor runs first, then the storage goes.
struct Storage {
    Storage() : bytes(::operator new(QIVATTRINFO_SIZE)), info(qivattrinfo_ordinal_1(bytes)) {}
    ~Storage() {
        info->~CQivAttrInfo();
        ::operator delete(bytes);
    }
    // Must stay declared before info: members are initialised in declaration order, and info is
    // constructed in these bytes.
    void* bytes;
    CQivAttrInfo* info;
};

std::string Folder() { return plat::PrivateTempFolder(); }

TEST(AttrInfo, OperandsComeFromTheDataFormatLines) {
    std::string folder = Folder();
    // The temporary stream closes at the end of this statement, so the script is complete before
    // ordinal 3 opens it.
    std::ofstream(folder + "/order.qiv") << "[DATA FORMAT]\nCODE X(10)\nAMOUNT 9(5)V9(2)\nNAME\n";
    Storage s;
    ASSERT_EQ(qivattrinfo_ordinal_3(s.info, folder.c_str(), "order", QIVATTRINFO_OPEN_FORM), 0);
    struct Case { const char* name; int found; const char* operand; } cases[] = {
        {"CODE", 1, "X(10)"}, {"AMOUNT", 1, "9(5)V9(2)"}, {"NAME", 1, ""}, {"OTHER", 0, "untouched"}, {"", 0, "untouched"},
    };
    for (const Case& c : cases) {
        // The preset text proves that a failed lookup writes nothing, while NAME must replace it
        // with an empty text.
        CString result = "untouched";
        EXPECT_EQ(qivattrinfo_ordinal_21(s.info, QIVATTRINFO_OPERAND, c.name, &result), c.found) << c.name;
        EXPECT_STREQ(result, c.operand) << c.name;
    }
    CString result;
    EXPECT_EQ(qivattrinfo_ordinal_21(s.info, 0x101, "CODE", &result), 0);
    qivattrinfo_ordinal_4(s.info);
    EXPECT_EQ(qivattrinfo_ordinal_21(s.info, QIVATTRINFO_OPERAND, "CODE", &result), 0);
}

TEST(AttrInfo, OpenFailsWithoutScriptOrBaseName) {
    Storage s;
    std::string folder = Folder();
    EXPECT_NE(qivattrinfo_ordinal_3(s.info, folder.c_str(), "missing", QIVATTRINFO_OPEN_FORM), 0);
    EXPECT_NE(qivattrinfo_ordinal_3(s.info, folder.c_str(), "", QIVATTRINFO_OPEN_FORM), 0);
}

TEST(AttrInfo, BoundByOrdinal) {
    HMODULE module = LoadLibraryA("qivattrinfo");
    ASSERT_NE(module, nullptr);
    for (int n : {1, 3, 4, 21})
        EXPECT_NE(GetProcAddress(module, MAKEINTRESOURCE(n)), nullptr) << n;
    FreeLibrary(module);
}

}  // namespace
