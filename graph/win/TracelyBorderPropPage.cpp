/*
 * Edits whether the graph's border is shown and its background and frame colours. The caller fills
 * the public fields before the sheet opens and reads them after OK, and DoDataExchange moves them
 * to and from the controls.
 */
#include "TracelyBorderPropPage.h"

#include "PlumeriaResource.h"
#include "ZeltDDX.h"

IMPLEMENT_DYNCREATE(CTracelyBorderPropPage, CTracelyPropertyPage)

CTracelyBorderPropPage::CTracelyBorderPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_BORDER), m_bVisible(0), m_backColor(0xC8C8C8), m_frameColor(0x000000)
{
}

CTracelyBorderPropPage::~CTracelyBorderPropPage() = default;

void CTracelyBorderPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRACELY_BORDER_BACK, m_backPicker);
    DDX_Control(pDX, IDC_TRACELY_BORDER_FRAME, m_framePicker);
    DDX_CheckZelt(pDX, IDC_TRACELY_BORDER_SHOW, m_bVisible);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_BORDER_BACK, m_backColor);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_BORDER_FRAME, m_frameColor);
}

BOOL CTracelyBorderPropPage::OnInitDialog()
{
    // These defaults repeat the constructor's colours, so change both places together.
    m_backPicker.SetDefaultColor(0xC8C8C8);
    m_framePicker.SetDefaultColor(0x000000);
    return CTracelyPropertyPage::OnInitDialog();
}
