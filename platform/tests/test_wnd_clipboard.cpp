// The clipboard: a registered format and text round trips, the text other
// programs see, pictures, and the open / owner rules.
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plat/clipboard.h"
#include "plat/gdi.h"
#include "plat/kernel.h"
#include "plat/sjis.h"
#include "plat/winapp.h"
#include "plat/wnd.h"

namespace {

// Literals in this source are UTF-8, while CF_TEXT holds Shift-JIS, so expected text goes through
// this first.
std::string J(const char* utf8) { return plat::sjis::FromUtf8Lossy(utf8); }

// Makes a movable global block of exactly n bytes and returns it unlocked. The caller owns it
// until SetClipboardData succeeds; from then on it belongs to the clipboard and must not be freed.
HGLOBAL Block(const void* data, size_t n) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, n);
    void* p = GlobalLock(h);
    std::memcpy(p, data, n);
    GlobalUnlock(h);
    return h;
}

// Copies the whole block, including a closing NUL and anything after it. Text comparisons
// therefore cut the result with c_str(), while binary ones compare it in full. A null handle gives
// a marker text, so a failed read shows up as a mismatch.
std::string Read(HANDLE h) {
    if (!h) return "<null>";
    SIZE_T n = GlobalSize(h);
    const char* p = static_cast<const char*>(GlobalLock(h));
    std::string s(p, n);
    GlobalUnlock(h);
    return s;
}

class WndClipboard : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt's clipboard and the windows both need the application object, so this comes before
        // anything else.
        plat::wnd::EnsureApplication();
        ASSERT_TRUE(
            wnd.CreateEx(0, AfxRegisterWndClass(0), "clip", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    }
    void TearDown() override {
        // The window may be gone already: a test can destroy it itself, and this also runs when
        // its creation failed.
        if (wnd.m_hWnd) wnd.DestroyWindow();
    }
    CWnd wnd;
};

