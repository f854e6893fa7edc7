// Template, control and string ids of the designer dialogs. The #define
// lines are read by the module's resource file too.
#pragma once

// The pages of the form-definition sheet.
#define IDD_PPG_MEDDES 203
#define IDD_PPG_BIND 204
#define IDD_PPG_DSCFONT 208
#define IDD_PPG_ZOOM 211
#define IDD_PPG_CLASSIN 258
#define IDD_PPG_OVDDES 263
#define IDD_PPG_BARCODE 308

// The reset button of the initial-values sheet.
#define IDC_MEDDES_RESET 252
