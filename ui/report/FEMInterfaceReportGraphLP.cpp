/*
 * Implements the line-plot figure as a thin layer over the figure base: it owns its plot settings
 * and leaves the work on them to the static helpers of CFEMInterfaceReportGraph2D. Storing,
 * initialising and captioning thus follow the same rules in both classes, and a change to one of
 * those helpers affects both.
 */
#include "FEMInterfaceReportGraphLP.h"

#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportResource.h"

#include "ReportPageFactory.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportGraphLP, CFEMInterfaceReportFigure, 1)

CFEMInterfaceReportGraphLP::CFEMInterfaceReportGraphLP(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(REPORT_GRAPH_LP, pParent)
{
}

CFEMInterfaceReportGraphLP::CFEMInterfaceReportGraphLP(const CFEMInterfaceReportGraphLP* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(pSource, pParent), m_PlotPropertyData(&pSource->m_PlotPropertyData)
{
    // Assigned separately, so the copy has the source's version whatever the settings' constructor
    // does with it.
    m_PlotPropertyData.m_strVersion = pSource->m_PlotPropertyData.m_strVersion;
}

CFEMInterfaceReportGraphLP::~CFEMInterfaceReportGraphLP() = default;

void CFEMInterfaceReportGraphLP::Serialize(CArchive& ar)
{
    CFEMInterfaceReportFigure::Serialize(ar);
    CFEMInterfaceReportGraph2D::SerializePlotData(ar, m_PlotPropertyData);
}

CFEMInterfaceReportItem* CFEMInterfaceReportGraphLP::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportGraphLP(this, pParent);
}

CPropertyPage* CFEMInterfaceReportGraphLP::GetPropertyPage(CFEMInterfaceProjectData* pProjectData)
{
    return CReportPageFactory::CreatePage(*this, pProjectData);
}

CString CFEMInterfaceReportGraphLP::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_PLOT);
    return label;
}

void CFEMInterfaceReportGraphLP::Initialize(CFEMInterfaceProjectData* pProjectData)
{
    CFEMInterfaceReportGraph2D::InitializePlotData(m_PlotPropertyData, pProjectData);
}

int CFEMInterfaceReportGraphLP::OnChangePlotData()
{
    // If the settings show nothing, the caption is left as it was, yet 1 is still returned.
    CFEMInterfaceReportGraph2D::CaptionFromPlotData(m_PlotPropertyData, m_strCaption);
    return 1;
}