// A window that counts the times its clipboard content went.
class Owner : public CWnd {
public:
    int destroyed = 0;

protected:
    // The clipboard sends this message to its owner when the content is emptied or replaced.
    afx_msg LRESULT OnDestroyClipboard(WPARAM, LPARAM) {
        ++destroyed;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(Owner, CWnd)
    ON_MESSAGE(WM_DESTROYCLIPBOARD, OnDestroyClipboard)
END_MESSAGE_MAP()

void PutText(HWND owner, const char* text) {
    // A failed ASSERT leaves only this helper, not the test that called it; the test then fails
    // further down on its own checks.
    ASSERT_TRUE(OpenClipboard(owner));
    // Emptying does two things: it notifies the previous owner and makes the window that opened
    // the clipboard the new one. Without it the owner would not change.
    EmptyClipboard();
    // The length includes the closing NUL, which CF_TEXT needs to mark its end.
    SetClipboardData(CF_TEXT, Block(text, std::strlen(text) + 1));
    CloseClipboard();
}

TEST_F(WndClipboard, TheOwnerHearsWhenItsContentGoes) {
    Owner a, b;
    ASSERT_TRUE(a.CreateEx(0, AfxRegisterWndClass(0), "a", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    ASSERT_TRUE(b.CreateEx(0, AfxRegisterWndClass(0), "b", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // Another of our windows empties the clipboard: told at once.
    PutText(a.m_hWnd, "first");
    EXPECT_EQ(GetClipboardOwner(), a.m_hWnd);
    PutText(b.m_hWnd, "second");
    // Only the window that lost its content is told; the new owner has heard nothing yet.
    EXPECT_EQ(a.destroyed, 1);
    EXPECT_EQ(b.destroyed, 0);
    EXPECT_EQ(GetClipboardOwner(), b.m_hWnd);
    // The owner emptying it itself hears it too.
    PutText(b.m_hWnd, "third");
    EXPECT_EQ(b.destroyed, 1);
    // Another program's content: the owner hears it once, then owns nothing.
    QGuiApplication::clipboard()->setText(QStringLiteral("foreign"));
    // The change comes from outside the layer's own calls, so the notice is checked only after
    // pending messages have been handled.
    plat::wnd::PumpMessages();
    EXPECT_EQ(b.destroyed, 2);
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    // Opening and closing without emptying must not send another notice. The total stays at 3: one
    // for the first window and two for the second.
    ASSERT_TRUE(OpenClipboard(a.m_hWnd));
    CloseClipboard();
    plat::wnd::PumpMessages();
    EXPECT_EQ(a.destroyed + b.destroyed, 3);
    a.DestroyWindow();
    b.DestroyWindow();
}

TEST_F(WndClipboard, RegisteredFormatsAreKnownByName) {
    UINT a = RegisterClipboardFormat("Qiv Items");
    // Names are compared without regard to case, so this gives the same number, and the spelling
    // registered first is the one reported back.
    UINT b = RegisterClipboardFormat("qiv items");
    UINT c = RegisterClipboardFormat("Other Block");
    // Registered formats start at 0xC000, clear of the predefined ones such as CF_TEXT.
    EXPECT_GE(a, 0xC000u);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    char name[64];
    // The return value counts the characters without the closing NUL.
    EXPECT_EQ(GetClipboardFormatName(a, name, sizeof name), 9);
    EXPECT_STREQ(name, "Qiv Items");
    // Predefined formats have no registered name, so the result is 0.
    EXPECT_EQ(GetClipboardFormatName(CF_TEXT, name, sizeof name), 0);
    EXPECT_EQ(RegisterClipboardFormat(""), 0u);
}

TEST_F(WndClipboard, NamedBlockAndTextRoundTrip) {
    UINT items = RegisterClipboardFormat("Qiv Item Block");
    // Zero bytes in the middle and a 0xFF show that the block travels as binary data and isn't cut
    // like a string.
    const unsigned char block[] = {0x51, 0x49, 0x56, 0x00, 0x01, 0xFF, 0x00, 0x7F};
    // Block copies text.size() bytes, which leaves out a string's own terminator, so the NUL is
    // added as a real character.
    std::string text = J("帳票の項目") + std::string(1, '\0');

    ASSERT_TRUE(wnd.OpenClipboard());
    EXPECT_FALSE(::OpenClipboard(nullptr));  // already open
    EXPECT_EQ(CWnd::GetOpenClipboardWindow()->m_hWnd, wnd.m_hWnd);
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_NE(SetClipboardData(items, Block(block, sizeof block)), nullptr);
    EXPECT_NE(SetClipboardData(CF_TEXT, Block(text.data(), text.size())), nullptr);
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardOwner(), wnd.m_hWnd);

    // Other programs see UTF-8 text and the block under its name.
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->text(), QString::fromUtf8("帳票の項目"));
    bool named = false;
    // A space can't stand in a MIME type, so it shows up as its hex code 20 behind a "." or "_".
    // Either form of the name is accepted.
    for (const QString& f : m->formats())
        named |= f.contains(QLatin1String("Qiv.20Item")) || f.contains(QLatin1String("Qiv_20Item"));
    EXPECT_TRUE(named);

    EXPECT_TRUE(IsClipboardFormatAvailable(items));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    // Nobody set this format; it is offered because CF_TEXT is there.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr);  // not open
    ASSERT_TRUE(::OpenClipboard(nullptr));
    EXPECT_EQ(Read(GetClipboardData(items)), std::string(reinterpret_cast<const char*>(block), sizeof block));
    EXPECT_EQ(std::string(Read(GetClipboardData(CF_TEXT)).c_str()), J("帳票の項目"));
    HANDLE wide = GetClipboardData(CF_UNICODETEXT);
    ASSERT_NE(wide, nullptr);
    std::string w = Read(wide);
    // No length is passed, so Qt reads up to a 16-bit zero. The block must therefore contain its
    // terminator.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t*>(w.data())),
              QString::fromUtf8("帳票の項目"));
    // Enumeration starts from 0, passes each format back in to get the next, and ends when 0 is
    // returned.
    UINT f = 0;
    int n = 0;
    while ((f = EnumClipboardFormats(f)) != 0) ++n;
    EXPECT_EQ(n, CountClipboardFormats());
    EXPECT_GE(n, 4);
    CloseClipboard();
}

TEST_F(WndClipboard, TextOfAnotherProgramArrivesAsShiftJis) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8("外から\n二行"));
    // The text was set through Qt directly, so none of our windows owns it.
    EXPECT_EQ(GetClipboardOwner(), nullptr);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(wnd.m_hWnd));
    HANDLE h = GetClipboardData(CF_TEXT);
    ASSERT_NE(h, nullptr);
    // Line ends change as well as the encoding: the single "\n" arrives as "\r\n".
    EXPECT_EQ(std::string(Read(h).c_str()), J("外から\r\n二行"));
    // The format is registered but not on the clipboard, so there is no handle.
    EXPECT_EQ(GetClipboardData(RegisterClipboardFormat("Qiv Item Block")), nullptr);
    CloseClipboard();
}

