// The control's property pages.
#include "proppages.h"

#include <strings.h>

#include <cstdlib>

#include "ctrlwidgets.h"
#include "dspmessage.h"
#include "plat/controls.h"
#include "prscriptlist.h"

namespace {

const PageBinding kBindings[] = {
#include "proppages.inc"
};

std::string J(const char* utf8) { return CDspMessage::Sjis(utf8); }

} // namespace

const std::vector<PageClass>& PageClasses()
{
    static const std::vector<PageClass> kClasses = {
#include "proppageclasses.inc"
    };
    return kClasses;
}

CString PageTypeName(const PageClass& page)
{
    // The two general pages carry the control's page type name, the others
    // their caption.
    const bool general = page.templateId == 100 || page.templateId == 480;
    CString name;
    name.LoadString(general ? 25 : page.captionId);
    return name;
}

CLumadrivePropBase::CLumadrivePropBase(UINT templateId, UINT captionId, CQivCtrlProps* props)
    : CPropertyPage(templateId, captionId), m_props(props)
{
    for (const PageBinding& b : kBindings)
        if (b.page == templateId)
            m_bindings.push_back(&b);
    m_text.resize(m_bindings.size());
    m_value.resize(m_bindings.size(), 0);
}

int CLumadrivePropBase::Value(const char* prop) const
{
    for (size_t i = 0; i < m_bindings.size(); ++i)
        if (strcasecmp(m_bindings[i]->prop, prop) == 0)
            return m_bindings[i]->kind == BindKind::Text || m_bindings[i]->kind == BindKind::Number
                       ? std::atoi(m_text[i].c_str())
                       : m_value[i];
    return 0;
}

void CLumadrivePropBase::SetField(const char* prop, const CString& text)
{
    for (size_t i = 0; i < m_bindings.size(); ++i)
        if (strcasecmp(m_bindings[i]->prop, prop) == 0 && GetSafeHwnd() != nullptr) {
            m_text[i] = text;
            SetDlgItemText(m_bindings[i]->id, text.c_str());
        }
}

void CLumadrivePropBase::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const PageBinding& b = *m_bindings[i];
        switch (b.kind) {
        case BindKind::Text:
        case BindKind::Number:
            DDX_Text(pDX, b.id, m_text[i]);
            if (b.maxChars > 0)
                DDV_MaxChars(pDX, m_text[i], b.maxChars);
            break;
        case BindKind::Check: DDX_Check(pDX, b.id, m_value[i]); break;
        case BindKind::List: DDX_CBIndex(pDX, b.id, m_value[i]); break;
        case BindKind::Radio: DDX_Radio(pDX, b.id, m_value[i]); break;
        }
    }
}

BOOL CLumadrivePropBase::OnInitDialog()
{
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        CString v;
        m_props->Get(m_bindings[i]->prop, v);
        m_text[i] = v;
        m_value[i] = std::atoi(v.c_str());
        if (m_bindings[i]->maxChars > 0)
            SendDlgItemMessage(m_bindings[i]->id, EM_LIMITTEXT, static_cast<WPARAM>(m_bindings[i]->maxChars), 0);
    }
    CPropertyPage::OnInitDialog();
    ApplyRules();
    return TRUE;
}

BOOL CLumadrivePropBase::OnApply()
{
    if (!UpdateData(TRUE))
        return FALSE;
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        const PageBinding& b = *m_bindings[i];
        const bool text = b.kind == BindKind::Text || b.kind == BindKind::Number;
        CString v = text ? m_text[i] : CString(std::to_string(m_value[i]).c_str());
        CString was;
        m_props->Get(b.prop, was);
        // A numeric property refuses what is no number (an emptied field)
        // and keeps its value; a text property takes the field as it is.
        if (v != was)
            m_props->Set(b.prop, v);
    }
    return CPropertyPage::OnApply();
}

BOOL CLumadrivePropBase::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int code = HIWORD(wParam);
    const int id = LOWORD(wParam);
    if (code == BN_CLICKED && OnChoice(id))
        return TRUE;
    BOOL r = CPropertyPage::OnCommand(wParam, lParam);
    if (code == BN_CLICKED || code == CBN_SELCHANGE) {
        UpdateData(TRUE);
        ApplyRules();
    }
    return r;
}

void CLumadrivePropBase::Enable(int id, bool on)
{
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on ? TRUE : FALSE);
}

