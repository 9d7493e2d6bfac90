#pragma once

class CFEMInterfacePlotPropertyData;
class CLegendBar;
class COrvantaDocData;
class COrvantaDocWindowHost;
class IOrvantaCommandState;

// The document's settings sheets (project, mesh, solver, plots, the solver report)
// and the window side of its plot building.
class COrvantaDocSettingsCommands
{
public:
    COrvantaDocSettingsCommands(COrvantaDocData& document, COrvantaDocWindowHost& host);

    void EditProjectProperties();
    void EditMeshProperties();
    void EditSolverProperties();
    void ShowSolverReport();
    // bPick 1: reopened after the line plot's boundaries were picked.
    void EditPlotProperties(int bPick);
    // The line-plot path takes the picked boundaries and the plot sheet opens again.
    void EndLinePlotBoundarySelection();
    // Legend none: the main frame's legend pane.
    void BuildPlots(const CFEMInterfacePlotPropertyData* pSettings, CLegendBar* pLegend, int bSwitch);
    void OnEditProjectProperties();
    void OnEditMeshProperties();
    void OnEditSolverProperties();
    void OnEditPlotProperties();
    void OnShowSolverReport();
    void OnUpdateSettingsAlways(IOrvantaCommandState& state);
    void OnUpdateSettingsNotEditing(IOrvantaCommandState& state);
    void OnUpdatePlotProperties(IOrvantaCommandState& state);
    void OnUpdateSolverReport(IOrvantaCommandState& state);

private:
    COrvantaDocData& m_document;
    COrvantaDocWindowHost& m_host;
};