// Another program's text in the encoding its type names.
TEST_F(WndClipboard, TextOfAnotherProgramInItsOwnEncoding) {
    const QString text = QString::fromUtf8("外から\n二行");
    // Builds UTF-16 by hand in either byte order, with or without a byte order mark. A line feed
    // becomes 00 0A in big endian and 0A 00 in little endian.
    auto utf16 = [&](bool bigEndian, bool bom) {
        QByteArray b;
        if (bom) b += bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
        for (QChar c : text) {
            char hi = static_cast<char>(c.unicode() >> 8), lo = static_cast<char>(c.unicode() & 0xFF);
            b.append(bigEndian ? hi : lo);
            b.append(bigEndian ? lo : hi);
        }
        return b;
    };
    auto bytes = [](const std::string& s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); };
    std::string euc;
    ASSERT_TRUE(plat::sjis::ToEuc(J("外から\n二行"), euc));
    // The rows also vary how the charset is written: upper and lower case, a space before it,
    // quotes around it. Plain "utf-16" relies on the mark for its byte order, while "UTF-16BE"
    // names it and has none.
    struct Case {
        const char* mime;
        QByteArray data;
    } cases[] = {
        {"text/plain;charset=Shift_JIS", bytes(J("外から\n二行"))},
        {"text/plain; charset=\"EUC-JP\"", bytes(euc)},
        {"text/plain;charset=utf-16", utf16(false, true)},
        {"text/plain;charset=UTF-16BE", utf16(true, false)},
        {"text/plain;charset=utf-8", text.toUtf8() + QByteArray("\0tail", 5)},  // the text ends at a NUL
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mime);
        auto* m = new QMimeData;
        m->setData(QString::fromLatin1(c.mime), c.data);
        // The clipboard takes ownership of the mime data, so the test doesn't delete it.
        QGuiApplication::clipboard()->setMimeData(m);
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
        ASSERT_TRUE(OpenClipboard(wnd.m_hWnd));
        EXPECT_EQ(std::string(Read(GetClipboardData(CF_TEXT)).c_str()), J("外から\r\n二行"));
        CloseClipboard();
    }
    // UTF-8 wins over another encoding; a charset read nowhere gives no text.
    auto* both = new QMimeData;
    // The other encoding is added first, so taking simply the first text type would give "latin".
    both->setData("text/plain;charset=iso-8859-1", "latin");
    both->setData("text/plain;charset=utf-8", text.toUtf8());
    QGuiApplication::clipboard()->setMimeData(both);
    ASSERT_TRUE(OpenClipboard(wnd.m_hWnd));
    EXPECT_EQ(std::string(Read(GetClipboardData(CF_TEXT)).c_str()), J("外から\r\n二行"));
    CloseClipboard();
    auto* unknown = new QMimeData;
    unknown->setData("text/plain;charset=x-unheard-of", "abc");
    QGuiApplication::clipboard()->setMimeData(unknown);
    // Without a charset it can convert, the layer must not offer the text at all.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

