#pragma once

class COrvantaDocData;
class COrvantaDocWindowHost;
class IOrvantaCommandState;

// The document's DXF commands: exporting the model as DXF and importing a DXF drawing
// as a new project.
class COrvantaDocDXFCommands
{
public:
    COrvantaDocDXFCommands(COrvantaDocData& document, COrvantaDocWindowHost& host);

    void ExportDXF();
    // A DXF drawing becomes the geometry of a new project set up in the new-project wizard.
    void ImportDXF();
    void OnUpdateImportDocumentDXF(IOrvantaCommandState& state);
    void OnUpdateExportDXF(IOrvantaCommandState& state);
    void OnUpdateImportDXF(IOrvantaCommandState& state);

private:
    COrvantaDocData& m_document;
    COrvantaDocWindowHost& m_host;
};
