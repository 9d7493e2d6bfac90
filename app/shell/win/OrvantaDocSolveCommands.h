#pragma once

#include "OrvWin.h"

class CCmdUI;
class COrvantaDoc;

// The document's solve and mesh commands: the input check, the mesh, its refinement,
// the solve and the results database.
class COrvantaDocSolveCommands
{
public:
    explicit COrvantaDocSolveCommands(COrvantaDoc& document);

    void OnSaveResults();
    void OnUpdateSaveResults(CCmdUI* pCmdUI);
    void OnSolve();
    void OnCheckInput();
    void OnBuildMesh();
    void OnRefineMesh();
    void OnRefineSelectedElements();
    void OnRefineSelectedRegions();
    void OnUpdateGeometry(CCmdUI* pCmdUI);
    void OnUpdateBuildMesh(CCmdUI* pCmdUI);
    void OnUpdateRefineMesh(CCmdUI* pCmdUI);
    void OnUpdateRefineSelection(CCmdUI* pCmdUI);

private:
    COrvantaDoc& m_document;
};
