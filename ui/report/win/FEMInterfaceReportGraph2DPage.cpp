/*
 * Edits a plot item of a report: caption, size and area on the page itself, and the plot settings
 * in a separate sheet. OnInitDialog copies the item into m_Values and OnKillActive writes them
 * back when the page is left. The settings take a shorter way: OnShowProperty edits copies in four
 * pages and, on OK, changes the item at once. The item, units, task type, boundary and subdomain
 * data are set from outside.
 */
#include "FEMInterfaceReportGraph2DPage.h"

#include "FEMInterfaceReportGraph2D.h"
#include "win/FEMInterfaceContourPlotPropPage.h"
#include "win/FEMInterfaceFieldLinesPropPage.h"
#include "win/FEMInterfacePlotMainPropertyPropPage.h"
#include "win/FEMInterfaceSurfacePlotPropPage.h"
#include "ReportPageIcon.h"
#include "ReportTakeChanged.h"
#include "ReportTreeSheet.h"

#include "../FEMInterfaceReportResource.h"
#include "PellwickResource.h"

namespace
{
const UINT kPageIcon = 2171;
const UINT kSettingsImage = 2189;
const UINT kSheetCaption = IDS_REPORT_PLOT_SHEET;

const ReportFigureIds kIds = {IDC_REPORT_GRAPH_CAPTION,   IDC_REPORT_GRAPH_WIDTH,   IDC_REPORT_GRAPH_HEIGHT,
                              IDC_REPORT_GRAPH_AREA_VIEW, IDC_REPORT_GRAPH_AREA_WINDOW,
                              IDC_REPORT_GRAPH_X1,        IDC_REPORT_GRAPH_Y1,      IDC_REPORT_GRAPH_X2,
                              IDC_REPORT_GRAPH_Y2,        IDC_REPORT_GRAPH_CORNER1, IDC_REPORT_GRAPH_CORNER2};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportGraph2DPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceReportGraph2DPage, CPropertyPage)
    ON_BN_CLICKED(IDC_REPORT_GRAPH_AREA_VIEW, OnShowArea)
    ON_BN_CLICKED(IDC_REPORT_GRAPH_AREA_WINDOW, OnShowArea)
    ON_BN_CLICKED(IDC_REPORT_GRAPH_SETTINGS, OnShowProperty)
END_MESSAGE_MAP()

CFEMInterfaceReportGraph2DPage::CFEMInterfaceReportGraph2DPage()
    : CPropertyPage(IDD_REPORT_GRAPH_PAGE), m_pItem(nullptr), m_pUnitsData(nullptr), m_nTaskType(0),
      m_pBoundData(nullptr), m_pNamedSubdomainData(nullptr)
{
    m_Values.width = 640;
    m_Values.height = 480;
    m_Values.x2 = 1.0;
    m_Values.y2 = 1.0;
    ReportSetPageIcon(*this, kPageIcon);
}

CFEMInterfaceReportGraph2DPage::~CFEMInterfaceReportGraph2DPage() {}

void CFEMInterfaceReportGraph2DPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_REPORT_GRAPH_CAPTION, m_editCaption);
    DDX_Control(pDX, IDC_REPORT_GRAPH_WIDTH, m_editWidth);
    DDX_Control(pDX, IDC_REPORT_GRAPH_HEIGHT, m_editHeight);
    DDX_Control(pDX, IDC_REPORT_GRAPH_AREA_VIEW, m_radioView);
    DDX_Control(pDX, IDC_REPORT_GRAPH_AREA_WINDOW, m_radioWindow);
    DDX_Control(pDX, IDC_REPORT_GRAPH_X1, m_editArea[0]);
    DDX_Control(pDX, IDC_REPORT_GRAPH_Y1, m_editArea[1]);
    DDX_Control(pDX, IDC_REPORT_GRAPH_X2, m_editArea[2]);
    DDX_Control(pDX, IDC_REPORT_GRAPH_Y2, m_editArea[3]);
    DDX_Control(pDX, IDC_REPORT_GRAPH_CORNER1, m_labelCorner[0]);
    DDX_Control(pDX, IDC_REPORT_GRAPH_CORNER2, m_labelCorner[1]);
    DDX_Control(pDX, IDC_REPORT_GRAPH_SETTINGS, m_btnSettings);
    DDX_Control(pDX, IDC_REPORT_GRAPH_CAPTION_GROUP, m_groups[0]);
    DDX_Control(pDX, IDC_REPORT_GRAPH_SIZE_GROUP, m_groups[1]);
    DDX_Control(pDX, IDC_REPORT_GRAPH_AREA_GROUP, m_groups[2]);
    DDX_Control(pDX, IDC_REPORT_GRAPH_SETTINGS_GROUP, m_groups[3]);
    ReportFigureControls::Exchange(pDX, kIds, m_Values);
}

