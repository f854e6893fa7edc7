// The form wizard run of a new form document: the wizard is prepared from
// the document's settings, shown, and on Finish its answers go into the
// form's constants, print-script settings and overlay paper, and the form
// builder makes the partitions.
#include <cstdint>

#include "cmnmessage.h"
#include "cmnunit.h"
#include "dochost.h"
#include "kladedoc.h"
#include "meddesinfo.h"
#include "medgroup.h"
#include "ppswizard.h"
#include "registrydata.h"
#include "wizbuilder.h"

namespace {

// Form types of the wizard to the format and den types of the form.
struct FormTypeRule {
    int formatType;
    int denType;  // -1: left as the format type set it
};
constexpr FormTypeRule kFormTypes[] = {{1, -1}, {2, 1}, {2, 0}, {4, -1}, {5, -1}};

constexpr INT_PTR kWizardFinish = 12325;
constexpr BYTE kClassIF36 = 4;
constexpr BYTE kClassIF28 = 4;
constexpr BYTE kClassIF29 = 8;

int16_t ConstWord(const tagmedConst* c, int at) { return static_cast<int16_t>(c->Word(at)); }
void SetConstWord(tagmedConst* c, int at, int value) {
    c->SetWord(at, static_cast<uint16_t>(static_cast<int16_t>(value)));
}

}  // namespace

// Steps 1 to 7: the wizard shows the document's paper, printer and unit.
void CKladeDoc::PrepareWizard(CPpsWizard& wizard) {
    CMngWizItem& answers = wizard.m_MngWizItem;
    CPpgWiz2& paper = wizard.m_PgWiz2;
    const tagmedConst* c = m_MedMng.GetMedConst();
    CMngScript* script = m_MedMng.GetMngScript();
    wizard.SetIFMode(GetIFMode());
    const int unit = GetUnitCode();
    answers.m_nUnit = unit;
    paper.m_PaperCode = c->Byte(MEDCONST_PAPERSIZE);
    answers.m_OrgSize = CSize(ConstWord(c, MEDCONST_MEDWIDTH), ConstWord(c, MEDCONST_MEDHEIGHT));
    paper.m_PaperIndex = script->GetScriptPsize();
    paper.m_PaperName = script->GetScriptPrtname();
    paper.m_Orientation = script->GetScriptOrient();
    if (m_strEditMask.GetLength() < 2 || m_strEditMask[1] != 'B') wizard.DisableOvdTypePage();
    answers.m_strScriptFile = m_strWorkBase + ".qiv";
    paper.m_WidthText = UNITftostr(unit, LPtoUNIT(unit, ConstWord(c, MDI_CUSTOMWIDTH)));
    paper.m_LengthText = UNITftostr(unit, LPtoUNIT(unit, ConstWord(c, MDI_CUSTOMHEIGHT)));
}

// Step 9 and 10: the paper answers into the constants and the print script.
void CKladeDoc::TakeWizardPaper(CPpsWizard& wizard) {
    const CMngWizItem& answers = wizard.m_MngWizItem;
    const CPpgWiz2& paper = wizard.m_PgWiz2;
    tagmedConst* c = m_MedMng.GetMedConst();
    CMngScript* script = m_MedMng.GetMngScript();
    const BOOL landscape = paper.m_Orientation == 1;
    c->SetByte(MEDCONST_PAPERSIZE, paper.m_PaperCode);
    SetOvdTypeAll(static_cast<BYTE>(answers.m_bQov5));
    script->SetScriptPsize(paper.m_PaperIndex);
    script->SetScriptPrtname(paper.m_PaperName);
    script->SetScriptOrient(landscape ? 1 : 0);
    SetConstWord(c, MDI_CUSTOMWIDTH, answers.m_UserSize.cx);
    SetConstWord(c, MDI_CUSTOMHEIGHT, answers.m_UserSize.cy);
    c->SetByte(MDI_ORIENT, landscape ? 1 : 0);
    SetConstWord(c, MEDCONST_MEDWIDTH, answers.m_FormSize.cx);
    SetConstWord(c, MEDCONST_MEDHEIGHT, answers.m_FormSize.cy);
    if (answers.m_bClassIF) {
        c->SetByte(MEDCONST_FLAG36, static_cast<BYTE>(c->Byte(MEDCONST_FLAG36) | kClassIF36));
        c->SetByte(MEDCONST_FLAG28, static_cast<BYTE>(c->Byte(MEDCONST_FLAG28) | kClassIF28));
        c->SetByte(MEDCONST_FLAG29, static_cast<BYTE>(c->Byte(MEDCONST_FLAG29) | kClassIF29));
    }
}

