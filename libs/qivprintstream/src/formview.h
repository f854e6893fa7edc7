// The form of a stream as the page records fill it: the form model loaded
// from the form copy, the slot of every data item in the page image, and
// the overlay drawn under each page.
#pragma once

#include <ctime>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "slotdecode.h"
#include "stream.h"

#include "plat/geometry.h"

class CDC;
class CItemFormat;
class CManageMedItm;
class CManageOvdItm;
class CMedItem;
class CMedItemBar;
class CMedItemText;
class CMedGroup;

namespace qivps {

// One data item of the form and its slot (its first occurrence's).
struct Field {
    CMedItem* item = nullptr;
    // The item as a bar code or a text, found once for the job (null if not).
    CMedItemBar* bar = nullptr;
    CMedItemText* text = nullptr;
    CMedGroup* group = nullptr;  // the partition the item belongs to, or null
    SlotField slot;
    // A repeated item, or a member of a repeated record, has `count`
    // occurrences, `stride` bytes apart in the record and stepped on the
    // page by the repeat settings of `repeater` (the item or its record).
    size_t count = 1;
    size_t stride = 0;
    CMedItem* repeater = nullptr;
};

// Where occurrence k (from 0) of a repeated item stands, relative to the
// first: rows run down by the repeat height, columns across by the repeat
// width; the repeat direction says which advances first and the repeat
// limit (0: none) when it wraps.
CPoint OccurrenceOffset(const CMedItem* repeater, size_t k);

// A number slot's value as the item's numeric edit prints it (the picture
// of its edit attribute, length and decimals; its edit character in place
// of the picture's currency sign or separator).
std::string EditedNumber(CItemFormat& fmt, size_t length, const SlotValue& v);

class FormView {
public:
    FormView();
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    // The code of the data's texts (the stream's code type), before Load.
    void SetCodeType(int codeType) { m_codeType = codeType; }
    // Loads the form at path and lays out its slots for pages of pageLength
    // bytes: 0, or a stream code.
    uint16_t Load(const std::string& path, size_t pageLength);
    // Loads the overlay at path: 0, or a stream code.
    uint16_t LoadOverlay(const std::string& path);
    // The following pages print without an overlay.
    void DropOverlay();
    // Renames the fonts of the form's texts by the attribute file's pairs
    // and logs every face left that is not installed.
    void MapFonts(const std::vector<std::pair<std::string, std::string>>& pairs);
    // Paper size in 1/720 inch.
    int Width() const;
    int Height() const;
    // The media folder the form's images must come from.
    void SetMediaFolder(const std::string& dir) { m_mediaDir = dir; }
    // The date the date items print, before Load: the day the view was
    // made unless set, so every page of a job carries one date.
    void SetPrintDate(const std::tm& day) { m_printDate = day; }

    // Draws one page (device units set up by the caller: 1/720 inch):
    // overlay first, then every record's values in their items. 0, or a
    // stream code.
    uint16_t DrawPage(CDC* dc, const Page& page);

    const std::vector<Field>& Fields() const { return m_fields; }

private:
    // Puts the record's values into the items of group and draws them with
    // the partition's top at top; with group null every item at its
    // partition's place on the form.
    uint16_t DrawRecord(CDC* dc, const PageRecord& r, CMedGroup* group, int top);
    uint16_t DrawField(CDC* dc, const Field& f, const SlotValue& v, CPoint origin);
    // The literals and ruled lines of one partition with its top at top,
    // or of every partition at its place on the form (group null).
    void DrawFixed(CDC* dc, CMedGroup* group, int top);
    CMedGroup* GroupNamed(const std::string& shortName) const;
    // Where the form places the partition on its page (items, literals and
    // lines are relative to it); (0, 0) for none.
    CPoint Origin(const CMedGroup* group) const;

    std::unique_ptr<CManageMedItm> m_mng;
    std::unique_ptr<CManageOvdItm> m_ovd;
    std::vector<Field> m_fields;
    std::vector<std::pair<CMedItem*, CMedGroup*>> m_literals;
    std::unordered_set<const CMedItem*> m_arranged;  // literals measured for the job
    std::vector<std::pair<const CMedGroup*, CPoint>> m_origins;
    std::string m_mediaDir;
    int m_linePitch = 120;
    int m_codeType = 0;
    std::tm m_printDate{};
};

}  // namespace qivps
