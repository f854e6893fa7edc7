// CLtrRepData: the repeat settings of a repeated fixed literal, kept under
// the name of its base item. The form-item manager keeps a list of them and
// moves them to and from the form's side file; the save fills the names of
// the repeated copies.
#pragma once

#include "plat/collections.h"
#include "plat/cstring.h"
#include "plat/object.h"

class CMedItem;

class CLtrRepData : public CObject {
public:
    CLtrRepData() = default;
    ~CLtrRepData() override = default;

    // Takes the repeat direction, count, limit and pitches from the item's
    // record attributes; the name and the item list stay.
    void CopyItemAtr(const CMedItem* item);

    CString m_name;               // base item name, the side-file key
    unsigned char m_dir = 0;      // repeat direction
    unsigned short m_count = 0;   // repeat count
    unsigned short m_width = 0;   // horizontal repeat pitch
    unsigned short m_height = 0;  // vertical repeat pitch
    unsigned short m_limit = 0;   // repeat limit
    CStringList m_itemList;       // names of the repeated copies
};
