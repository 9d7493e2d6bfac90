/*
 * Edits the texts of a data label and its text colour and height through a property page. The
 * opener fills the public members, including the two default names, before the page is shown;
 * OnInitDialog sends them to the controls and DoDataExchange carries values both ways. The default
 * button touches only the two axis names.
 */
#include "TracelyDataLabelTextPropPage.h"

#include "PlumeriaResource.h"
#include "ZeltDDX.h"

IMPLEMENT_DYNCREATE(CTracelyDataLabelTextPropPage, CTracelyPropertyPage)

CTracelyDataLabelTextPropPage::CTracelyDataLabelTextPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_LABEL_TEXT), m_color(0x000000), m_nFontHeight(14)
{
}

CTracelyDataLabelTextPropPage::~CTracelyDataLabelTextPropPage() = default;

void CTracelyDataLabelTextPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRACELY_LABEL_TEXT_COLOR, m_colorPicker);
    DDX_Text(pDX, IDC_TRACELY_LABEL_XNAME, m_strXName);
    DDX_Text(pDX, IDC_TRACELY_LABEL_YNAME, m_strYName);
    DDX_Text(pDX, IDC_TRACELY_LABEL_COMMENT, m_strComment);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_LABEL_TEXT_COLOR, m_color);
    DDX_Control(pDX, IDC_TRACELY_LABEL_TEXT_HEIGHT, m_heightPicker);
    DDX_Text(pDX, IDC_TRACELY_LABEL_TEXT_HEIGHT, m_nFontHeight);
}

BOOL CTracelyDataLabelTextPropPage::OnInitDialog()
{
    // Set while the picker has no window yet, so the default is in place before the base call runs
    // the first exchange.
    m_colorPicker.SetDefaultColor(0x000000);
    const BOOL result = CTracelyPropertyPage::OnInitDialog();
    UpdateData(FALSE);
    return result;
}

BOOL CTracelyDataLabelTextPropPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_TRACELY_LABEL_DEFAULT && HIWORD(wParam) == BN_CLICKED) {
        // Reads the controls first, so that a comment, colour or height typed but not yet stored
        // survives the refresh below, which rewrites every control.
        UpdateData(TRUE);
        m_strXName = m_strDefaultXName;
        m_strYName = m_strDefaultYName;
        UpdateData(FALSE);
        return TRUE;
    }
    return CTracelyPropertyPage::OnCommand(wParam, lParam);
}
