// qivviewer: the form viewer the designer's preview command runs on a saved
// form. A caller allocates QIVVIEWER_SIZE bytes, constructs the viewer in
// them with ordinal 1, runs it with ordinal 3 (the form's folder, its name
// and a printer name, empty for none) and destroys it with ordinal 2 before
// freeing the storage. The run shows the form's page, as the print stream
// draws it for the print control's preview, in a modal window with Print
// and Close.
#pragma once

#include <string>

#include "plat/dialog.h"
#include "plat/metafile.h"

#define QIVVIEWER_SIZE 64

#define IDD_VIEWER 3400
#define IDC_VW_PAGE 3401
#define IDC_VW_PRINT 3402
#define IDC_VW_INFO 3403
#define IDC_VW_PAGEVIEW 3404

// Messages of the viewer (its own table).
#define QIVVIEWER_MSG_FORM 9601   // the form cannot be read or drawn
#define QIVVIEWER_MSG_PRINT 9602  // the form cannot be printed

// The object as its callers see it: they reach it only through the ordinals.
class CQivViewer {
public:
    CQivViewer() = default;
    virtual ~CQivViewer() = default;
    CQivViewer(const CQivViewer&) = delete;
    CQivViewer& operator=(const CQivViewer&) = delete;

    // 1 when the form was shown, 0 when it could not be (after its message).
    virtual int Run(const char* folder, const char* name, const char* printer) = 0;
};

// The window that draws one recorded page on a grey ground, fitted.
class CViewerPage : public CWnd {
public:
    HENHMETAFILE m_hMeta = nullptr;  // not owned

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

// The form of one run: where it lies and how its page is drawn.
struct ViewerForm {
    std::string folder;  // system path
    std::string name;
    std::string printer;   // empty: the built-in PDF printer
    int pageLength = 0;    // bytes of the form's page record
    bool overlay = false;  // an overlay of the form's name lies beside it
};

class CViewerDlg : public CDialog {
public:
    CViewerDlg(const ViewerForm& form, HENHMETAFILE page, CWnd* owner = nullptr);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    const ViewerForm& m_form;
    CViewerPage m_page;
    HENHMETAFILE m_hMeta;
};

class CQivViewerImpl : public CQivViewer {
public:
    int Run(const char* folder, const char* name, const char* printer) override;
};

static_assert(sizeof(CQivViewerImpl) <= QIVVIEWER_SIZE, "the caller's storage holds the object");

extern "C" {
// 1: constructs the viewer in storage (QIVVIEWER_SIZE bytes); returns it.
CQivViewer* qivviewer_ordinal_1(void* storage);
// 3: shows the form <folder>\<name>.pmd; printer may be empty or null.
int qivviewer_ordinal_3(CQivViewer* viewer, const char* folder, const char* name, const char* printer);
// 2: destroys it (the storage stays the caller's).
void qivviewer_ordinal_2(CQivViewer* viewer);
}

using QivViewerCreate = CQivViewer* (*)(void*);
using QivViewerRun = int (*)(CQivViewer*, const char*, const char*, const char*);
using QivViewerDestroy = void (*)(CQivViewer*);
