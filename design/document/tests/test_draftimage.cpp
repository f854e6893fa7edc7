// The underlay image converted into overlay objects through the
// recognition library's double: the file it writes is merged into the
// form's overlay as one undo step and removed, also when it cannot be read.
#include <fstream>

#include "clipfixture.h"
#include "draftimage.h"
#include "plat/file.h"
#include "plat/msgseam.h"
#include "plat/wnd.h"
#include "undokinds.h"

namespace qivitems {
void SetOcrLibraryName(const char* name);
}  // namespace qivitems

using doctest::ClipDoc;
using doctest::LastUndo;
using doctest::Messages;
using doctest::UndoCount;

namespace {

bool Exists(const CString& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// A monochrome picture of w x h pixels, all paper but its first row.
CBitmap* MonoBitmap(int w, int h) {
    std::vector<uint8_t> rows(static_cast<size_t>((w + 15) / 16 * 2) * static_cast<size_t>(h), 0xFF);
    std::fill(rows.begin(), rows.begin() + (w + 15) / 16 * 2, 0x00);
    auto* b = new CBitmap;
    b->CreateBitmap(w, h, 1, 1, rows.data());
    return b;
}

struct FakeRecognition {
    FakeRecognition() { qivitems::SetOcrLibraryName(QIV_FAKE_OCR); }
    ~FakeRecognition() { qivitems::SetOcrLibraryName(nullptr); }
    FakeRecognition(const FakeRecognition&) = delete;
    FakeRecognition& operator=(const FakeRecognition&) = delete;
};

}  // namespace

TEST(DraftImage, TheConvertedFileIsMergedAndRemoved) {
    plat::wnd::EnsureApplication();
    FakeRecognition fake;
    ClipDoc f;
    f.SelectOvdObjects();
    CDraftImage* image = f.doc.GetDraftImage();
    image->SetImage(MonoBitmap(64, 16), 144, "scan.bmp");
    image->SetArea(360, 0, 320, 80);
    CString path;
    ASSERT_EQ(image->CreateImageFile(path, nullptr, 7, 108, 0, 0), 1);
    ASSERT_TRUE(Exists(path));
    plat::msgseam::Clear();
    EXPECT_EQ(f.doc.TakeConvertedOverlay(path), 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Exists(path));
    CManageOvdItm* ovd = f.doc.GetManageOvdItm();
    ASSERT_EQ(ovd->OvdItemList.GetCount(), 4);  // the three there and the rule the double found
    EXPECT_EQ(ovd->SelectItemList.GetCount(), 1);
    EXPECT_FALSE(ovd->GroupMng.IsGroupElement(ovd->OvdItemList.GetTail()));
    ASSERT_EQ(f.doc.GetUndoMng()->m_UndoList.GetCount(), 1);
    EXPECT_EQ(static_cast<CUndoRecord*>(f.doc.GetUndoMng()->m_UndoList.GetTail())->GetKind(),
              UNDO_DRAFTTOOVD);
}

TEST(DraftImage, AnUnreadableFileIsRemovedToo) {
    ClipDoc f;
    const CString path = CString(qivtest::PrivateRoot().c_str()) + "/broken.ovd";
    std::ofstream(path.c_str()) << "not an overlay";
    plat::msgseam::Clear();
    EXPECT_EQ(f.doc.TakeConvertedOverlay(path), 0);
    const std::vector<UINT> messages = Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), 119u);
    EXPECT_FALSE(Exists(path));
    EXPECT_EQ(f.doc.GetManageOvdItm()->OvdItemList.GetCount(), 0);
    EXPECT_EQ(f.doc.GetUndoMng()->m_UndoList.GetCount(), 0);
}
