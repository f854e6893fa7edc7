// The form view's tool cursors are the program's resources.
#include <gtest/gtest.h>

#include "plat/resource.h"
#include "plat/wnd.h"
#include "viewcursors.h"

namespace {

TEST(ViewCursors, ToolCursorsLoadFromTheProgram) {
    plat::wnd::EnsureApplication();
    HINSTANCE program = plat::res::ModuleHandle("qivdesign");
    HCURSOR arrow = ::LoadCursor(nullptr, IDC_ARROW);
    // The ids are walked by counting, so the cursors must stay numbered without gaps from the
    // pencil to the bottom-right square corner. The arrow check catches a load that merely yields
    // the standard pointer.
    for (UINT id = IDC_VIEW_PENCIL; id <= IDC_VIEW_SQUARE_BOTTOMRIGHT; ++id) {
        HCURSOR cursor = ::LoadCursor(program, MAKEINTRESOURCE(id));
        EXPECT_NE(cursor, nullptr) << id;
        EXPECT_NE(cursor, arrow) << id;
    }
}

}  // namespace
