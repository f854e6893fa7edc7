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

// The repeat-copy dialog.
#define IDD_REPEATCOPY 249
#define IDC_RC_PREVIEW 250
#define IDC_RC_ITEM 1061
#define IDC_RC_LINE 1062
#define IDC_RC_OVDTEXT 1063
#define IDC_RC_GRAPH 1064
#define IDC_RC_RIGHT 1065
#define IDC_RC_DOWN 1066
#define IDC_RC_VPITCH 1067
#define IDC_RC_HPITCH 1068
#define IDC_RC_VPITCH_SPIN 1070
#define IDC_RC_HPITCH_SPIN 1071
#define IDC_RC_PREVIEWBOX 1073
#define IDC_RC_TOTAL_SPIN 1079
#define IDC_RC_TOTAL 1080
#define IDC_RC_VCOUNT 1081
#define IDC_RC_HCOUNT 1082
#define IDC_RC_VCOUNT_SPIN 1083
#define IDC_RC_HCOUNT_SPIN 1084

// The break dialogs.
#define IDD_BREAKINFO 257
#define IDD_BREAKLIST 259
#define IDC_BRK_CHNAME 1195
#define IDC_BRK_CFNAME 1196
#define IDC_BRK_CHLABEL 1197
#define IDC_BRK_CFLABEL 1198
#define IDC_BRK_PARTGROUP 1199
#define IDC_BRK_BREAK 1194
#define IDC_BRK_LIST 1214
#define IDC_BRK_PAGE 1301
#define IDC_BRK_BLOCK 1302
#define IDC_BRK_PARTOUT 1303
#define IDC_BRK_CTRLGROUP 1304

// The partition insertion and record-move dialogs.
#define IDD_INSERTPART 256
#define IDD_MOVEREC 266
#define IDC_IP_RH 1185
#define IDC_IP_PH 1186
#define IDC_IP_CH 1187
#define IDC_IP_DE 1188
#define IDC_IP_CF 1189
#define IDC_IP_PF 1190
#define IDC_IP_ONEPAGE 1192
#define IDC_IP_CHNUM 1252
#define IDC_IP_DENUM 1253
#define IDC_IP_CFNUM 1254
#define IDC_IP_CHSPIN 1256
#define IDC_IP_DESPIN 1257
#define IDC_IP_CFSPIN 1272
#define IDC_IP_CHLABEL 1273
#define IDC_IP_DELABEL 1261
#define IDC_IP_CFLABEL 1262
#define IDC_MR_HEADER 1263
#define IDC_MR_TAIL 1264

// The automatic alignment page.
#define IDD_PPG_AUTOALIGN 293
#define IDC_AA_TOP 1305
#define IDC_AA_VCENTER 1306
#define IDC_AA_BOTTOM 1307
#define IDC_AA_LEFT 1308
#define IDC_AA_RIGHT 1309
#define IDC_AA_HCENTER 1310
#define IDC_AA_VERTICAL 1311
#define IDC_AA_HORIZONTAL 1312
#define IDC_AA_SELECTRANGE 1313
