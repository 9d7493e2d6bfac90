/*
 * Exchanges a data label's two flags and three colours with dialog controls. The pickers receive
 * their default colours before the base initialisation, and DoDataExchange attaches them before it
 * transfers any values.
 */
#include "TracelyDataLabelPropPage.h"

#include "PlumeriaResource.h"
#include "ZeltDDX.h"

IMPLEMENT_DYNCREATE(CTracelyDataLabelPropPage, CTracelyPropertyPage)

CTracelyDataLabelPropPage::CTracelyDataLabelPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_LABEL), m_bVisible(0), m_bShadow(1), m_backColor(0xE0FFFF),
      m_borderColor(0x000000), m_snapLineColor(0x0000FF)
{
}

CTracelyDataLabelPropPage::~CTracelyDataLabelPropPage() = default;

void CTracelyDataLabelPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    // The picker objects are attached first, so they are in place when the colours are exchanged
    // below.
    DDX_Control(pDX, IDC_TRACELY_LABEL_BACK, m_backPicker);
    DDX_Control(pDX, IDC_TRACELY_LABEL_BORDER, m_borderPicker);
    DDX_Control(pDX, IDC_TRACELY_LABEL_SNAP, m_snapPicker);
    DDX_CheckZelt(pDX, IDC_TRACELY_LABEL_SHOW, m_bVisible);
    DDX_CheckZelt(pDX, IDC_TRACELY_LABEL_SHADOW, m_bShadow);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_LABEL_BACK, m_backColor);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_LABEL_BORDER, m_borderColor);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_LABEL_SNAP, m_snapLineColor);
}

BOOL CTracelyDataLabelPropPage::OnInitDialog()
{
    // These defaults repeat the constructor's colours, so both places must change together.
    // COLORREF stores blue, green, red: 0xE0FFFF is pale yellow and 0x0000FF is red.
    m_backPicker.SetDefaultColor(0xE0FFFF);
    m_borderPicker.SetDefaultColor(0x000000);
    m_snapPicker.SetDefaultColor(0x0000FF);
    return CTracelyPropertyPage::OnInitDialog();
}
