/*
 * Drives the writing of a report and draws its figures. Write calls Begin, creates the hidden
 * windows, hands each enabled item to the virtual operation for its type, and finishes with End;
 * derived writers supply the output format and call back into the render and legend helpers here.
 * The helpers work on the document's own state, so display switches, plot settings and result mode
 * are saved before a figure and put back after it. The plot objects are rebuilt for the user only
 * once, after the last item. The off-screen windows remain until the next Write or the destructor.
 */
#include "ReportWriter.h"

#include "LegendBar.h"
#include "OrvantaDoc.h"
#include "ReportFigureSource.h"
#include "TaskProgressWnd.h"

#include "FEMInterfacePlotPropertyData.h"
#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportItemList.h"
#include "FEMInterfaceReportPicture.h"
#include "Soltrane.h"

namespace {

CWnd* CreatePlainPopup()
{
    CWnd* popup = new CWnd;
    // The object is deleted by hand when no window could be created, so callers get either a
    // usable popup or null.
    if (!popup->CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0))
    {
        delete popup;
        return nullptr;
    }
    return popup;
}

// Takes the pointer by reference and clears it, so calling it again, or with null, does nothing.
void DestroyAndDelete(CWnd*& pWnd)
{
    if (!pWnd)
        return;
    if (AfxGetSafeHwnd(pWnd))
        pWnd->DestroyWindow();
    delete pWnd;
    pWnd = nullptr;
}

} // namespace

CReportWriter::CReportWriter(LPCSTR lpszFileName)
    : m_strFileName(lpszFileName ? lpszFileName : ""), m_nFlags(0), m_pDocument(nullptr), m_pPopupWnd(nullptr),
      m_pResultWnd(nullptr), m_pLegendBar(nullptr), m_nFigureCounter(0), m_nTableCounter(0),
      m_pLegendHolder(nullptr), m_bBegun(0), m_nFailedItems(0), m_pFigures(nullptr)
{
}

CReportWriter::~CReportWriter()
{
    DestroyFigureWindows();
}

void CReportWriter::DestroyFigureWindows()
{
    // Children go before their parents: the result view lives in the popup and the legend bar in
    // its holder. Destroying a parent first would destroy the child windows along with it and
    // leave the pointers here out of step.
    if (m_pResultWnd)
    {
        // The document must forget the view before it is destroyed, or a later UpdateAllViews
        // would reach a deleted object.
        if (m_pDocument && m_pDocument->HasView(m_pResultWnd))
            m_pDocument->RemoveView(m_pResultWnd);
        if (AfxGetSafeHwnd(m_pResultWnd))
            m_pResultWnd->DestroyWindow(); // the view deletes itself
        else
            delete m_pResultWnd;
        m_pResultWnd = nullptr;
    }
    DestroyAndDelete(m_pPopupWnd);
    if (m_pLegendBar)
    {
        if (AfxGetSafeHwnd(m_pLegendBar))
            m_pLegendBar->DestroyWindow();
        delete m_pLegendBar;
        m_pLegendBar = nullptr;
    }
    DestroyAndDelete(m_pLegendHolder);
}

