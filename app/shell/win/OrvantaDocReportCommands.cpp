// The document's report command: the report window of the document's observer.
#include "OrvantaDocReportCommands.h"

#include "OrvantaCommandState.h"
#include "OrvantaDocData.h"
#include "ReportObserver.h"

COrvantaDocReportCommands::COrvantaDocReportCommands(COrvantaDocData& document, CReportObserver& observer)
    : m_document(document), m_observer(observer)
{
}

void COrvantaDocReportCommands::OnReport()
{
    m_observer.ShowReportWindow(CReportObserver::kReportCommandShow);
}

void COrvantaDocReportCommands::OnUpdateReport(IOrvantaCommandState& state)
{
    state.Enable(m_document.HasGeometry() && !m_document.GetEditState().IsEditingGeometry());
}
