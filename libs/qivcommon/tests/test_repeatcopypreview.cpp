// The repeat-copy dialog's picture against golden pictures: the copies in
// the order they fill, across first and down first, with a stressed field
// and a changed kind of object.
#include <gtest/gtest.h>

#include <QImage>

#include "goldenimage.h"
#include "plat/dc.h"
#include "plat/gdi.h"
#include "preview.h"

namespace {

QImage Draw(CRepeatCopyPreview& preview) {
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC hdc = plat::gdi::CreateImageDC(&image);
    preview.Draw(CDC::FromHandle(hdc), CRect(0, 0, 200, 150));
    DeleteDC(hdc);
    return image;
}

TEST(RepeatCopyPreview, CopiesInFillOrderWithTheStressedField) {
    struct Case {
        const char* golden;
        BOOL right;
        int select;
    };
    const Case cases[] = {
        {"repeatcopy_right_hcount", TRUE, REPPRV_HCOUNT},
        {"repeatcopy_down_vpitch", FALSE, REPPRV_VPITCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        CRepeatCopyPreview preview;
        preview.m_nCols = 4;
        preview.m_nRows = 3;
        preview.m_bRightFirst = c.right;
        preview.m_nSelect = c.select;
        preview.m_bTarget[3] = TRUE;  // graphics copied now, not at the start
        qivtest::ExpectGolden(c.golden, Draw(preview));
    }
}

}  // namespace