void CLumadrivePropBase::ChooseScript(const char* folderProp, const char* scriptProp)
{
    UpdateData(TRUE);
    CString folder;
    for (size_t i = 0; i < m_bindings.size(); ++i)
        if (strcasecmp(m_bindings[i]->prop, folderProp) == 0)
            folder = m_text[i];
    if (folder.GetLength() == 0)
        m_props->Get(folderProp, folder);
    CPrScriptList chooser(this, folder);
    if (chooser.DoModal() != 1)
        return;
    m_props->Set(folderProp, chooser.GetFolder());
    m_props->Set(scriptProp, chooser.GetScriptName());
    SetField(folderProp, chooser.GetFolder());
    SetField(scriptProp, chooser.GetScriptName());
}

void CLumadrivePropBase::ChooseDataFile(const char* prop)
{
    UpdateData(TRUE);
    CString current;
    for (size_t i = 0; i < m_bindings.size(); ++i)
        if (strcasecmp(m_bindings[i]->prop, prop) == 0)
            current = m_text[i];
    const std::string filter = J("データファイル名(*.DAT)|*.dat|すべてのﾌｧｲﾙ(*.*)|*.*|");
    qivctrl::CKlFileDialog dlg(TRUE, "*.dat", "*.dat", OFN_HIDEREADONLY, filter.c_str(), this);
    dlg.m_pStartPath = &current;
    if (dlg.DoModal() == IDOK)
        SetField(prop, dlg.GetPathName());
}

void CLumadrivePropBase::ChooseFolder(const char* prop, const char* title, const char* label)
{
    UpdateData(TRUE);
    CString current, chosen;
    for (size_t i = 0; i < m_bindings.size(); ++i)
        if (strcasecmp(m_bindings[i]->prop, prop) == 0)
            current = m_text[i];
    if (CPrmBrowseDir::BrowseDir(this, J(title).c_str(), J(label).c_str(), current, 17, 1, chosen) == 1)
        SetField(prop, chosen);
}

// --- the pages ------------------------------------------------------------------------------

#define QIV_PAGE_CTOR(cls, tpl, caption) \
    cls::cls(CQivCtrlProps* props) : CLumadrivePropBase(tpl, caption, props) {}
QIV_PAGE_CTOR(CLumadrivePropPage, 100, 100)
QIV_PAGE_CTOR(CLumadrivePropElec, 482, 104)
QIV_PAGE_CTOR(CLumadrivePropEnv, 480, 100)
QIV_PAGE_CTOR(CLumadrivePropFax, 483, 105)
QIV_PAGE_CTOR(CLumadrivePropPage1, 203, 101)
QIV_PAGE_CTOR(CLumadrivePropPage2, 204, 102)
QIV_PAGE_CTOR(CLumadrivePropPdfEmail, 486, 108)
QIV_PAGE_CTOR(CLumadrivePropPdfFile, 487, 109)
QIV_PAGE_CTOR(CLumadrivePropPdfNotes, 484, 106)
QIV_PAGE_CTOR(CLumadrivePropPdfCrewl, 485, 107)
QIV_PAGE_CTOR(CLumadrivePropPrt, 481, 103)
QIV_PAGE_CTOR(CLumadrivePropPrtAtr, 230, 110)
#undef QIV_PAGE_CTOR

// Pages without rules or choices of their own.
#define QIV_PAGE_PLAIN(cls)                                                   \
    void cls::ApplyRules() {}                                                 \
    bool cls::OnChoice(int) { return false; }                                 \
    void cls::DoDataExchange(CDataExchange* pDX) { CLumadrivePropBase::DoDataExchange(pDX); }
QIV_PAGE_PLAIN(CLumadrivePropFax)
QIV_PAGE_PLAIN(CLumadrivePropPage1)
QIV_PAGE_PLAIN(CLumadrivePropPage2)
QIV_PAGE_PLAIN(CLumadrivePropPdfEmail)
QIV_PAGE_PLAIN(CLumadrivePropPdfFile)
QIV_PAGE_PLAIN(CLumadrivePropPdfNotes)
QIV_PAGE_PLAIN(CLumadrivePropPdfCrewl)
#undef QIV_PAGE_PLAIN

void CLumadrivePropEnv::ApplyRules()
{
    const bool multi = Value("GrpOut") == 1;
    Enable(299, !multi);
    Enable(348, !multi);
    Enable(300, multi);
    const int mode = Value("GrpDelimitMode");
    Enable(301, multi && mode == 0);
    Enable(302, multi && (mode == 3 || mode == 4));
}

bool CLumadrivePropEnv::OnChoice(int id)
{
    switch (id) {
    case 348: ChooseScript("AssetsDir", "ScriptFile"); return true;
    case 346: ChooseDataFile("DataFile"); return true;
    case 236: ChooseFolder("AssetsDir", "帳票格納ディレクトリ", "帳票格納ディレクトリ(&A)："); return true;
    case 347:
        ChooseFolder("VisualDir", "メディアデータ格納ディレクトリ", "メディアデータ格納ディレクトリ(&A)：");
        return true;
    default: return false;
    }
}

