// Ids of the dialogs, controls and commands of the window layer's dialog tests.
#pragma once

#define IDD_LEVEL 100
#define IDD_CONTROLS 101
#define IDD_PAGE_NAME 110
#define IDD_PAGE_SIZE 111
#define IDD_PAGE_DONE 112

// Several names, such as IDM_CONTEXT and IDC_LIST, stand for other numbers in realwindow_ids.h; a
// source file can include one of the two headers.
#define IDC_LEVEL 1001
#define IDC_NAME 1002
#define IDC_BOLD 1003
#define IDC_ALIGN_LEFT 1004
#define IDC_ALIGN_CENTER 1005
#define IDC_ALIGN_RIGHT 1006
#define IDC_KIND 1007
#define IDC_ITEMS 1008
#define IDC_COUNT 1009
#define IDC_COUNT_SPIN 1010
#define IDC_TREE 1011
#define IDC_TABS 1012
#define IDC_LIST 1013
#define IDC_PROGRESS 1014
#define IDC_APPLY_ME 1015
#define IDC_WIDTH 1016
#define IDC_HEIGHT 1017

#define IDM_CONTEXT 200
#define IDM_BAR 201
#define IDR_ACCEL 300
// These start at 0x8002, in the upper half of the 16-bit range, so they must be handled as
// unsigned: a signed short would turn 32770 into -32766.
#define ID_TEST_FIRST 32770
#define ID_TEST_SECOND 32771
#define ID_TEST_THIRD 32772

#define IDM_NAME_EMPTY 4701
#define IDM_SIZE_RANGE 4702
#define IDC_WIDTH_SPIN 1018
#define IDC_KEEP 1019
#define IDC_RESET 653
