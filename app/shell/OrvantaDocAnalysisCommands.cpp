// The document's analyses of a result that need no window.
#include "OrvantaDocAnalysisCommands.h"

#include "OrvantaCommandState.h"
#include "OrvantaDocData.h"
#include "OrvantaDocHost.h"
#include "OrvantaHostWaitCursor.h"

COrvantaDocAnalysisCommands::COrvantaDocAnalysisCommands(COrvantaDocData& document, IOrvantaDocHost& host)
    : m_document(document), m_host(host)
{
}

void COrvantaDocAnalysisCommands::OnUpdateCapacitance(IOrvantaCommandState& state)
{
    const int taskKind = m_document.ProjectData().m_TaskData.m_nTaskType;
    // A task type other than 0 or 1 keeps the command disabled even when the geometry is complete
    // and not being edited.
    state.Enable(m_document.HasGeometry() && !m_document.GetEditState().IsEditingGeometry() &&
                 (taskKind == 0 || taskKind == 1));
}

void COrvantaDocAnalysisCommands::OnUpdateReport(IOrvantaCommandState& state)
{
    // Unlike the capacitance command, the report is offered for every task type.
    state.Enable(m_document.HasGeometry() && !m_document.GetEditState().IsEditingGeometry());
}

void COrvantaDocAnalysisCommands::RunCapacitance(const CFEMInterfaceCapacitanceData& request,
                                                 const CString& chosenFile)
{
    m_host.SetDocumentModified();
    m_document.ProjectData().m_CapacitanceData = request;
    // The approval holds only if the request still names the chosen file: a.txt chosen but b.txt
    // requested approves nothing. It is recorded before the run, under the absolute path.
    if (!chosenFile.IsEmpty() && chosenFile == request.m_strReportFile)
        m_document.ApproveReportFile(m_document.GetAbsoluteReportPath(chosenFile));
    COrvantaHostWaitCursor wait(m_host);
    m_document.RunCapacitance();
}
