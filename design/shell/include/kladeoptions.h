// The designer's user options, kept in the profile section "Options\General".
#pragma once

#include "plat/cstring.h"
#include "plat/object.h"

class CWinApp;

class CKladeOptions : public CObject {
public:
    CKladeOptions();

    // Reads the section; FALSE (and the later entries untouched) for a
    // "SaveStyle" other than 0 or 1.
    BOOL Load(CWinApp* app);
    // Writes "SaveStyle", and the rest only while it is 1.
    BOOL Save(CWinApp* app) const;
    // Runs the options sheet; TRUE when it ended with OK and the record took its values.
    BOOL EditOptions(BOOL bNoActiveDoc);

    int SaveStyle = 1;
    int SucceedAttribute = 0;
    int UseFieldColor = 0;
    COLORREF FieldColor;
    int GridUnit = 0;
    int UndoCount = 10;
    int MRUCount = 5;
    int RoundCorner = 72;
    int ResizeHandle = 4;
    CString FontJP;
    CString Font;
    int IsBaseBottom = 0;
    int TrackerHandleOption = 1;
    int MedChangeColorCheck = 0;
    COLORREF MedChangeColor = 0;
    int OvdChangeColorCheck = 1;
    COLORREF OvdChangeColor = 0xFF0000;
    int NoAdjust = 0;
    int IsFitPrint = 1;
    int IsPrintScale = 0;
    int IsPrintGrid = 0;
    int UpSpace = 0;
    int LeftSpace = 0;
    BYTE OvdTarget = 0;
    CString EditMaskMode = "BOOO";
    int OvdOffset = 72;
};
