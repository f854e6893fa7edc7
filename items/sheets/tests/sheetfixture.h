// What every sheet test shares: the message and modal seams in record mode
// around each test, the row of a refusal table and the message numbers
// shown since the last Clear.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "plat/dialog.h"
#include "plat/msgseam.h"

namespace sheettest {

namespace seam = plat::msgseam;

class SeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::wnd::EnsureApplication();
        seam::SetMode(seam::Mode::Record);
        seam::Clear();
        seam::ClearDialogScripts();
    }
    void TearDown() override { seam::ClearDialogScripts(); }
};

// A row of a refusal table: the text typed into a field, the message that
// refuses it (0: accepted) and the control that has the focus afterwards.
struct Refusal {
    int field;
    const char* text;
    UINT message;
    int focus;
};

// The message numbers shown since the last Clear.
inline std::vector<UINT> Messages() {
    std::vector<UINT> numbers;
    for (const seam::RecordedMessage& m : seam::Recorded()) numbers.push_back(m.number);
    return numbers;
}

}  // namespace sheettest
