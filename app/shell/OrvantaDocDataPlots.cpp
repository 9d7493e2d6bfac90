// The document's plot building and what it takes back from its settings sheets.
#include "OrvantaDocData.h"

#include "FEMFieldLine.h"
#include "FEMFieldLinesBound.h"
#include "FEMFieldLinesBoundGroup.h"
#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceFieldLinesCompTypeData.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMInterfaceSubdomainData.h"
#include "Soltrane.h"

namespace {

// One visibility value per subdomain record of a region: the main part's switch of
// the named subdomain of the record's name when the main part holds one per name.
std::vector<int> RegionVisibility(const CFEMInterfaceProjectData& project, const CFEMInterfacePlotPropertyData& settings)
{
    // Works on a scratch object that gets only the two flag words, so the caller's settings stay
    // as they are while the bits are spread into switches.
    const std::vector<CFEMInterfaceSubdomainData*>& named = project.m_NamedSubdomainData;
    // The main part's subdomain bits, one switch per named subdomain (all shown when no bit is set).
    CFEMInterfacePlotPropertyData plot;
    plot.m_dwFlags1 = settings.m_dwFlags1;
    plot.m_dwFlags2 = settings.m_dwFlags2;
    plot.UpdatePlotInSubdomain(static_cast<int>(named.size()));
    // If the switches don't come out one per named subdomain, they can't be told apart by
    // position, and every region counts as shown.
    const bool perName = plot.m_PlotInSubdomain.size() == named.size();
    std::vector<int> visibility;
    for (const CFEMInterfaceSubdomainData* record : project.m_SubdomainData)
    {
        // Records of kind 0 add no value at all, so the result can be shorter than the record
        // list: kinds {1, 0, 1} give two values, the second for the third record.
        if (!record || record->m_nKind == 0)
            continue;
        // A region whose name matches no named subdomain stays shown. Where a name occurs twice,
        // the first one decides.
        int value = 1;
        if (perName)
            for (size_t i = 0; i < named.size(); ++i)
                if (named[i] && named[i]->m_strLabel == record->m_strLabel)
                {
                    value = plot.m_PlotInSubdomain[i];
                    break;
                }
        visibility.push_back(value);
    }
    return visibility;
}

} // namespace

double COrvantaDocData::PlotLegendFactor(int nTaskKind, int nQuantity, int bContour, const CFEMGlobalUnitsData& solver,
                                         const CFEMInterfaceGlobalUnitsData& units)
{
    // The legend shows volts per the current length unit; the vector potential and
    // the field strength of the colour map go by the mesh's length factor alone.
    const double L = solver.GetLengthUnitsCoef();
    // The ratio takes a length from the solver's unit to the project's: with L = 0.001 and Lc =
    // 0.01 it is 0.1. A zero coefficient gives 1 rather than a division by zero, and so do the
    // zero tests further down.
    const double Lc = units.GetLengthUnitsCoef(-1);
    const double lengthFactor = Lc != 0.0 ? L / Lc : 1.0;
    const double voltageFactor = solver.GetVoltageUnitsCoef();
    if (nTaskKind == 0 || nTaskKind == 1)
    {
        // Quantity 0 takes the voltage factor alone, the others are per length: with a voltage
        // factor of 1 and a length factor of 0.1 they are multiplied by 10.
        if (nQuantity == 0)
            return voltageFactor;
        return lengthFactor != 0.0 ? voltageFactor / lengthFactor : 1.0;
    }
    // Task kinds and quantities without a rule of their own get 1, which leaves the legend values
    // as the solver gave them.
    if (nTaskKind != 2)
        return 1.0;
    if (nQuantity == 0 || (nQuantity >= 4 && nQuantity <= 6))
    {
        // The two plots divide by different lengths. With L = 0.001 and Lc = 0.01 the contour
        // legend is multiplied by 10 and the colour map's by 1000.
        const double factor = bContour ? lengthFactor : L;
        return factor != 0.0 ? 1.0 / factor : 1.0;
    }
    // These quantities go by the square of the solver's length unit alone: L = 0.001 gives a
    // factor of 1e6.
    if (nQuantity >= 1 && nQuantity <= 3)
        return L != 0.0 ? 1.0 / (L * L) : 1.0;
    return 1.0;
}

