/*
 * Edits the legend's settings in a property page. The opener copies them into the public members
 * before showing the page and reads them back after OK. DoDataExchange moves them between members
 * and controls, in both directions.
 */
#include "TracelyLegendPropPage.h"

#include "PlumeriaResource.h"
#include "ZeltDDX.h"

IMPLEMENT_DYNCREATE(CTracelyLegendPropPage, CTracelyPropertyPage)

CTracelyLegendPropPage::CTracelyLegendPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_LEGEND), m_bVisible(0), m_bShadow(0), m_backColor(0xFFFFFF),
      m_frameColor(0x000000), m_color(0x000000), m_nFontHeight(14)
{
}

CTracelyLegendPropPage::~CTracelyLegendPropPage() = default;

void CTracelyLegendPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    // The colour pickers are attached before any colour is exchanged, so the values below meet
    // windows already bound to their objects.
    DDX_Control(pDX, IDC_TRACELY_LEGEND_BACK, m_backPicker);
    DDX_Control(pDX, IDC_TRACELY_LEGEND_FRAME, m_framePicker);
    DDX_Control(pDX, IDC_TRACELY_LEGEND_TEXT, m_textPicker);
    DDX_CheckZelt(pDX, IDC_TRACELY_LEGEND_SHOW, m_bVisible);
    DDX_CheckZelt(pDX, IDC_TRACELY_LEGEND_SHADOW, m_bShadow);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_LEGEND_BACK, m_backColor);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_LEGEND_FRAME, m_frameColor);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_LEGEND_TEXT, m_color);
    DDX_Control(pDX, IDC_TRACELY_LEGEND_HEIGHT, m_heightPicker);
    DDX_Text(pDX, IDC_TRACELY_LEGEND_HEIGHT, m_nFontHeight);
}

BOOL CTracelyLegendPropPage::OnInitDialog()
{
    // These are only the pickers' default colours, matching the constructor; the colours shown
    // come from the members.
    m_backPicker.SetDefaultColor(0xFFFFFF);
    m_framePicker.SetDefaultColor(0x000000);
    m_textPicker.SetDefaultColor(0x000000);
    const BOOL result = CTracelyPropertyPage::OnInitDialog();
    UpdateData(FALSE);
    return result;
}
