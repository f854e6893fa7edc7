// Resource and command ids of the designer's shell.
#pragma once

// The module name of the shell's compiled resources.
#define SHELL_RES_MODULE "qivdesign"

// Frames, templates, menus and document strings.
#define IDR_MAINFRAME 128      // the main frame: menu, accelerators, icon, title
#define IDR_KLADETYPE 129      // form definitions (".pmd"), the shared document menu
#define IDR_KLADETYPE_PXD 138  // electronic forms (".pxd")
#define IDR_KLADETYPE_OVD 262  // overlays (".ovd")
#define IDS_SMD_FILTER 276     // the screen-form filter of the open dialog

// Dialogs and bars.
#define IDD_ABOUTBOX 100
#define IDD_MODEBAR 104
#define IDW_MODEBAR 105
#define IDC_MODETAB 1013

// Messages of the program's own table.
#define IDM_HELP_MISSING 7090  // the help file does not exist (shown by the platform)
#define IDM_BAD_ARGUMENT 7091  // a command-line argument without a Shift-JIS spelling (shown by the platform)

// Commands of the application.
#define ID_CLOSE_ALL 32804
#define ID_OPTIONS 32824
#define ID_INIT_MEDDES 32825
#define ID_INIT_ITEM 32826
#define ID_INIT_FLOATLINE 32827
#define ID_INIT_GRAPH 32828
#define ID_INIT_OVDSTRING 32829
#define ID_INIT_PARTITION 32836
#define ID_INIT_GRID 32837
#define ID_INIT_ITEMCOLOR 32838
#define ID_INIT_OVDCOLOR 32839
#define ID_TOGGLE_TREE 32890
#define ID_FILE_RECREATE 32911

// Commands of the form view in the document menu and the accelerators.
#define ID_VIEW_ZOOM200 33771
#define ID_VIEW_ZOOM150 32772
#define ID_VIEW_ZOOM100 32773
#define ID_VIEW_ZOOM75 32774
#define ID_VIEW_ZOOM50 32775
#define ID_VIEW_ZOOM30 32776
#define ID_VIEW_RULER 32778
#define ID_VIEW_DELETE 32807
#define ID_VIEW_AUTOALIGN 32808
#define ID_VIEW_SELECTALL 32809
#define ID_VIEW_TOP 32810
#define ID_VIEW_BOTTOM 32811
#define ID_VIEW_GRID 32813
#define ID_VIEW_PARTSHOW 32814
#define ID_VIEW_LITERALS 32815
#define ID_VIEW_SHAREITEM 32888
#define ID_VIEW_REPEATCOPY 32889
#define ID_VIEW_DEFTOREC 32897
#define ID_VIEW_LINEUPGRID 32898
#define ID_VIEW_LOCK 32903
#define ID_VIEW_UNLOCK 32904
#define ID_LAYOUT_PRINT 32912
// The form view's command table: paste at the point of the context menu.
#define ID_EDIT_PASTEHERE 32849
