#pragma once

#include "OrvCore.h"

class CFEMInterfaceCapacitanceData;
class COrvantaDocData;
class IOrvantaCommandState;
class IOrvantaDocHost;

// The document's analyses of a result that need no window: when the capacitance and
// report commands are offered, and the capacitance analysis of a request the user made.
class COrvantaDocAnalysisCommands
{
public:
    COrvantaDocAnalysisCommands(COrvantaDocData& document, IOrvantaDocHost& host);

    void OnUpdateCapacitance(IOrvantaCommandState& state);
    void OnUpdateReport(IOrvantaCommandState& state);
    // The request becomes the project's and the analysis runs. The report file the user
    // chose in a save dialog (empty: none) was asked about there and is not asked again.
    void RunCapacitance(const CFEMInterfaceCapacitanceData& request, const CString& chosenFile);

private:
    COrvantaDocData& m_document;
    IOrvantaDocHost& m_host;
};