int CReportWriter::Write(CFEMInterfaceReportItemList* pList, COrvantaDoc* pDocument, CTaskProgressWnd* pProgress,
                         unsigned nFlags)
{
    if (!pList || !pDocument || !pProgress)
        return 0;
    CWaitCursor wait;
    m_pDocument = pDocument;
    // The outcome of an earlier Write is cleared before Begin, so HasBegun and GetFailedItemCount
    // describe this run even if Begin fails.
    m_bBegun = 0;
    m_nFailedItems = 0;
    m_bPlotsBuilt = 0;
    if (!Begin())
        return 0;
    m_bBegun = 1;
    m_nFlags = nFlags;
    // A second Write on the same object would otherwise leak the windows of the first, as the
    // pointers are overwritten below.
    DestroyFigureWindows();

    m_pLegendHolder = CreatePlainPopup();
    m_pLegendBar = new CLegendBar;
    // The bar needs the holder as its parent, so Create is not tried without one. A failure here
    // returns before End, and the output is not completed.
    if (!m_pLegendHolder ||
        !m_pLegendBar->Create("", m_pLegendHolder, CRect(0, 0, 100, 100), TRUE, kLegendBarID,
                              WS_CHILD | WS_CLIPCHILDREN | CBRS_RIGHT))
    {
        DestroyFigureWindows();
        return 0;
    }

    int result = 1;
    // A source given through SetFigureSource takes precedence over the document's. If there is
    // none at all, the render helpers return 0, while text and tables can still be written.
    if (!m_pFigures)
        m_pFigures = pDocument->GetFigureSource();
    m_pPopupWnd = CreatePlainPopup();
    if (!m_pPopupWnd)
        result = 0;
    else
    {
        // Bit 1 of the flags keeps the popup hidden; otherwise it is shown without taking the
        // activation from the progress window. The render calls receive the same bit.
        m_pPopupWnd->ShowWindow((m_nFlags & 1) ? SW_HIDE : SW_SHOWNOACTIVATE);
        m_nFigureCounter = 0;
        m_nTableCounter = 0;
        for (POSITION pos = pList->GetHeadPosition(); pos;)
        {
            CFEMInterfaceReportItem* item = pList->GetNext(pos);
            // Disabled items are passed over completely: they neither count as failed nor move the
            // progress bar.
            if (!item || !item->IsEnabled())
                continue;
            int done = 1;
            switch (item->GetType())
            {
            case REPORT_PICTURE_FIELD:
            case REPORT_PICTURE_MATERIALS:
            case REPORT_PICTURE_POTENTIALS:
            case REPORT_PICTURE_MESH:
                done = WritePicture(item);
                break;
            case REPORT_GRAPH_2D:
                done = WriteGraph(item);
                break;
            case REPORT_ITEM_TEXT:
                done = WriteText(item);
                break;
            case REPORT_TABLE_MATERIALS:
            case REPORT_TABLE_SUBDOMAINS:
            case REPORT_TABLE_BOUNDARIES:
                done = WriteTable(item);
                break;
            case REPORT_ITEM_MI_RESULTS:
                done = WriteMIResults(item);
                break;
            case REPORT_ITEM_WI_RESULTS:
                done = WriteWIResults(item);
                break;
            case REPORT_ITEM_SV_RESULTS:
                done = WriteSVResults(item);
                break;
            default: // line-plot figures of older templates are not written
                break;
            }
            // A failed item does not stop the walk. With three items of which the second fails,
            // the third is still written, the failed count is 1 and the result is 0.
            if (!done)
            {
                result = 0;
                ++m_nFailedItems;
            }
            pProgress->StepIt();
        }
    }
    // The document's plots are the user's again, not those of the last figure.
    if (m_bPlotsBuilt)
    {
        m_bPlotsBuilt = 0;
        m_pDocument->RebuildUserPlots();
        m_pDocument->UpdateAllViews(nullptr);
    }
    // End runs even when items failed or the popup is missing; its success does not turn an
    // earlier 0 back into 1.
    if (!End())
        result = 0;
    return result;
}

int CReportWriter::RenderPictureFile(CFEMInterfaceReportPicture* pPicture, LPCSTR lpszPathName)
{
    if (!pPicture || !m_pDocument || !m_pPopupWnd || !m_pFigures)
        return 0;
    const unsigned type = pPicture->GetType();
    // Material and potential pictures are field views too; only the colouring chosen below sets
    // them apart.
    const int kind = type == REPORT_PICTURE_MESH ? 2 : 1;
    COrvantaDisplaySwitches& switches = m_pDocument->DisplaySwitches();
    // Save hands over a copy, while switches refers to the document's live object, which the view
    // reads as it draws. Restore therefore has to wait until the file has been rendered.
    const COrvantaDisplaySwitches saved = switches.Save();
    const COrvantaDisplaySwitches::Colouring colouring =
        type == REPORT_PICTURE_MATERIALS    ? COrvantaDisplaySwitches::colourByMaterial
        : type == REPORT_PICTURE_POTENTIALS ? COrvantaDisplaySwitches::colourByPotential
                                            : COrvantaDisplaySwitches::colourNone;
    switches.SetFigure(colouring, pPicture->m_nOptions);
    const int result = m_pFigures->RenderViewToFile(
        kind, m_pPopupWnd, lpszPathName, pPicture->m_nWidth, pPicture->m_nHeight, pPicture->m_nAreaMode,
        pPicture->m_dX1, pPicture->m_dY1, pPicture->m_dX2, pPicture->m_dY2, (m_nFlags & 1) ? 1 : 0);
    switches.Restore(saved);
    return result;
}

