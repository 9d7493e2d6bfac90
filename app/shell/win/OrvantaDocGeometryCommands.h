#pragma once

#include "OrvWin.h"

class CCmdUI;
class COrvantaDoc;

// The document's geometry commands: editing in the editor view, applying the drawing,
// exporting the model as DXF and importing a DXF drawing as a new project.
class COrvantaDocGeometryCommands
{
public:
    explicit COrvantaDocGeometryCommands(COrvantaDoc& document);

    void EditGeometry();
    void OnApplyGeometryCommand();
    void ApplyGeometry();
    void ExportDXF();
    // A DXF drawing becomes the geometry of a new project set up in the new-project wizard.
    void ImportDXF();
    void OnUpdateImportDocumentDXF(CCmdUI* pCmdUI);
    void OnUpdateApplyGeometry(CCmdUI* pCmdUI);
    void OnUpdateEditGeometry(CCmdUI* pCmdUI);
    void OnUpdateExportDXF(CCmdUI* pCmdUI);
    void OnUpdateImportDXF(CCmdUI* pCmdUI);

private:
    COrvantaDoc& m_document;
};
