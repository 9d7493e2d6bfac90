// The document's option dialogs: the program options and the boundary summary.
#include "OrvantaDocOptionCommands.h"

#include "OrvantaApp.h"
#include "OrvantaCommandState.h"
#include "OrvantaDocData.h"
#include "OrvantaDocWindowHost.h"
#include "OrvantaResource.h"
#include "orvanta/SwitchesResource.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceBoundSummaryDlg.h"
#include "FEMInterfaceFunction1ord.h"
#include "FEMInterfaceFunctionConst.h"
#include "FEMInterfacePropertySheet.h"
#include "win/FEMInterfaceProgram2PropPage.h"
#include "win/FEMInterfaceProgramPropPage.h"

namespace {

// Function types of the first-order value.
enum
{
    functionConstant = 1,
    functionLinear = 2
};

} // namespace

// Both arguments are kept as references, so the document data and the window host must outlive
// this object.
COrvantaDocOptionCommands::COrvantaDocOptionCommands(COrvantaDocData& document, COrvantaDocWindowHost& host)
    : m_document(document), m_host(host)
{
}

void COrvantaDocOptionCommands::OnUpdateProgramOptions(IOrvantaCommandState& state)
{
    state.Enable(1);
}

// The pages work on copies of the application's settings, and the copies are written back only
// after OK, so Cancel leaves everything as it was.
void COrvantaDocOptionCommands::OnProgramOptions()
{
    COrvantaApp* app = GetOrvantaApp();
    CFEMInterfaceProgramPropPage program;
    // 1049 and 1033 are the Windows language identifiers of Russian and US English. Anything but
    // 1049 shows as choice 1: a stored 1031 would open as 1 and come back after OK as 1033, which
    // counts as a change.
    program.m_nLanguage = app->m_wNextLanguage != 1049 ? 1 : 0;
    program.m_bSplashScreen = app->m_nSplashScreen;
    CFEMInterfaceProgram2PropPage results;
    results.m_nResultsOptions = (app->m_nSaveResults ? CFEMInterfaceProgram2PropPage::SaveResults : 0) |
                                (app->m_nLoadResults ? CFEMInterfaceProgram2PropPage::LoadResults : 0);
    CFEMInterfacePropertySheet sheet(IDS_SWITCHES_OPTIONS_CAPTION, m_host.GetDialogParent());
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&program);
    sheet.AddPage(&results);
    if (sheet.DoModal() != IDOK)
        return;
    const WORD language = program.m_nLanguage == 1 ? 1033 : 1049;
    if (language != app->m_wNextLanguage)
    {
        app->m_wNextLanguage = language;
        // The choice is already stored at this point; the check only picks which message the user
        // sees.
        AfxMessageBox(COrvantaApp::CanShowLanguage(language) ? IDS_SWITCHES_LANGUAGE_CHANGED
                                                              : IDS_SWITCHES_LANGUAGE_WILL_NOT_SHOW,
                      MB_OK);
    }
    app->m_nSplashScreen = program.m_bSplashScreen;
    app->m_nSaveResults = (results.m_nResultsOptions & CFEMInterfaceProgram2PropPage::SaveResults) ? 1 : 0;
    app->m_nLoadResults = (results.m_nResultsOptions & CFEMInterfaceProgram2PropPage::LoadResults) ? 1 : 0;
}

// Fills the dialog with one entry per first-order boundary record, then writes the values back
// through the record pointer each entry carries, so no lookup by label is needed.
void COrvantaDocOptionCommands::ShowBoundarySummary()
{
    CFEMInterfaceBoundSummaryDlg dialog(m_host.GetDialogParent());
    for (CFEMInterfaceBoundCondData* record : m_document.ProjectData().m_NamedBoundCondData)
    {
        if (!record || record->m_nKind != 1 || !record->m_pValue1ord)
            continue;
        tagFEMInterfaceBoundSummaryEntry entry;
        entry.m_strLabel = record->m_strLabel;
        entry.m_pRecord = record;
        // The type decides which class the value is cast to, so the constants above must agree
        // with what GetType returns.
        const int type = record->m_pValue1ord->GetType();
        if (type == functionConstant)
        {
            entry.m_nLinear = 0;
            entry.m_dValue1 = static_cast<CFEMInterfaceFunctionConst*>(record->m_pValue1ord)->m_dValue;
            entry.m_dValue2 = 0.0;
        }
        else if (type == functionLinear)
        {
            const CFEMInterfaceFunction1ord* linear = static_cast<CFEMInterfaceFunction1ord*>(record->m_pValue1ord);
            entry.m_nLinear = 1;
            entry.m_dValue1 = linear->m_dA;
            entry.m_dValue2 = linear->m_dB;
        }
        else
        {
            // A value of another type gets no entry and so is never written back.
            continue;
        }
        dialog.m_Entries.push_back(entry);
    }
    if (dialog.DoModal() != IDOK || !dialog.IsModified())
        return;
    m_host.SetDocumentModified();
    for (const tagFEMInterfaceBoundSummaryEntry& entry : dialog.m_Entries)
    {
        // IsModified speaks for the whole dialog, so untouched entries are rewritten too. A
        // constant goes through the one-argument call and a linear value through the two-argument
        // one.
        if (entry.m_nLinear)
            entry.m_pRecord->AddValue1ord(entry.m_dValue1, entry.m_dValue2);
        else
            entry.m_pRecord->AddValue1ord(entry.m_dValue1);
    }
    // The bounds data is refreshed after the last record is written, and before the legend, view
    // and tree are updated. The view is redrawn once more after the results are reset.
    m_document.ProjectData().UpdateBoundsData();
    m_host.UpdatePotentialLegend();
    m_host.RedrawFieldView(0);
    m_host.UpdateProjectTree(1);
    m_document.SolveState().ResetResults();
    m_host.RedrawFieldView(0);
}
