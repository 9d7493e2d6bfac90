// The document's report command: the report window of the document's observer.
#include "OrvantaDocReportCommands.h"

#include "ReportObserver.h"

COrvantaDocReportCommands::COrvantaDocReportCommands(CReportObserver& observer) : m_observer(observer)
{
}

void COrvantaDocReportCommands::OnReport()
{
    m_observer.ShowReportWindow(CReportObserver::kReportCommandShow);
}
