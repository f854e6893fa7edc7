// Ids of the modal-focus tests' dialog and page.
#pragma once

#define IDD_FOCUS_DIALOG 120
#define IDD_FOCUS_PAGE 121
#define IDC_FOCUS_EDIT 1101
