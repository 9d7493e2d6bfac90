#pragma once

class CReportObserver;

// The document's report command: the report window of the document's observer.
class COrvantaDocReportCommands
{
public:
    explicit COrvantaDocReportCommands(CReportObserver& observer);

    void OnReport();

private:
    CReportObserver& m_observer;
};
