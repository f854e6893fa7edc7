// The font lists of the font pages.
#include "fontfaces.h"

#include "fontmng.h"
#include "textcmb.h"

namespace fontpage {

bool AddFaces(CFontComboBox2& latin, CFontComboBox2& japanese) {
    CFontMng* fonts = GetFontMng();
    if (!fonts) return false;
    fonts->InitializeGetFontFace();
    CString face;
    while (fonts->GetNextFontFace(face, 0)) {
        const int installed = fonts->IsInstalled(face), trueType = fonts->IsTrueType(face);
        const int replaced = fonts->IsReprace(face), device = fonts->IsDevice(face);
        latin.AddFont(face, installed, trueType, replaced, device);
        if (fonts->GetCode(face) == FONTCODE_JAPANESE) japanese.AddFont(face, installed, trueType, replaced, device);
    }
    return true;
}

}  // namespace fontpage