void CLumadrivePropEnv::DoDataExchange(CDataExchange* pDX) { CLumadrivePropBase::DoDataExchange(pDX); }

void CLumadrivePropPage::ApplyRules()
{
    const bool wait = Value("JobWait") != 0;
    Enable(211, wait);
    Enable(212, wait);
    const bool methods = Value("OutputMode") != 0;
    for (int id : {221, 222, 223, 224, 228, 225, 226, 227})
        Enable(id, methods);
}

bool CLumadrivePropPage::OnChoice(int id)
{
    switch (id) {
    case 303: ChooseScript("AssetsDir", "ScriptFile"); return true;
    case 306: ChooseDataFile("DataFile"); return true;
    default: return false;
    }
}

void CLumadrivePropPage::DoDataExchange(CDataExchange* pDX) { CLumadrivePropBase::DoDataExchange(pDX); }

void CLumadrivePropPrtAtr::ApplyRules()
{
    const bool wait = Value("JobWait") != 0;
    Enable(324, wait);
    Enable(325, wait);
}

bool CLumadrivePropPrtAtr::OnChoice(int) { return false; }

void CLumadrivePropPrtAtr::DoDataExchange(CDataExchange* pDX)
{
    CLumadrivePropBase::DoDataExchange(pDX);
    if (pDX->m_bSaveAndValidate) {
        // The priority's range is checked by the exchange, which names it.
        for (size_t i = 0; i < m_bindings.size(); ++i)
            if (m_bindings[i]->id == 249) {
                pDX->PrepareEditCtrl(249);
                DDV_MinMaxInt(pDX, std::atoi(m_text[i].c_str()), 0, 99);
            }
    }
}

void CLumadrivePropPrt::ApplyRules() { Enable(259, Value("PrintSide") != 0); }

bool CLumadrivePropPrt::OnChoice(int) { return false; }

void CLumadrivePropPrt::DoDataExchange(CDataExchange* pDX) { CLumadrivePropBase::DoDataExchange(pDX); }

void CLumadrivePropElec::ApplyRules() { Enable(371, Value("TbqTermFlag") != 0); }

bool CLumadrivePropElec::OnChoice(int) { return false; }

void CLumadrivePropElec::DoDataExchange(CDataExchange* pDX) { CLumadrivePropBase::DoDataExchange(pDX); }

std::unique_ptr<CLumadrivePropBase> CreatePropPage(std::string_view classId, CQivCtrlProps* props)
{
    using Maker = std::unique_ptr<CLumadrivePropBase> (*)(CQivCtrlProps*);
    struct Entry {
        const char* name;
        Maker make;
    };
#define QIV_MAKER(cls) {#cls, [](CQivCtrlProps* p) -> std::unique_ptr<CLumadrivePropBase> { return std::make_unique<cls>(p); }}
    static const Entry kMakers[] = {
        QIV_MAKER(CLumadrivePropPage),     QIV_MAKER(CLumadrivePropElec),    QIV_MAKER(CLumadrivePropEnv),
        QIV_MAKER(CLumadrivePropFax),      QIV_MAKER(CLumadrivePropPage1),   QIV_MAKER(CLumadrivePropPage2),
        QIV_MAKER(CLumadrivePropPdfEmail), QIV_MAKER(CLumadrivePropPdfFile), QIV_MAKER(CLumadrivePropPdfNotes),
        QIV_MAKER(CLumadrivePropPdfCrewl), QIV_MAKER(CLumadrivePropPrt),     QIV_MAKER(CLumadrivePropPrtAtr),
    };
#undef QIV_MAKER
    for (const PageClass& c : PageClasses())
        if (classId.size() == std::string_view(c.classId).size() &&
            strncasecmp(classId.data(), c.classId, classId.size()) == 0)
            for (const Entry& e : kMakers)
                if (std::string_view(e.name) == c.name)
                    return e.make(props);
    return nullptr;
}

INT_PTR ShowPropertyFrame(CQivCtrlProps& props, CWnd* owner)
{
    CLumadrivePropEnv env(&props);
    CLumadrivePropPrtAtr attributes(&props);
    CLumadrivePropPrt print(&props);
    CLumadrivePropPage2 database(&props);
    CPropertySheet sheet("Qivctrl", owner);
    for (CPropertyPage* page : {static_cast<CPropertyPage*>(&env), static_cast<CPropertyPage*>(&attributes),
                                static_cast<CPropertyPage*>(&print), static_cast<CPropertyPage*>(&database)})
        sheet.AddPage(page);
    return sheet.DoModal();
}
