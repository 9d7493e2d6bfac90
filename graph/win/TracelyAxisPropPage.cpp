/*
 * Edits an axis's visibility, label, colour, font height and scale type. DoDataExchange carries
 * the fields to and from the controls. A new scale type is also written through m_pAxisType at
 * once, so that another page of the sheet can follow it before OK.
 */
#include "TracelyAxisPropPage.h"

#include "PlumeriaResource.h"
#include "TracelyLanguage.h"
#include "ZeltDDX.h"

IMPLEMENT_DYNCREATE(CTracelyAxisPropPage, CTracelyPropertyPage)

CTracelyAxisPropPage::CTracelyAxisPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_AXIS_VIEW), m_bVisible(0), m_color(0), m_autoColor(0), m_nFontHeight(14),
      m_nAxisType(0), m_pAxisType(nullptr)
{
}

CTracelyAxisPropPage::~CTracelyAxisPropPage() = default;

void CTracelyAxisPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRACELY_AXIS_COLOR, m_colorPicker);
    DDX_CheckZelt(pDX, IDC_TRACELY_AXIS_SHOW, m_bVisible);
    DDX_Text(pDX, IDC_TRACELY_AXIS_TEXT, m_strText);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_AXIS_COLOR, m_color);
    DDX_Control(pDX, IDC_TRACELY_AXIS_HEIGHT, m_heightPicker);
    DDX_Text(pDX, IDC_TRACELY_AXIS_HEIGHT, m_nFontHeight);
    DDX_CBIndex(pDX, IDC_TRACELY_AXIS_TYPE, m_nAxisType);
}

BOOL CTracelyAxisPropPage::OnInitDialog()
{
    m_colorPicker.SetDefaultColor(m_autoColor);
    const BOOL result = CTracelyPropertyPage::OnInitDialog();
    // The order matters, because the list index is the field's value: 0 normal, 1 logarithmic.
    for (UINT id : {IDS_TRACELY_NORMAL, IDS_TRACELY_LOGARITHMIC})
        ::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_AXIS_TYPE, CB_ADDSTRING, 0,
                              (LPARAM)(LPCSTR)CTracelyLanguage::LoadString(id));
    // The base class's exchange ran before these entries were added, so a second one is needed to
    // select m_nAxisType.
    UpdateData(FALSE);
    return result;
}

BOOL CTracelyAxisPropPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_TRACELY_AXIS_TYPE && HIWORD(wParam) == CBN_SELCHANGE && m_pAxisType)
        *m_pAxisType = (int)::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_AXIS_TYPE, CB_GETCURSEL, 0, 0);
    return CTracelyPropertyPage::OnCommand(wParam, lParam);
}
