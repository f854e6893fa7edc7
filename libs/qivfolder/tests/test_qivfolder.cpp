/*
 * Drives CodeReadRegist through one registry value that must start absent and is then overwritten,
 * first with a string and then a number, so the steps depend on their order.
 */
#include <gtest/gtest.h>

#include "plat/registry.h"
#include "qivfolder.h"

namespace {
// A failed ASSERT here leaves only this helper; the calling test goes on.
void SetCode(DWORD type, const void* data, DWORD size) {
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyEx(HKEY_LOCAL_MACHINE, QIVFOLDER_ENVIRON_KEY, 0, nullptr, 0,
                                            KEY_ALL_ACCESS, nullptr, &key, nullptr));
    ASSERT_EQ(ERROR_SUCCESS,
              RegSetValueEx(key, QIVFOLDER_INDATACODE, 0, type, static_cast<const BYTE*>(data), size));
    RegCloseKey(key);
}
}  // namespace

// Missing, mistyped and present settings; a failed read leaves the code alone.
TEST(QivFolder, ReadsInputCodeSetting) {
    int code = 77;
    EXPECT_EQ(-1, CodeReadRegist(&code));
    EXPECT_EQ(77, code);
    // Size 2 counts the digit and its terminating null.
    SetCode(REG_SZ, "3", 2);
    EXPECT_EQ(-1, CodeReadRegist(&code));
    EXPECT_EQ(77, code);
    DWORD four = 4;
    SetCode(REG_DWORD, &four, sizeof four);
    EXPECT_EQ(0, CodeReadRegist(&code));
    EXPECT_EQ(4, code);
    EXPECT_EQ(-1, CodeReadRegist(nullptr));
}