// Steps 11 and 12: the partitions of the form type, appended to the form.
// The last partition handled, or none when nothing was built.
CMedGroup* CKladeDoc::BuildWizardForm(CMngWizItem& answers) {
    const int type = answers.m_nFormType;
    if (type < WIZFORM_CARD || type > WIZFORM_SUMMARY) return nullptr;
    m_MedMng.SetFormatType(kFormTypes[type].formatType);
    if (kFormTypes[type].denType >= 0) m_MedMng.SetDenType(kFormTypes[type].denType);
    CWizFormBuilder builder(&answers, &m_MedMng, &m_RegData);
    CMedGroupPtrList parts;
    switch (type) {
    case WIZFORM_CARD: parts.AddTail(builder.BuildCard()); break;
    case WIZFORM_SLIP: parts.AddTail(builder.BuildSlip()); break;
    case WIZFORM_LABEL: parts.AddTail(builder.BuildRectRepeat()); break;
    case WIZFORM_TACK: parts.AddTail(builder.BuildTackSeal()); break;
    default: builder.BuildSummary(parts); break;
    }
    CMedGroup* last = nullptr;
    for (POSITION pos = parts.GetHeadPosition(); pos;) {
        CMedGroup* part = parts.GetNext(pos);
        last = part;
        // A partition the form refuses is not kept.
        if (part != nullptr && !m_MedMng.InsertMedGroupAfter(part, nullptr, TRUE)) delete part;
    }
    if (type == WIZFORM_SUMMARY && answers.m_bClassIF) {
        m_MedMng.GetMedConstMng()->SetDefaultPrintLine();
        const int columns = answers.m_MltColumns;
        if (answers.m_MltMulti && columns > 0) {
            const int width = ConstWord(m_MedMng.GetMedConst(), MEDCONST_MEDWIDTH);
            CBlockInfo* blocks = m_MedMng.GetBlockInfo();
            blocks->SetBlock(TRUE);
            blocks->SetBlockCnt(static_cast<unsigned short>(columns));
            blocks->SetSameBlock(TRUE);
            blocks->SetBlockWidthRW(0, width / columns > 0 ? width / columns : 1);
            blocks->Width2Pos(width);
        }
    }
    return last;
}

// Step 16: the overlay keeps the sheet's size in portrait terms.
void CKladeDoc::TakeWizardOvdPaper() {
    const tagmedConst* c = m_MedMng.GetMedConst();
    const BYTE orient = c->Byte(MDI_ORIENT);
    const int width = ConstWord(c, MEDCONST_MEDWIDTH);
    const int height = ConstWord(c, MEDCONST_MEDHEIGHT);
    m_OvdMng.SetPrtMode(orient);
    m_OvdMng.SetPrtPaper(static_cast<BYTE>(c->Byte(MEDCONST_PAPERSIZE) & 0x1F));
    m_OvdMng.SetWidthSize(static_cast<short>(orient ? height : width));
    m_OvdMng.SetHightSize(static_cast<short>(orient ? width : height));
}

// Step 17: the catalogue's warning, once per program run.
void CKladeDoc::ShowEntryWarningOnce() {
    if (m_strEntryWarning.IsEmpty()) return;
    AfxMessageBox(m_strEntryWarning, MB_ICONEXCLAMATION);
    m_strEntryWarning.Empty();
    if (CKladeDocHost* host = GetKladeDocHost())
        if (CString* warning = host->GetEntryWarning()) warning->Empty();
}

BOOL CKladeDoc::RunWizard(const CString& wizardFile) {
    CPpsWizard wizard(nullptr);
    int barcodeKind = 0;
    if (!m_RegData.GetData(RegKey(REGSEC_BARCODE, "Kind"), barcodeKind)) barcodeKind = 0;
    wizard.m_MngWizItem.m_nBcLength = CMngWizItem::GetBcLength(barcodeKind);
    if (!wizard.LoadIniFile(wizardFile)) return FALSE;
    PrepareWizard(wizard);
    if (wizard.DoModal() != kWizardFinish) return FALSE;
    CMngWizItem& answers = wizard.m_MngWizItem;
    TakeWizardPaper(wizard);
    if (BuildWizardForm(answers) == nullptr) return FALSE;
    if (!answers.m_bFixedFormat) m_MedMng.SetFormatType(0);
    m_MedMng.ResetAddByte((m_MedMng.GetMedConst()->Byte(MEDCONST_FLAG29) & kClassIF29) ? 0 : 1);
    wizard.SaveIniFile(wizardFile);
    SetModifiedFlag(TRUE);
    TakeWizardOvdPaper();
    ShowEntryWarningOnce();
    m_bCreatedByRecord = answers.m_bItemInfo;
    m_MedMng.GetMngScript()->SetCrtbyRec(answers.m_bItemInfo);
    return TRUE;
}
