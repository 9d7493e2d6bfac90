// The document's report command: the report window of the document's observer.
#include "OrvantaDocReportCommands.h"

#include "OrvantaDoc.h"

#include "OrvantaResource.h"
#include "ReportObserver.h"

COrvantaDocReportCommands::COrvantaDocReportCommands(COrvantaDoc& document) : m_document(document)
{
}

void COrvantaDocReportCommands::OnReport()
{
    m_document.m_ReportObserver.ShowReportWindow(CReportObserver::kReportCommandShow);
}

void COrvantaDocReportCommands::OnUpdateReport(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_document.HasGeometry() && !m_document.GetEditState().IsEditingGeometry());
}
