// The start-name check of a new form.
#include "startname.h"

#include "plat/sjis.h"

BOOL SplitStartName(const CString& startName, CString& targetName) {
    if (startName.IsEmpty()) return FALSE;
    if (startName.Find('/') >= 0 || startName.Find('\\') >= 0 || startName.Find("..") >= 0) return FALSE;
    // The first character may take two bytes; a lead byte at the end is no character.
    int first = plat::sjis::IsLeadByte(static_cast<unsigned char>(startName[0])) ? 2 : 1;
    if (startName.GetLength() <= first) return FALSE;
    targetName = startName.Mid(first);
    return TRUE;
}
