#pragma once

class COrvantaDocData;
class COrvantaDocWindowHost;
class IOrvantaCommandState;

// The document's option dialogs: the program options and the boundary summary.
class COrvantaDocOptionCommands
{
public:
    COrvantaDocOptionCommands(COrvantaDocData& document, COrvantaDocWindowHost& host);

    void OnProgramOptions();
    void OnUpdateProgramOptions(IOrvantaCommandState& state);
    void ShowBoundarySummary();

private:
    COrvantaDocData& m_document;
    COrvantaDocWindowHost& m_host;
};
