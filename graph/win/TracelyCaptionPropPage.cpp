/*
 * Moves a caption's settings between plain fields and dialog controls. The initial dialog setup
 * gives the colour picker its default and then loads the fields into the controls, and
 * DoDataExchange serves both directions.
 */
#include "TracelyCaptionPropPage.h"

#include "PlumeriaResource.h"
#include "ZeltDDX.h"

IMPLEMENT_DYNCREATE(CTracelyCaptionPropPage, CTracelyPropertyPage)

CTracelyCaptionPropPage::CTracelyCaptionPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_CAPTION), m_bVisible(0), m_color(0x000000), m_nFontHeight(14)
{
}

CTracelyCaptionPropPage::~CTracelyCaptionPropPage() = default;

void CTracelyCaptionPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRACELY_CAPTION_COLOR, m_colorPicker);
    DDX_CheckZelt(pDX, IDC_TRACELY_CAPTION_SHOW, m_bVisible);
    DDX_Text(pDX, IDC_TRACELY_CAPTION_TEXT, m_strText);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_CAPTION_COLOR, m_color);
    DDX_Control(pDX, IDC_TRACELY_CAPTION_HEIGHT, m_heightPicker);
    DDX_Text(pDX, IDC_TRACELY_CAPTION_HEIGHT, m_nFontHeight);
}

BOOL CTracelyCaptionPropPage::OnInitDialog()
{
    m_colorPicker.SetDefaultColor(0x000000);
    const BOOL result = CTracelyPropertyPage::OnInitDialog();
    // Runs after the base class has done its own setup, so the controls end up showing the current
    // field values.
    UpdateData(FALSE);
    return result;
}
