/*
 * Exchanges four float extents with their controls. The fields start at zero, so the caller has to
 * fill them before the page is shown.
 */
#include "TracelyCurveDataPropPage.h"

#include "ZeltDDX.h"

#include "PlumeriaResource.h"

IMPLEMENT_DYNCREATE(CTracelyCurveDataPropPage, CTracelyPropertyPage)

CTracelyCurveDataPropPage::CTracelyCurveDataPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_CURVE_DATA), m_fXMin(0), m_fXMax(0), m_fYMin(0), m_fYMax(0)
{
}

CTracelyCurveDataPropPage::~CTracelyCurveDataPropPage() = default;

void CTracelyCurveDataPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    // Each extent has its own control and field, so the order of these four calls does not matter.
    DDX_TextZelt(pDX, IDC_TRACELY_CURVE_XMIN, m_fXMin);
    DDX_TextZelt(pDX, IDC_TRACELY_CURVE_XMAX, m_fXMax);
    DDX_TextZelt(pDX, IDC_TRACELY_CURVE_YMIN, m_fYMin);
    DDX_TextZelt(pDX, IDC_TRACELY_CURVE_YMAX, m_fYMax);
}