// Sets up the four plot objects from the given settings, or from the document's own when pSettings
// is null, and then has the solver fill those whose show flag is on. With bSwitch the views are
// brought to the result as well; without it only the data is renewed, as RebuildUserPlots needs.
void COrvantaDocData::BuildPlots(const CFEMInterfacePlotPropertyData* pSettings, int bSwitch)
{
    if (!m_solveState.IsSolved())
    {
        // The solve asked for here leaves the building to this call.
        m_bBuildingPlots = 1;
        // Solve runs only after the host answered 1, and plots are built only if it returned 1
        // too.
        const bool solved = m_pHost->AskSolveBeforePlots() == 1 && Solve() == 1;
        // Cleared before the test, so that a refused or failed solve can't leave the flag on.
        m_bBuildingPlots = 0;
        if (!solved)
            return;
    }
    const CFEMInterfacePlotPropertyData& plot = pSettings ? *pSettings : m_projectData.m_PlotPropertyData;
    const CFEMInterfaceContourPlotData& contour = plot.m_ContourPlotData;
    const CFEMInterfaceSurfacePlotData& surface = plot.m_SurfacePlotData;
    const CFEMInterfaceFieldLinesData& lines = plot.m_FieldLinesData;
    const CFEMInterfaceLinePlotData& linePlot = plot.m_LinePlotData;
    const int taskKind = m_projectData.m_TaskData.m_nTaskType;

    // All four objects are set up whether they are shown or not; the show flags are tested only
    // when the solver is asked to fill them.
    m_contourPlot.DeleteAllData();
    // Initialize gets a copy of the levels, so it can't alter the list in the settings.
    std::vector<double> levels = contour.m_Levels;
    m_contourPlot.Initialize(contour.m_nQuantity, contour.m_nShow3 == 1, levels);
    m_surfacePlot.DeleteAllData();
    m_surfacePlot.m_Quantity = surface.m_nQuantity;
    m_fieldLines.ClearData();
    // Group j belongs to label j, and the naming of the traced lines further down counts on that.
    // A label that no segment carries still gets its group, without bounds, so the later ones
    // don't shift.
    for (size_t j = 0; j < lines.m_BoundLabels.size(); ++j)
    {
        CFEMFieldLinesBoundGroup* group = new CFEMFieldLinesBoundGroup(static_cast<int>(j), 0, 0.0);
        for (const CFEMInterfaceBoundCondData* record : m_projectData.m_BoundCondData)
            if (record && record->m_strLabel == lines.m_BoundLabels[j])
                group->AddFieldLinesBound(new CFEMFieldLinesBound(record->m_nNumber));
        m_fieldLines.AddBoundsGroup(group);
    }
    m_fieldLines.m_IsFirstTracing = lines.m_nShow2 == 1;
    m_linePlot.ClearData();
    m_linePlot.Quantity = linePlot.m_nQuantity;

    // One list serves the contour, surface and field line plots, so a hidden region is hidden in
    // all three. It follows the records that RegionVisibility keeps, not all records.
    const std::vector<int> visibility = RegionVisibility(m_projectData, plot);
    m_contourPlot.m_RegionSelection = visibility;
    m_surfacePlot.m_RegionSelection = visibility;
    m_fieldLines.m_SubdomainSwitches = visibility;

    // With the switch flag every built plot marks the plots changed for the views.
    auto built = [this, bSwitch]() {
        if (bSwitch)
        {
            m_solveState.MarkPlotsChanged();
            m_editState.SetResultDisplayMode(0);
        }
    };
    m_pHost->ShowWaitCursor(1);
    m_pHost->UpdateProjectTree(9);
    const CFEMGlobalUnitsData& solverUnits = m_projectData.m_MeshUnitsData;
    const CFEMInterfaceGlobalUnitsData& units = m_projectData.m_GlobalUnitsData;
    if (surface.m_nShow && m_pSoltrane)
    {
        m_pSoltrane->GetSurfacePlot(&m_surfacePlot);
        built();
        // Only the legend's minimum and maximum are converted; the values in the plot stay in the
        // solver's units.
        const double f = PlotLegendFactor(taskKind, surface.m_nQuantity, 0, solverUnits, units);
        m_pHost->SetPlotLegend(0, plot, m_surfacePlot.m_MinValue * f, m_surfacePlot.m_MaxValue * f);
        if (bSwitch)
            m_pHost->ShowPlotView(3, 1);
    }
    if (lines.m_nShow && m_pSoltrane)
    {
        // With no boundary listed there is nothing to trace from. If the contour plot is off too,
        // the whole call ends here, before the line plot; the wait cursor has to be put back on
        // this way out as well.
        if (!contour.m_nShow && lines.m_BoundLabels.empty())
        {
            m_pHost->ShowWaitCursor(0);
            return;
        }
        m_pSoltrane->GetFieldLinesPlot(&m_fieldLines);
        // The entries are made from the lines just traced, so the list starts afresh instead of
        // adding to that of an earlier build.
        m_fieldLinesComparison.SetDefault();
        for (size_t j = 0; j < m_fieldLines.m_Groups.size(); ++j)
        {
            CFEMFieldLinesBoundGroup* group = m_fieldLines.m_Groups[j];
            if (!group)
                continue;
            // A group beyond the list of labels gets an empty name instead of reading past its
            // end.
            const CString name = j < lines.m_BoundLabels.size() ? lines.m_BoundLabels[j] : CString();
            for (CFEMFieldLinesBound* bound : group->m_Bounds)
            {
                // The null test is part of the loop condition, so a missing bound just adds no
                // lines.
                for (int k = 0; bound && k < bound->GetFieldLineCount(); ++k)
                {
                    CFEMFieldLine* line = nullptr;
                    // Lines that can't be fetched or have fewer than four points are left out of
                    // the comparison.
                    if (!bound->GetFieldLineAt(k, line) || !line || line->Points.size() < 4)
                        continue;
                    // The line with the group's maximum marker gets 2, the one with the minimum
                    // marker 1, the rest 0. If a single line has both, 2 wins.
                    const UINT mark = line->GetNumber() == group->m_MaxMarker ? 2u : line->GetNumber() == group->m_MinMarker ? 1u : 0u;
                    // Built lines are shown in the result view (second integer) and not
                    // graphed (third).
                    m_fieldLinesComparison.m_Types.emplace_back(name, 0, 1, 0, mark, line);
                }
            }
        }
        built();
        if (bSwitch)
            m_pHost->ShowPlotView(3, 0);
    }
    if (contour.m_nShow && m_pSoltrane)
    {
        m_pSoltrane->GetContourPlot(&m_contourPlot);
        built();
        const double e = PlotLegendFactor(taskKind, contour.m_nQuantity, 1, solverUnits, units);
        m_pHost->SetPlotLegend(1, plot, m_contourPlot.m_MinValue * e, m_contourPlot.m_MaxValue * e);
        if (bSwitch)
            m_pHost->ShowPlotView(3, 1);
    }
    if (linePlot.m_nShow && m_pSoltrane)
    {
        const double Lc = units.GetLengthUnitsCoef(-1);
        const double L = solverUnits.GetLengthUnitsCoef();
        // The inverse of the ratio in PlotLegendFactor, since lengths of the path go from the
        // project's unit to the solver's: with Lc = 0.01 and L = 0.001, one project unit is 10
        // solver units.
        const double scale = L != 0.0 ? Lc / L : 1.0;
        linePlot.ConvertToSoltraneData(&m_linePlot, scale);
        m_pSoltrane->GetLinePlot(&m_linePlot);
        // Without the switch the line plot is ready now and no view is touched. Only the wait
        // cursor remains to be put back, as the update of the views below needs the switch too.
        if (!bSwitch)
        {
            m_pHost->ShowWaitCursor(0);
            return;
        }
        built();
        m_editState.ShowLinePlotComparison(0);
        m_pHost->ShowPlotView(4, 0);
    }
    if (bSwitch)
        m_pHost->UpdateViews();
    m_pHost->ShowWaitCursor(0);
}

