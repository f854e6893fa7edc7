// The arrangement page of text items: how the characters fill their field
// (none, both ends, equal cells, centred, compressed, reversed) and whether
// leading blanks of the data are kept, with a picture and a sentence that
// show the chosen arrangement for the item's type.
//
// The #define lines are read by the module's resource files too.
#pragma once

#include "itempage.h"
#include "plat/controls.h"
#include "plat/gdi.h"

#define IDD_PAGE_ARRANGE 751
#define IDC_ARR_NONE 4232
#define IDC_ARR_JUSTIFY 4237
#define IDC_ARR_EQUAL 4235
#define IDC_ARR_CENTER 4233
#define IDC_ARR_COMPRESS 4234
#define IDC_ARR_REVERSE 4236
#define IDC_ARR_GROUP 4238
#define IDC_ARR_KEEPBLANKS 4379
#define IDC_ARR_PREVIEWGROUP 4239
#define IDC_ARR_PICTURE 4254
#define IDC_ARR_TEXT 4252

// The first picture of each row: numeric, alphanumeric, Japanese, mixed.
#define IDB_ARRANGE_NUMERIC 854
#define IDB_ARRANGE_ALPHA 836
#define IDB_ARRANGE_JAPANESE 842
#define IDB_ARRANGE_MIXED 848

class CPageArrange : public CItemPage {
    DECLARE_DYNCREATE(CPageArrange)
public:
    CPageArrange();
    ~CPageArrange() override;

    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void ResetData(CPropertyData* source) override;

    // The alignment each radio button stands for, in their order.
    static BYTE AlignmentOf(int index);
    // The index of an alignment, or -1.
    static int IndexOf(BYTE alignment);
    // The picture and sentence shown for an item type and an index.
    static void PreviewIds(int type, int index, UINT& bitmap, UINT& text);

    int m_arrangement = -1;
    int m_keepBlanks = 0;
    UINT m_shownBitmap = 0;  // the picture shown now
    CStatic m_picture, m_text;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnArrangement();
    DECLARE_MESSAGE_MAP()

private:
    void UpdatePreview();
    void EnableKeepBlanks();
    int PreviewType() const;

    CBitmap m_bitmap;
    CFont m_font;
};
