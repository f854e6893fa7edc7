// Ids shared by the sample's code and its resources.
#pragma once

#define IDS_SAMPLE_BASE 100
#define IDS_GREETING (IDS_SAMPLE_BASE + 1) /* 101 */
#define IDS_KANA 0x66
#define IDS_SHARED 300
#define IDM_QUESTION 208u
#define IDB_TOOLBAR 202
/* #define IDS_HIDDEN 5 */
#define SAMPLE_TITLE "not a number"
#define SAMPLE_NEXT(x) ((x) + 1)
#define IDS_LONG_LINE (IDS_SAMPLE_BASE + 7)
