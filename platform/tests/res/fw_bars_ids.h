// Ids of the bars, commands, indicators and dialog bar of the bar tests.
#pragma once

#define IDB_FW_TOOLBAR 300
#define IDD_FW_MODEBAR 301

#define ID_FW_BOLD 40001
#define ID_FW_ITALIC 40002
#define ID_FW_COLOR 40003
#define ID_FW_CROSS 40004
#define ID_FW_NOTIP 40005
#define ID_FW_COMBO 40006

#define ID_FW_PANE_UNIT 40101
#define ID_FW_PANE_POS 40102

#define IDC_FW_TABS 1013
#define IDC_FW_APPLY 1014
#define IDC_FW_SHOW 1015
#define IDC_FW_SPARE 1016

#define ID_FW_BAR_A 41001
#define ID_FW_BAR_B 41002
#define ID_FW_BAR_C 41003
#define ID_FW_MODEBAR 41005
