#include "TracelyAxisGridPropPage.h"

#include "PlumeriaResource.h"
#include "ZeltDDX.h"

IMPLEMENT_DYNCREATE(CTracelyAxisGridPropPage, CTracelyPropertyPage)

namespace {

const char* const kLineTypes[] = {"Solid", "Dash", "Dot", "Dash dot", "Dash dot dot"};
const char* const kWidths[] = {"1", "2", "3", "4", "5"};

int Selection(HWND hDlg, int nID) { return (int)::SendDlgItemMessageA(hDlg, nID, CB_GETCURSEL, 0, 0); }

} // namespace

CTracelyAxisGridPropPage::CTracelyAxisGridPropPage()
    : CTracelyPropertyPage(IDD_TRACELY_AXIS_GRID), m_bShowMajor(0), m_nMajorType(2), m_majorColor(0xB4B4B4),
      m_nMajorWidth(1), m_bShowMinor(0), m_nMinorType(2), m_minorColor(0xC0C0C0), m_nMinorWidth(1)
{
}

CTracelyAxisGridPropPage::~CTracelyAxisGridPropPage() = default;

void CTracelyAxisGridPropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRACELY_GRID_MAJOR_COLOR, m_majorPicker);
    DDX_Control(pDX, IDC_TRACELY_GRID_MINOR_COLOR, m_minorPicker);
    DDX_Check(pDX, IDC_TRACELY_GRID_MAJOR_SHOW, m_bShowMajor);
    DDX_Check(pDX, IDC_TRACELY_GRID_MINOR_SHOW, m_bShowMinor);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_GRID_MAJOR_COLOR, m_majorColor);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_GRID_MINOR_COLOR, m_minorColor);
}

BOOL CTracelyAxisGridPropPage::OnInitDialog()
{
    m_majorPicker.SetDefaultColor(0xB4B4B4);
    m_minorPicker.SetDefaultColor(0xC0C0C0);
    const BOOL result = CTracelyPropertyPage::OnInitDialog();
    for (int id : {IDC_TRACELY_GRID_MAJOR_TYPE, IDC_TRACELY_GRID_MINOR_TYPE})
        for (const char* t : kLineTypes)
            ::SendDlgItemMessageA(m_hWnd, id, CB_ADDSTRING, 0, (LPARAM)t);
    for (int id : {IDC_TRACELY_GRID_MAJOR_WIDTH, IDC_TRACELY_GRID_MINOR_WIDTH})
        for (const char* w : kWidths)
            ::SendDlgItemMessageA(m_hWnd, id, CB_ADDSTRING, 0, (LPARAM)w);
    ::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_GRID_MAJOR_TYPE, CB_SETCURSEL, m_nMajorType, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_GRID_MINOR_TYPE, CB_SETCURSEL, m_nMinorType, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_GRID_MAJOR_WIDTH, CB_SETCURSEL, m_nMajorWidth - 1, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_GRID_MINOR_WIDTH, CB_SETCURSEL, m_nMinorWidth - 1, 0);
    return result;
}

void CTracelyAxisGridPropPage::OnOK()
{
    m_nMajorType = Selection(m_hWnd, IDC_TRACELY_GRID_MAJOR_TYPE);
    m_nMinorType = Selection(m_hWnd, IDC_TRACELY_GRID_MINOR_TYPE);
    m_nMajorWidth = Selection(m_hWnd, IDC_TRACELY_GRID_MAJOR_WIDTH) + 1;
    m_nMinorWidth = Selection(m_hWnd, IDC_TRACELY_GRID_MINOR_WIDTH) + 1;
    CTracelyPropertyPage::OnOK();
}
