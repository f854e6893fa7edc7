// The engine's form reader and the form model's definition converter both
// export a function named fcrmain, with different arguments. A process that
// loads both (a host of the engine that also edits forms, or the renderer
// reading a form copy) must bind each caller to its own library.
#include <gtest/gtest.h>

#include "qivmedia.h"

// In tworeaders_model.cpp: the two headers cannot meet in one source.
int ReadWithConverter(const char* path);

TEST(TwoReaders, EachCallerReachesItsOwnFcrmain) {
    // The test program itself calls the reader's fcrmain: its provider
    // over the form model reports the missing file with the reader's code.
    FRCTL ctl;
    EXPECT_EQ(fcrmain(&ctl, "/nonexistent/form.pmd", 0, 0), FR_ERR_NOTFOUND);
    // The converter, called from the form model, reads the file itself and
    // reports a missing file.
    EXPECT_EQ(ReadWithConverter("/nonexistent/form.pmd"), -202);
}
