// Ids of the real-window sample's menus, dialogs, controls and commands.
#pragma once

#define IDM_MAIN 100
#define IDM_CONTEXT 101
#define IDD_ALL_CONTROLS 200
#define IDD_PAGE_FIRST 210
#define IDD_PAGE_SECOND 211
#define IDD_PAGE_THIRD 212

// IDC_LIST, IDC_TREE, IDC_TABS and IDC_PROGRESS have other values in wnd_dialog_ids.h, so one
// source file can't take both headers.
#define IDC_LIST 1001
#define IDC_COMBO 1002
#define IDC_EDIT 1003
#define IDC_CHECK 1004
#define IDC_RADIO_A 1005
#define IDC_RADIO_B 1006
#define IDC_SPIN 1007
#define IDC_TREE 1008
#define IDC_LISTVIEW 1009
#define IDC_TABS 1010
#define IDC_PROGRESS 1011
#define IDC_SCROLL 1012
#define IDC_GROUP 1013
#define IDC_PAGE_EDIT 1014

// WM_COMMAND carries the id in a 16-bit word, so a command id must stay below 65536.
#define ID_SAMPLE_DIALOG 40001
#define ID_SAMPLE_SHEET 40002
#define ID_SAMPLE_MESSAGE 40003
#define ID_SAMPLE_EXIT 40004
#define ID_SAMPLE_GRAYED 40005
#define ID_SAMPLE_CHECKED 40006
#define ID_SAMPLE_CONTEXT 40007
