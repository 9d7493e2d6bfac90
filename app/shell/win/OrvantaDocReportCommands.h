#pragma once

class COrvantaDocData;
class CReportObserver;
class IOrvantaCommandState;

// The document's report command: the report window of the document's observer.
class COrvantaDocReportCommands
{
public:
    COrvantaDocReportCommands(COrvantaDocData& document, CReportObserver& observer);

    void OnReport();
    void OnUpdateReport(IOrvantaCommandState& state);

private:
    COrvantaDocData& m_document;
    CReportObserver& m_observer;
};
