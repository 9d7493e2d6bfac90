#pragma once

#include "OrvWin.h"

class CCmdUI;
class COrvantaDoc;

// The document's display switches: the views shown, picking, what the field and mesh
// views draw, the program options and the boundary summary.
class COrvantaDocSwitchCommands
{
public:
    explicit COrvantaDocSwitchCommands(COrvantaDoc& document);

    void OnPickBoundaryGroup();
    void OnPickBoundaryName();
    void OnPickSubdomainName();
    void OnBoundaryDrawOption();
    void OnShowBoundaryNames();
    void OnShowSegmentNumbers();
    void OnColourByMaterial();
    void OnColourByPotential();
    void OnMeshShowBoundaries();
    void OnUpdatePickBoundaryGroup(CCmdUI* pCmdUI);
    void OnUpdatePickBoundaryName(CCmdUI* pCmdUI);
    void OnUpdatePickSubdomainName(CCmdUI* pCmdUI);
    void OnUpdateBoundaryDrawOption(CCmdUI* pCmdUI);
    void OnUpdateShowBoundaryNames(CCmdUI* pCmdUI);
    void OnUpdateShowSegmentNumbers(CCmdUI* pCmdUI);
    void OnUpdateColourByMaterial(CCmdUI* pCmdUI);
    void OnUpdateColourByPotential(CCmdUI* pCmdUI);
    void OnUpdateMeshShowBoundaries(CCmdUI* pCmdUI);
    void OnUpdateProgramOptions(CCmdUI* pCmdUI);
    void OnProgramOptions();
    void ShowBoundarySummary();
    void EndLinePlotBoundarySelection();
    void ShowFieldLinesCompPlot();
    void ShowCaptionHint();
    void OnShowFieldView();
    void OnShowMeshView();
    void OnUpdateShowFieldView(CCmdUI* pCmdUI);
    void OnUpdateShowMeshedField(CCmdUI* pCmdUI);
    void OnUpdateShowMeshView(CCmdUI* pCmdUI);

private:
    void UpdateFieldViewSwitch(CCmdUI* pCmdUI, int bSet);
    void UpdatePickSwitch(CCmdUI* pCmdUI, int bSet);

    COrvantaDoc& m_document;
};
