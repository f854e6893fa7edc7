// Record-area shared items over a form saved by the form model and read
// back through the real form reader: what the reader tells of a share
// pair, the run driver's checks of SHARED entries, and the input rules of
// SHARED fields.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "managemeditm.h"
#include "recordtest.h"
#include "savedforms.h"
#include "testenv.h"

using recordtest::Def;

namespace {

const std::string& SharedForm() {
    static const std::string path = [] {
        std::unique_ptr<CManageMedItm> form = savedforms::BuildShared();
        EXPECT_NE(form, nullptr);
        return form ? savedforms::Save(*form, qivtest::PrivateRoot() + "/forms", "SHARED") : std::string();
    }();
    return path;
}

class SharedItems : public recordtest::PathRun {
protected:
    bool Load(const std::vector<Def>& defs) { return LoadPath(SharedForm(), defs); }
};

TEST_F(SharedItems, Loads) {
    ASSERT_FALSE(SharedForm().empty());
    ASSERT_TRUE(Load({})) << FirstNumber();
    for (MEDTBL** p = pMedTbl; *p; ++p) printf("%s %s off=%d len=%d\n", (*p)->caName, (*p)->caShort, (*p)->sOffset, (*p)->sLength);
}

}  // namespace
