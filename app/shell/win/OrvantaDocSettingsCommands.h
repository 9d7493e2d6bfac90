#pragma once

#include "OrvWin.h"

class CCmdUI;
class CFEMInterfacePlotPropertyData;
class CLegendBar;
class COrvantaDoc;

// The document's settings sheets (project, mesh, solver, plots, the solver report)
// and the window side of its plot building.
class COrvantaDocSettingsCommands
{
public:
    explicit COrvantaDocSettingsCommands(COrvantaDoc& document);

    void EditProjectProperties();
    void EditMeshProperties();
    void EditSolverProperties();
    void ShowSolverReport();
    // bPick 1: reopened after the line plot's boundaries were picked.
    void EditPlotProperties(int bPick);
    // Legend none: the main frame's legend pane.
    void BuildPlots(const CFEMInterfacePlotPropertyData* pSettings, CLegendBar* pLegend, int bSwitch);
    void OnEditProjectProperties();
    void OnEditMeshProperties();
    void OnEditSolverProperties();
    void OnEditPlotProperties();
    void OnShowSolverReport();
    void OnUpdateSettingsAlways(CCmdUI* pCmdUI);
    void OnUpdateSettingsNotEditing(CCmdUI* pCmdUI);
    void OnUpdatePlotProperties(CCmdUI* pCmdUI);
    void OnUpdateSolverReport(CCmdUI* pCmdUI);

private:
    COrvantaDoc& m_document;
};