// Builds the plots again from the document's own settings, without moving the views, and keeps
// what the user chose for each field line. The test for a solution comes first so that BuildPlots
// doesn't ask for a solve here.
void COrvantaDocData::RebuildUserPlots()
{
    if (!m_solveState.IsSolved())
        return;
    std::vector<std::pair<int, int>> marks;
    // BuildPlots makes new entries with default marks, so each line's result view and graph
    // choices are noted beforehand.
    for (const CFEMInterfaceFieldLinesCompTypeData& entry : m_fieldLinesComparison.m_Types)
        marks.emplace_back(entry.m_nSecond, entry.m_nShown);
    const int comparison = m_editState.ShowsLinePlotComparison();
    BuildPlots(nullptr, 0);
    // The same settings trace the same lines in the same order.
    std::vector<CFEMInterfaceFieldLinesCompTypeData>& types = m_fieldLinesComparison.m_Types;
    // The marks go back by position, which works only for an unchanged number of lines. With
    // another number the new entries keep their defaults.
    if (types.size() == marks.size())
        for (size_t i = 0; i < types.size(); ++i)
        {
            types[i].m_nSecond = marks[i].first;
            types[i].m_nShown = marks[i].second;
        }
    m_editState.ShowLinePlotComparison(comparison);
    // BuildPlots marks the plots changed only with its switch flag, which was 0 above, so it is
    // done here.
    m_solveState.MarkPlotsChanged();
}

