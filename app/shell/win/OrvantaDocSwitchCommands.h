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
    // The line-plot path takes the picked boundaries and the plot sheet opens again.
    void EndLinePlotBoundarySelection();
    void ShowFieldLinesCompPlot();
    void ShowCaptionHint();
    // Leaving the editor applies the edited geometry first.
    void OnShowFieldView();
    void OnShowMeshView();
    void OnUpdateShowFieldView(CCmdUI* pCmdUI);
    void OnUpdateShowMeshedField(CCmdUI* pCmdUI);
    void OnUpdateShowMeshView(CCmdUI* pCmdUI);

private:
    // A field-view switch: enabled and checked only while the field view is shown.
    void UpdateFieldViewSwitch(CCmdUI* pCmdUI, int bSet);
    // A picking switch: enabled unless the editor holds edits.
    void UpdatePickSwitch(CCmdUI* pCmdUI, int bSet);

    COrvantaDoc& m_document;
};
