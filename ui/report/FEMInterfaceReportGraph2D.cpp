/*
 * Implements the plot figure together with the static helpers that the line-plot figure also
 * calls. Initialize copies the project's plot settings into the figure, OnChangePlotData turns the
 * current settings into a caption, and Serialize handles them after the figure's own fields. The
 * settings carry a version string, which is set explicitly when they are copied, initialised or
 * serialized.
 */
#include "FEMInterfaceReportGraph2D.h"

#include "FEMInterfaceDocumentVersion.h"
#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportResource.h"

#include "ReportPageFactory.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportGraph2D, CFEMInterfaceReportFigure, 1)

CFEMInterfaceReportGraph2D::CFEMInterfaceReportGraph2D(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(REPORT_GRAPH_2D, pParent)
{
    m_strCaption = GetItemLabel();
}

CFEMInterfaceReportGraph2D::CFEMInterfaceReportGraph2D(const CFEMInterfaceReportGraph2D* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(pSource, pParent), m_PlotPropertyData(&pSource->m_PlotPropertyData)
{
    m_PlotPropertyData.m_strVersion = pSource->m_PlotPropertyData.m_strVersion;
}

CFEMInterfaceReportGraph2D::~CFEMInterfaceReportGraph2D() = default;

void CFEMInterfaceReportGraph2D::SerializePlotData(CArchive& ar, CFEMInterfacePlotPropertyData& plotData)
{
    // Set in both directions before the settings are serialized, so writing and reading agree on
    // the version. Storing therefore also changes the version held by the caller's object.
    plotData.m_strVersion = ORX_VERSION_1_4;
    if (ar.IsLoading())
        plotData.SetDefault();
    plotData.Serialize(ar);
}

void CFEMInterfaceReportGraph2D::Serialize(CArchive& ar)
{
    CFEMInterfaceReportFigure::Serialize(ar);
    SerializePlotData(ar, m_PlotPropertyData);
}

CFEMInterfaceReportItem* CFEMInterfaceReportGraph2D::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportGraph2D(this, pParent);
}

CPropertyPage* CFEMInterfaceReportGraph2D::GetPropertyPage(CFEMInterfaceProjectData* pProjectData)
{
    return CReportPageFactory::CreatePage(*this, pProjectData);
}

CString CFEMInterfaceReportGraph2D::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_PLOT);
    return label;
}

void CFEMInterfaceReportGraph2D::InitializePlotData(CFEMInterfacePlotPropertyData& plotData, CFEMInterfaceProjectData* pProjectData)
{
    // Without a project the settings stay as they were, and the fallback to contour lines below is
    // skipped too.
    if (!pProjectData)
        return;
    plotData = pProjectData->m_PlotPropertyData;
    plotData.m_strVersion = pProjectData->m_strVersion;
    // With all three show flags at 0 the plot would be blank, so contour lines are switched on; a
    // single nonzero flag leaves the project's choice alone.
    if (!plotData.m_ContourPlotData.m_nShow && !plotData.m_SurfacePlotData.m_nShow && !plotData.m_FieldLinesData.m_nShow)
        plotData.m_ContourPlotData.m_nShow = 1;
}

void CFEMInterfaceReportGraph2D::Initialize(CFEMInterfaceProjectData* pProjectData)
{
    InitializePlotData(m_PlotPropertyData, pProjectData);
}

void CFEMInterfaceReportGraph2D::CaptionFromPlotData(const CFEMInterfacePlotPropertyData& plotData, CString& caption)
{
    // A shown surface decides the symbol: with its task type 1 and quantity 2 the result is "Ez",
    // whatever the contour settings hold.
    const bool bSurface = plotData.m_SurfacePlotData.m_nShow != 0;
    const int nTaskType = bSurface ? plotData.m_SurfacePlotData.m_nTaskType : plotData.m_ContourPlotData.m_nTaskType;
    const int nQuantity = bSurface ? plotData.m_SurfacePlotData.m_nQuantity : plotData.m_ContourPlotData.m_nQuantity;
    static const char* const planeSymbols[] = {"V", "Ex", "Ey", "Em"};
    static const char* const axialSymbols[] = {"V", "Er", "Ez", "Em"};
    CString symbol;
    // A quantity outside 0 to 3, or a task type other than 0 and 1, leaves the symbol empty.
    if (nQuantity >= 0 && nQuantity < 4)
    {
        if (nTaskType == 0)
            symbol = planeSymbols[nQuantity];
        else if (nTaskType == 1)
            symbol = axialSymbols[nQuantity];
    }
    CString text;
    // Each Format replaces the whole caption, so the order of these checks sets the priority:
    // field lines over surface over contour lines. With none shown the caller's caption stays.
    if (plotData.m_ContourPlotData.m_nShow)
    {
        text.LoadString(IDS_REPORT_PLOT_CONTOUR);
        caption.Format("%s, %s", static_cast<LPCTSTR>(text), static_cast<LPCTSTR>(symbol));
    }
    if (bSurface)
    {
        text.LoadString(IDS_REPORT_PLOT_SURFACE);
        caption.Format("%s, %s", static_cast<LPCTSTR>(text), static_cast<LPCTSTR>(symbol));
    }
    if (plotData.m_FieldLinesData.m_nShow)
    {
        text.LoadString(IDS_REPORT_PLOT_FIELD_LINES);
        caption.Format("%s", static_cast<LPCTSTR>(text));
    }
}

int CFEMInterfaceReportGraph2D::OnChangePlotData()
{
    CaptionFromPlotData(m_PlotPropertyData, m_strCaption);
    return 1;
}