// Copies the parts that differ from the document's and returns 1 if there were any. Building the
// plots is left to the caller.
int COrvantaDocData::TakePlotSettings(const CFEMInterfacePlotPropertyData& edited)
{
    CFEMInterfacePlotPropertyData& plot = m_projectData.m_PlotPropertyData;
    int changed = 0;
    if (edited.m_dwFlags1 != plot.m_dwFlags1 || edited.m_dwFlags2 != plot.m_dwFlags2 ||
        edited.m_PlotInSubdomain != plot.m_PlotInSubdomain)
    {
        plot.m_dwFlags1 = edited.m_dwFlags1;
        plot.m_dwFlags2 = edited.m_dwFlags2;
        plot.m_PlotInSubdomain = edited.m_PlotInSubdomain;
        changed = 1;
    }
    if (edited.m_ContourPlotData != plot.m_ContourPlotData)
    {
        plot.m_ContourPlotData = edited.m_ContourPlotData;
        changed = 1;
    }
    if (edited.m_SurfacePlotData != plot.m_SurfacePlotData)
    {
        plot.m_SurfacePlotData = edited.m_SurfacePlotData;
        changed = 1;
    }
    if (edited.m_FieldLinesData != plot.m_FieldLinesData)
    {
        plot.m_FieldLinesData = edited.m_FieldLinesData;
        changed = 1;
    }
    if (edited.m_LinePlotData != plot.m_LinePlotData)
    {
        plot.m_LinePlotData = edited.m_LinePlotData;
        changed = 1;
    }
    // Settles which plots may be shown together. A line plot turns the other three off, and a
    // surface plot turns contour and field lines off; with all four flags on only the line plot is
    // left. Contour and field lines can go together. The flags changed here don't count in the
    // return value.
    if (plot.m_LinePlotData.m_nShow)
    {
        plot.m_ContourPlotData.m_nShow = 0;
        plot.m_SurfacePlotData.m_nShow = 0;
        plot.m_FieldLinesData.m_nShow = 0;
    }
    if (plot.m_SurfacePlotData.m_nShow)
    {
        plot.m_ContourPlotData.m_nShow = 0;
        plot.m_FieldLinesData.m_nShow = 0;
    }
    // The marked boundaries are dropped even when no setting changed.
    m_markedBoundaries.clear();
    return changed;
}

// Writes the preview mesh's measures into the records by position, so record i must belong to
// segment or region i. Records past the end of the mesh's lists keep their old measures.
void COrvantaDocData::RefreshRecordMeasures()
{
    const bool swept = m_projectData.m_TaskData.m_nTaskType != 0;
    const CFEMMeshExportData& preview = m_previewMesh;
    const std::vector<CFEMInterfaceBoundCondData*>& bounds = m_projectData.m_BoundCondData;
    for (size_t i = 0; i < bounds.size(); ++i)
    {
        if (!bounds[i] || i >= preview.m_SegmentLengths.size())
            continue;
        bounds[i]->m_dLength = preview.m_SegmentLengths[i];
        // Without a swept surface, or for task type 0, the length doubles as the area. Volumes
        // fall back on the plane area in the same way below.
        bounds[i]->m_dArea = swept && i < preview.m_SegmentSurfaces.size() ? preview.m_SegmentSurfaces[i]
                                                                           : preview.m_SegmentLengths[i];
    }
    const std::vector<CFEMInterfaceSubdomainData*>& subdomains = m_projectData.m_SubdomainData;
    for (size_t i = 0; i < subdomains.size(); ++i)
    {
        if (!subdomains[i] || i >= preview.m_RegionAreas.size())
            continue;
        subdomains[i]->m_dValues[7] = preview.m_RegionAreas[i];
        subdomains[i]->m_dValues[8] = swept && i < preview.m_RegionVolumes.size() ? preview.m_RegionVolumes[i]
                                                                                 : preview.m_RegionAreas[i];
    }
}

