// The document's capacitance command: the capacitance sheet, then the analysis.
#include "OrvantaDocCapacitanceCommands.h"

#include "OrvantaApp.h"
#include "OrvantaCommandState.h"
#include "OrvantaDocData.h"
#include "OrvantaDocWindowHost.h"
#include "OrvantaResource.h"

#include "win/FEMInterfaceCapacitanceMainPropPage.h"
#include "FEMInterfacePropertySheet.h"

COrvantaDocCapacitanceCommands::COrvantaDocCapacitanceCommands(COrvantaDocData& document,
                                                               COrvantaDocWindowHost& host)
    : m_document(document), m_host(host)
{
}

void COrvantaDocCapacitanceCommands::OnCapacitance()
{
    CFEMInterfaceCapacitanceMainPropPage page;
    page.m_Data = m_document.ProjectData().m_CapacitanceData;
    page.m_BoundData = m_document.ProjectData().m_BoundCondData;
    CFEMInterfacePropertySheet sheet(IDS_CAPACITANCE_SHEET, m_host.GetDialogParent());
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK)
        return;
    m_host.SetDocumentModified();
    m_document.ProjectData().m_CapacitanceData = page.m_Data;
    // The save dialog asked about an existing file already.
    if (!page.m_strChosenFile.IsEmpty() && page.m_strChosenFile == page.m_Data.m_strReportFile)
        m_document.ApproveReportFile(m_document.GetAbsoluteReportPath(page.m_strChosenFile));
    CWaitCursor wait;
    m_document.RunCapacitance();
}

void COrvantaDocCapacitanceCommands::OnUpdateCapacitance(IOrvantaCommandState& state)
{
    const int taskKind = m_document.ProjectData().m_TaskData.m_nTaskType;
    state.Enable(m_document.HasGeometry() && !m_document.GetEditState().IsEditingGeometry() &&
                   (taskKind == 0 || taskKind == 1));
}
