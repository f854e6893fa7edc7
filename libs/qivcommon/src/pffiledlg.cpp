// The image pages' file dialog.
#include "pffiledlg.h"

IMPLEMENT_DYNAMIC(CPfFileDialog, CKlFileDialog)
