// The main window to the foreground: the form document's own procedure,
// which the converter launch calls too.
#include "foreground.h"

#include "kladedoc.h"

void BringMainToFront(CWnd* pMainWnd) { CKladeDoc::BringWindowToFront(pMainWnd); }
