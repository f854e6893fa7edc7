// Rectangle items: form items that print no text of their own but fill a
// freely resizable rectangle (bar codes, embedded media). In the designer
// they are drawn as a placeholder picture tiled over the rectangle and
// framed by a thin outline, at every repeat position of the item and of its
// parent records.
//
// CMedItemMedia is the media item: a rectangle with a media control byte and
// the file shown when no data is merged.
#pragma once

#include <vector>

#include "meditem.h"
#include "plat/gdi.h"

// Resource numbers of the placeholder pictures (32 x 29 pixels each): the
// screen pictures in 16 colours, the printing pictures in two.
#define IDB_MEDIA_PRINT 823
#define IDB_BAR_PRINT 824
#define IDB_BAR_SCREEN 871
#define IDB_MEDIA_SCREEN 872
#define IDB_QR_SCREEN 909
#define IDB_QR_PRINT 910

// Media control bits that the media attribute page sets.
#define VSCTRL_CLIP 0x40
#define VSCTRL_CENTER 0x10

class CMedItemRect : public CMedItem {
public:
    CMedItemRect();
    ~CMedItemRect() override;

    int IsRect() override { return 1; }
    void GetContent(tagmedBasic& record) override;
    void GetContent(medoutLetinf& record) override;
    void SetResizeRect(CDC* dc, CRect& rect, int handle, CPoint origin) override;
    void SetResizeRect2(CDC* dc, CRect& rect, CPoint origin) override;
    void Draw(CDC* dc, CPoint origin, DWORD mode, int thick, int repeat) override;
    int StandUpCheck(int correct, CRect& area) override;
    int PropertyDlg(CRect&, CStringList*, int) override { return 0; }
    using CMedItem::GetContent;
    using CMedItem::PropertyDlg;
    // Resource number of the placeholder picture; 0 for none.
    virtual int GetDspBitmap(int /*printing*/) { return 0; }

    // Top-left corners of every drawing of the item: its own position and
    // the repetitions of its repeating parent records, in drawing order.
    // Copies at 32767 or beyond are dropped.
    std::vector<CPoint> RepeatPositions(CPoint first);

protected:
    void DrawItem(CDC* dc, CRect rect, int copy, int thick, int allRepeats);
    void DrawTiledBitmap(CDC* dc, CRect& r, int pale);
};

class CMedItemMedia : public CMedItemRect {
public:
    CMedItemMedia();
    // From the identification record; positions halved, the control byte
    // without bit 0x02.
    CMedItemMedia(medId* record, const char* name);
    ~CMedItemMedia() override;

    int GetKind() override { return MEDKIND_MEDIA; }
    void GetContent(tagEdInAttr& record) override { CMedItem::GetContent(record); }
    void GetContent(medIdEx& record) override;
    void GetContent(medId& record) override;
    using CMedItemRect::GetContent;
    void CopyItem(CMedItem* source, int mask) override;
    int ConvertCB(tagMEDITMCBDATA* record, int direction) override;
    int PropertyDlg(CPropertyData* data) override;
    using CMedItemRect::PropertyDlg;
    int GetDspBitmap(int printing) override { return printing ? IDB_MEDIA_PRINT : IDB_MEDIA_SCREEN; }
    void SetDefault() override;

    void SetVsctrl(BYTE v) { m_vsctrl = v; }
    BYTE GetVsctrl() const { return m_vsctrl; }
    void SetInitFileName(CString name) { m_initFileName = name; }
    CString GetInitFileName() const { return m_initFileName; }

    // Writes the first bytes of the initial file name (at most the item
    // length) into 'capacity' bytes at 'block' and returns the block size:
    // the length made even; 0 (nothing written) when it does not fit.
    int GetContentInitM(BYTE* block, size_t capacity);

private:
    BYTE m_vsctrl = 0;
    CString m_initFileName;
};

namespace qivitems::placeholder {
// Builds placeholder picture 'id' (one of the IDB_* numbers above) as a
// bitmap; a colour map replaces exact colours of the picture. False for an
// unknown number.
bool LoadPicture(CBitmap& bitmap, int id, const COLORMAP* map = nullptr, int mapCount = 0);
}  // namespace qivitems::placeholder

namespace qivitems::initblock {
// The size of an initial-value block of an item of 'length' bytes: the
// length rounded up to even (0 for a negative length).
int Size(int length);
// The initial-value blocks of bar codes, media and text entry fields: the
// first bytes of 'text' (at most 'length', none for a negative length)
// without terminator into 'capacity' bytes at 'block'; returns the block
// size, or 0 with nothing written when the block does not fit the buffer.
int Write(BYTE* block, size_t capacity, const CString& text, int length);
}  // namespace qivitems::initblock