// Another program's picture as an image file.
TEST_F(WndClipboard, PictureFilesOfAnotherProgram) {
    QImage img(5, 2, QImage::Format_RGB32);
    img.fill(QColor(0, 0, 255));
    for (const char* type : {"png", "bmp"}) {
        SCOPED_TRACE(type);
        QByteArray file;
        QBuffer buf(&file);
        buf.open(QIODevice::WriteOnly);
        ASSERT_TRUE(img.save(&buf, type));
        auto* m = new QMimeData;
        // The encoded file is put under its MIME type instead of using setImage, so the layer has
        // to decode it itself.
        m->setData(QStringLiteral("image/") + QLatin1String(type), file);
        QGuiApplication::clipboard()->setMimeData(m);
        EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
        ASSERT_TRUE(OpenClipboard(wnd.m_hWnd));
        std::string dib = Read(GetClipboardData(CF_DIB));
        ASSERT_GE(dib.size(), sizeof(BITMAPINFOHEADER));
        BITMAPINFOHEADER h{};
        std::memcpy(&h, dib.data(), sizeof h);
        EXPECT_EQ(h.biWidth, 5);
        EXPECT_EQ(h.biHeight, 2);
        // Pixels are stored blue, green, red and begin straight after the header here. The picture
        // is one colour, so it doesn't matter which row comes first.
        EXPECT_EQ(static_cast<unsigned char>(dib[sizeof h]), 255);  // blue, the first byte of a pixel
        CloseClipboard();
    }
    // A damaged file is offered but gives no picture.
    auto* damaged = new QMimeData;
    // The 8-byte signature, a length of 13 and the chunk name, with the chunk's data cut off. The
    // explicit 16 is needed because the bytes contain NULs.
    damaged->setData("image/png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
    QGuiApplication::clipboard()->setMimeData(damaged);
    ASSERT_TRUE(OpenClipboard(wnd.m_hWnd));
    EXPECT_EQ(GetClipboardData(CF_DIB), nullptr);
    CloseClipboard();
}

TEST_F(WndClipboard, PicturesGoBothWays) {
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    img.setPixel(0, 0, qRgb(255, 0, 0));
    QGuiApplication::clipboard()->setImage(img);
    ASSERT_TRUE(OpenClipboard(wnd.m_hWnd));
    HANDLE dib = GetClipboardData(CF_DIB);
    ASSERT_NE(dib, nullptr);
    std::string bytes = Read(dib);
    ASSERT_GE(bytes.size(), sizeof(BITMAPINFOHEADER));
    BITMAPINFOHEADER h{};
    std::memcpy(&h, bytes.data(), sizeof h);
    EXPECT_EQ(h.biWidth, 4);
    EXPECT_EQ(h.biHeight, 3);
    // The same picture is also available as a bitmap handle, though only an image was put there.
    HBITMAP bmp = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
    ASSERT_NE(bmp, nullptr);
    BITMAP bm{};
    ASSERT_NE(GetObject(bmp, sizeof bm, &bm), 0);
    EXPECT_EQ(bm.bmWidth, 4);

    // A bitmap we put there reaches Qt as a picture.
    EmptyClipboard();
    // Each pixel is 0x00RRGGBB, top row first. Pixel (2, 1) of the 3 by 2 bitmap is entry 1 * 3 +
    // 2 = 5, the 0x00123456 checked below.
    uint32_t bits[6] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF, 0, 0x00123456};
    HBITMAP mine = CreateBitmap(3, 2, 1, 32, bits);
    ASSERT_NE(SetClipboardData(CF_BITMAP, mine), nullptr);
    CloseClipboard();
    QImage back = QGuiApplication::clipboard()->image();
    ASSERT_EQ(back.size(), QSize(3, 2));
    EXPECT_EQ(QColor(back.pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(back.pixel(2, 1)), QColor(0x12, 0x34, 0x56));
}

TEST_F(WndClipboard, NothingIsSetWithoutOpening) {
    const char t[] = "x";
    HGLOBAL h = Block(t, sizeof t);
    EXPECT_EQ(SetClipboardData(CF_TEXT, h), nullptr);
    // The call failed, so the block still belongs to the test and has to be freed here.
    GlobalFree(h);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    // A window that dies with the clipboard open closes it.
    ASSERT_TRUE(wnd.OpenClipboard());
    wnd.DestroyWindow();
    EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
    // Opening works again, which shows that the dead window left no lock behind.
    EXPECT_TRUE(OpenClipboard(nullptr));
    CloseClipboard();
}

}  // namespace
