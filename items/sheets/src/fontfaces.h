// What the item and overlay font pages share: the style list's index of the
// bold and italic flags and back, and the font manager's faces in the pages'
// Latin and Japanese lists.
#pragma once

class CFontComboBox2;

namespace fontpage {

// Styles in list order: regular, italic, bold, bold italic.
inline int StyleOf(int bold, int italic) { return bold && italic ? 3 : bold ? 2 : italic ? 1 : 0; }
inline int BoldOf(int style) { return style >= 2 ? 1 : 0; }
inline int ItalicOf(int style) { return style == 1 || style == 3 ? 1 : 0; }

// Every face the font manager knows goes into the Latin list, a Japanese
// face into the Japanese list too; false without a font manager.
bool AddFaces(CFontComboBox2& latin, CFontComboBox2& japanese);

}  // namespace fontpage
