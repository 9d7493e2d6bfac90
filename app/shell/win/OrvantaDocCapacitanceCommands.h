#pragma once

class COrvantaDocData;
class COrvantaDocWindowHost;

// The document's capacitance command: the capacitance sheet, then the analysis.
class COrvantaDocCapacitanceCommands
{
public:
    COrvantaDocCapacitanceCommands(COrvantaDocData& document, COrvantaDocWindowHost& host);

    void OnCapacitance();

private:
    COrvantaDocData& m_document;
    COrvantaDocWindowHost& m_host;
};