BOOL CFEMInterfaceReportGraph2DPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_btnSettings.SetImage(kSettingsImage, RGB(0xFF, 0x00, 0xFF));
    m_radioView.SetRadioNumber(0);
    m_radioWindow.SetRadioNumber(1);
    ReportFigureControls::AppendLengthUnit(this, kIds, m_pUnitsData);
    if (m_pItem != nullptr)
    {
        SetWindowText(m_pItem->GetItemLabel());
        m_Values.From(*m_pItem);
    }
    UpdateControls();
    // The base call above exchanged data before the item was read, so the controls are filled
    // again.
    UpdateData(FALSE);
    return TRUE;
}

void CFEMInterfaceReportGraph2DPage::OnShowArea()
{
    m_Values.areaMode = m_radioWindow.GetCheck() ? 1 : 0;
    UpdateControls();
}

void CFEMInterfaceReportGraph2DPage::UpdateControls()
{
    ReportFigureControls::EnableArea(this, kIds, m_Values.areaMode != 0);
}

void CFEMInterfaceReportGraph2DPage::OnShowProperty()
{
    if (m_pItem == nullptr)
        return;
    CFEMInterfacePlotPropertyData& plot = m_pItem->m_PlotPropertyData;
    // Set before the copies below, so that the contour and surface pages get the task type too. As
    // plot refers to the item's own data, it stays there even if the sheet is cancelled.
    plot.m_ContourPlotData.m_nTaskType = m_nTaskType;
    plot.m_SurfacePlotData.m_nTaskType = m_nTaskType;
    plot.m_LinePlotData.m_nTaskType = m_nTaskType;

    CFEMInterfacePlotMainPropertyPropPage main;
    // The pages work on copies, which keeps the user's edits out of the item until OK.
    main.m_PlotPropertyData = plot;
    if (m_pNamedSubdomainData != nullptr)
        main.m_Subdomains = *m_pNamedSubdomainData;
    CFEMInterfaceContourPlotPropPage contour;
    contour.m_ContourPlotData = plot.m_ContourPlotData;
    CFEMInterfaceSurfacePlotPropPage surface;
    surface.m_SurfacePlotData = plot.m_SurfacePlotData;
    CFEMInterfaceFieldLinesPropPage fieldLines;
    fieldLines.m_FieldLinesData = plot.m_FieldLinesData;
    if (m_pBoundData != nullptr)
        fieldLines.m_Bounds = *m_pBoundData;

    // Opens the sheet on a page for something that is shown. The later tests win: contour and
    // field lines both on give 3, the field-line page; nothing on gives 0, the main page. The
    // numbers follow the page order in the call to Run.
    int start = 0;
    if (plot.m_ContourPlotData.m_nShow)
        start = 1;
    if (plot.m_SurfacePlotData.m_nShow)
        start = 2;
    if (plot.m_FieldLinesData.m_nShow)
        start = 3;
    int active = 0;
    if (ReportTreeSheet::Run(this, kSheetCaption, {&main, &contour, &surface, &fieldLines}, start, active) != IDOK)
        return;
    // The whole plot goes first and the parts after it, because the main page's copy also holds
    // the parts that the other pages edited separately.
    ReportTakeChanged(plot, main.m_PlotPropertyData);
    ReportTakeChanged(plot.m_ContourPlotData, contour.m_ContourPlotData);
    ReportTakeChanged(plot.m_SurfacePlotData, surface.m_SurfacePlotData);
    ReportTakeChanged(plot.m_FieldLinesData, fieldLines.m_FieldLinesData);
    // A surface plot excludes the other two: with surface and contour both ticked, contour and
    // field lines end at 0 and the surface remains.
    if (plot.m_SurfacePlotData.m_nShow)
    {
        plot.m_ContourPlotData.m_nShow = 0;
        plot.m_FieldLinesData.m_nShow = 0;
    }
    m_pItem->OnChangePlotData();
    // The caption is read back after the item has handled the change. With the edit box left at an
    // older text, OnKillActive would write that text over the item's caption.
    m_Values.caption = m_pItem->m_strCaption;
    m_editCaption.SetWindowText(m_Values.caption);
}

BOOL CFEMInterfaceReportGraph2DPage::OnKillActive()
{
    // Also collects the controls into m_Values; on failure the item isn't touched.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    if (m_pItem != nullptr)
        m_Values.To(*m_pItem);
    return TRUE;
}
