/*
 * Shows the plot's background colour and a check list of its curves. The opener sets m_backColor
 * and m_pCurveList, and OnInitDialog fills the list from them. Check marks reach the curves only
 * in OnOK, whereas a double click opens a curve's own dialog, whose changes do not wait for this
 * page's OK.
 */
#include "TracelyGraphPropPage.h"

#include "PlumeriaResource.h"
#include "TracelyCurveList.h"
#include "TracelyPlotData.h"
#include "ZeltDDX.h"

#include <commctrl.h>

IMPLEMENT_DYNCREATE(CTracelyGraphPropPage, CTracelyPropertyPage)

CTracelyGraphPropPage::CTracelyGraphPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_GRAPH), m_backColor(0xFFFFFF), m_pCurveList(nullptr), m_bCurvesChanged(0)
{
}

CTracelyGraphPropPage::~CTracelyGraphPropPage() = default;

void CTracelyGraphPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRACELY_GRAPH_BACK, m_backPicker);
    DDX_Control(pDX, IDC_TRACELY_GRAPH_CURVES, m_listCurves);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_GRAPH_BACK, m_backColor);
}

BOOL CTracelyGraphPropPage::OnInitDialog()
{
    m_backPicker.SetDefaultColor(0xFFFFFF);
    const BOOL result = CTracelyPropertyPage::OnInitDialog();
    // Only the check box itself toggles a row: a click on the name selects it, a double click opens the curve.
    m_listCurves.EnableParentSetCheck(TRUE);
    // Must follow the base call: its data exchange attaches m_listCurves, and before that m_hWnd
    // is null.
    CTracelyCurveList::Fill(m_listCurves.m_hWnd, m_pCurveList, TRUE);
    return result;
}

BOOL CTracelyGraphPropPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
    if (pHeader->idFrom == IDC_TRACELY_GRAPH_CURVES && pHeader->code == NM_DBLCLK) {
        const int row = reinterpret_cast<const NMITEMACTIVATE*>(lParam)->iItem;
        // The row is -1 when the double click hits empty space; the message still counts as
        // handled.
        if (row >= 0) {
            CObject* pCurve = CTracelyCurveList::GetCurve(pHeader->hwndFrom, row);
            // The flag is only ever raised here, so it also tells of curve edits when this page is
            // cancelled afterwards.
            if (pCurve && static_cast<CTracelyPlotData*>(pCurve)->ShowProperty(this))
                m_bCurvesChanged = 1;
        }
        *pResult = 0;
        return TRUE;
    }
    return CTracelyPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CTracelyGraphPropPage::OnOK()
{
    HWND hList = m_listCurves.m_hWnd;
    // Rows hand back the curve pointers themselves, so the curves must outlive the page.
    for (int i = 0; i < CTracelyCurveList::GetCount(hList); ++i)
        static_cast<CTracelyPlotData*>(CTracelyCurveList::GetCurve(hList, i))
            ->SetVisible(CTracelyCurveList::IsChecked(hList, i));
    CTracelyPropertyPage::OnOK();
}