// Takes over the parts that differ and returns them as a set of flags, 0 when nothing did; a new
// task and new units together give takenTask | takenUnits.
int COrvantaDocData::TakeProjectSettings(const CFEMInterfaceProjectPropertyData& properties,
                                         const CFEMInterfaceTaskData& task, const CFEMInterfaceGlobalUnitsData& units)
{
    CFEMInterfaceProjectData& project = m_projectData;
    int taken = 0;
    if (properties != project.m_ProjectPropertyData)
    {
        project.m_ProjectPropertyData = properties;
        taken |= takenProperties;
    }
    if (task != project.m_TaskData)
    {
        taken |= takenTask;
        project.m_TaskData = task;
        // A task already set up in the solver has to follow the new settings. The model's element
        // order is kept in step with it, and the solution goes because it was computed for the
        // former task.
        if (m_solveState.GetTaskState() != 0 && m_pSoltrane)
        {
            project.m_InputData.FEMElementOrder = task.m_nElementOrder;
            m_solveState.SetTaskState(m_pSoltrane->ChangeTask(task.m_nTaskType, task.m_nElementOrder));
            m_solveState.DropSolution();
        }
        // The swept measures depend on the task type, so this has to run after the new task is
        // stored.
        RefreshRecordMeasures();
    }
    if (units != project.m_GlobalUnitsData)
    {
        taken |= takenUnits;
        // ChangeGlobalUnits needs the former units, which the next line overwrites.
        CFEMInterfaceGlobalUnitsData previous = project.m_GlobalUnitsData;
        project.m_GlobalUnitsData = units;
        project.ChangeGlobalUnits(previous);
        m_solveState.MarkDisplayStale();
        m_pHost->OnModelChanged();
    }
    return taken;
}

int COrvantaDocData::TakeMeshSettings(const CFEMInterfaceMeshPropertyData& mesh, int nGridMode,
                                      const std::vector<CFEMInterfaceMeshSizeData*>& sizes)
{
    CFEMInterfaceMeshPropertyData& project = m_projectData.m_MeshPropertyData;
    int changed = 0;
    // The records come from the size page; the main page's copy holds the old ones.
    std::vector<CFEMInterfaceMeshSizeData> records = project.m_MeshSizeData;
    const int gridMode = project.m_nGridSizeMode;
    // The copy gets the document's own records and grid mode before the comparison. Otherwise the
    // main page's old copies would count as a change and overwrite the document; both are taken
    // from nGridMode and sizes below.
    CFEMInterfaceMeshPropertyData settings(&mesh);
    settings.m_MeshSizeData = records;
    settings.m_nGridSizeMode = gridMode;
    if (settings != project)
    {
        project = settings;
        changed = 1;
    }
    if (nGridMode != gridMode)
    {
        project.m_nGridSizeMode = nGridMode;
        changed = 1;
    }
    if (sizes.size() == records.size())
    {
        // With equal counts the records are compared one by one, and a null entry leaves its
        // record as it is.
        for (size_t i = 0; i < sizes.size(); ++i)
            if (sizes[i] && *sizes[i] != records[i])
            {
                records[i] = *sizes[i];
                changed = 1;
            }
    }
    else
    {
        // Another count replaces the whole list, leaves out null entries and counts as a change:
        // with three records and two sizes given, two records remain.
        records.clear();
        for (const CFEMInterfaceMeshSizeData* size : sizes)
            if (size)
                records.push_back(*size);
        changed = 1;
    }
    project.m_MeshSizeData = records;
    // Set on each call, whatever the pages held; this step alone doesn't reset the results.
    project.m_nMaxElements = 1000;
    if (changed)
    {
        m_solveState.ResetResults();
    }
    return changed;
}

// Unlike TakeMeshSettings, this leaves the results alone and only tells the caller, by returning
// 1, that something differs.
int COrvantaDocData::TakeSolverSettings(const CFEMInterfaceSolverMainData& main,
                                        const CFEMInterfaceSolverAdaptiveData& adaptive)
{
    CFEMInterfaceSolverData& solver = m_projectData.m_SolverData;
    int changed = 0;
    if (main != solver.m_MainData)
    {
        solver.m_MainData = main;
        changed = 1;
    }
    if (adaptive != solver.m_AdaptiveData)
    {
        solver.m_AdaptiveData = adaptive;
        changed = 1;
    }
    return changed;
}