int CReportWriter::FillPictureLegend(CFEMInterfaceReportPicture* pPicture)
{
    if (!pPicture || !m_pLegendBar || !m_pDocument)
        return 0;
    CFEMInterfaceProjectData& project = m_pDocument->ProjectData();
    if (pPicture->GetType() == REPORT_PICTURE_MATERIALS)
        m_pLegendBar->SetSubdomainLegend(project.m_NamedSubdomainData);
    else if (pPicture->GetType() == REPORT_PICTURE_POTENTIALS)
        m_pLegendBar->SetBoundaryLegend(project.m_NamedBoundCondData, &project.m_GlobalUnitsData);
    else
        return 0;
    return 1;
}

int CReportWriter::RenderGraphFile(CFEMInterfaceReportGraph2D* pGraph, LPCSTR lpszPathName)
{
    if (!pGraph || !m_pDocument || !m_pPopupWnd || !m_pFigures)
        return 0;
    // The result-plot view of the figures is made for the first graph.
    if (!m_pResultWnd)
        m_pResultWnd = m_pFigures->CreateSurfacePlotView(m_pPopupWnd);
    if (!m_pResultWnd)
        return 0;
    CFEMInterfacePlotPropertyData& project = m_pDocument->ProjectData().m_PlotPropertyData;
    // The project's plot settings are exchanged for those of the item while its figure is drawn.
    // The copy has to be made before the assignment, as it is the only record of the user's
    // settings.
    CFEMInterfacePlotPropertyData kept;
    kept = project;
    project = pGraph->m_PlotPropertyData;
    const int mode = m_pDocument->GetEditState().GetResultDisplayMode();
    m_pDocument->EditState().SetResultDisplayMode(0);
    // Comes after the settings and display mode are switched and before rendering, so that the
    // view finds plots and settings that belong together. It fills the legend bar as well.
    BuildPlots(&pGraph->m_PlotPropertyData);
    const int result = m_pFigures->RenderSurfacePlotToFile(m_pPopupWnd, m_pResultWnd, lpszPathName,
                                                           pGraph->m_nWidth, pGraph->m_nHeight, pGraph->m_nAreaMode,
                                                           pGraph->m_dX1, pGraph->m_dY1, pGraph->m_dX2, pGraph->m_dY2,
                                                           (m_nFlags & 1) ? 1 : 0);
    // Only settings and mode return here. The plot objects remain those of this figure until Write
    // rebuilds them, which spares a rebuild between graphs.
    project = kept;
    m_pDocument->EditState().SetResultDisplayMode(mode);
    return result;
}

int CReportWriter::GraphHasLegend(const CFEMInterfaceReportGraph2D* pGraph)
{
    // Either kind of plot is enough; a null graph has no legend.
    return pGraph && (pGraph->m_PlotPropertyData.m_ContourPlotData.m_nShow ||
                      pGraph->m_PlotPropertyData.m_SurfacePlotData.m_nShow);
}

int CReportWriter::SaveLegendFile(LPCSTR lpszPathName, int nWidth, int nHeight)
{
    if (!m_pLegendBar || !AfxGetSafeHwnd(m_pLegendBar))
        return 0;
    // The rectangle starts at 0, 0, so the right and bottom edges equal width and height: the HTML
    // writer's legends are 130 wide and as high as their figure.
    const CRect rect(0, 0, nWidth, nHeight);
    return m_pLegendBar->SaveAsMetafile(lpszPathName, &rect);
}

int CReportWriter::SaveLegendPicture(LPCSTR lpszPathName, int nWidth, int nHeight)
{
    if (!m_pLegendBar || !m_pLegendBar->GetSafeHwnd())
        return 0;
    const CRect rect(0, 0, nWidth, nHeight);
    return m_pLegendBar->SaveAsPicture(lpszPathName, &rect);
}

void CReportWriter::BuildPlots(CFEMInterfacePlotPropertyData* pSettings)
{
    // The figure's plots as the plot settings build them, with the writer's own legend;
    // the off-screen views then read the new plots.
    if (!pSettings || !m_pDocument || !m_pDocument->GetSolveState().IsSolved())
        return;
    // The writer's own bar is passed, so the legend in the user's frame is not the one being
    // filled. The change is marked after the build, when the new plots are in place.
    m_pDocument->BuildPlots(pSettings, m_pLegendBar, 0);
    m_pDocument->SolveState().MarkPlotsChanged();
    m_bPlotsBuilt = 1;
}
