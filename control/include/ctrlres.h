// Resource ids of the print control: the preview's button faces, the print
// dialogs and their controls. The property pages use their templates'
// numbers and control ids directly.
#pragma once

// Button faces (normal, pressed, disabled).
#define IDB_PRINT 216
#define IDB_PRINT_DOWN 201
#define IDB_PRINT_OFF 217
#define IDB_PRINTCHG 224
#define IDB_PRINTCHG_DOWN 223
#define IDB_PRINTCHG_OFF 225
#define IDB_SML 219
#define IDB_SML_DOWN 218
#define IDB_SML_OFF 220
#define IDB_LRG 214
#define IDB_LRG_DOWN 213
#define IDB_LRG_OFF 215
#define IDB_STARTPAGE 208
#define IDB_STARTPAGE_DOWN 207
#define IDB_STARTPAGE_OFF 209
#define IDB_BEFOREPAGE 202
#define IDB_BEFOREPAGE_DOWN 222
#define IDB_BEFOREPAGE_OFF 203
#define IDB_NEXTPAGE 205
#define IDB_NEXTPAGE_DOWN 204
#define IDB_NEXTPAGE_OFF 206
#define IDB_ENDPAGE 211
#define IDB_ENDPAGE_DOWN 210
#define IDB_ENDPAGE_OFF 212

// Dialog templates.
#define IDD_LUMADRIVE_ABOUT 1
#define IDD_PAGESLCT 201
#define IDD_PRTDIALOG 202
#define IDD_PRTDIALOG1 1001
#define IDD_SELECTPRINTER 1000

// Controls of the print dialogs.
#define IDC_PRT_NAME_LABEL 110
#define IDC_PRT_NAME 111
#define IDC_RANGE_THIS 201
#define IDC_RANGE_ALL 202
#define IDC_RANGE_PAGES 203
#define IDC_RANGE_START 204
#define IDC_RANGE_END 205
#define IDC_COPIES 210
#define IDC_COPIES_SPIN 211
#define IDC_SLCT_PAGE 206

// Captions of the property pages (strings) and the pages' type name.
#define IDS_PROPPAGE_TYPE 25
