#include "TracelyCurvePropPage.h"

#include "PlumeriaResource.h"
#include "ZeltDDX.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTracelyCurvePropPage, CTracelyPropertyPage)

namespace {

const char* const kLineTypes[] = {"Solid", "Dash", "Dot", "Dash dot", "Dash dot dot"};
const char* const kWidths[] = {"1", "2", "3", "4", "5"};
const char* const kMarkers[] = {"Square", "Diamond", "Triangle", "Inverted triangle", "Plus", "Cross", "Star"};
const char* const kSizes[] = {"2", "4", "6", "8", "10", "12", "16", "20"};

} // namespace

CTracelyCurvePropPage::CTracelyCurvePropPage()
    : CTracelyPropertyPage(IDD_TRACELY_CURVE), m_bSmoothing(0), m_bShowMarkers(0), m_nMarkerSize(10),
      m_color(0xFF0000), m_tableColor(0xFF0000), m_nLineType(0), m_nLineWidth(1), m_nMarkerType(0)
{
}

CTracelyCurvePropPage::~CTracelyCurvePropPage() = default;

void CTracelyCurvePropPage::DoDataExchange(CDataExchange* pDX)
{
    CTracelyPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRACELY_CURVE_COLOR, m_colorPicker);
    DDX_Check(pDX, IDC_TRACELY_CURVE_SMOOTH, m_bSmoothing);
    DDX_Text(pDX, IDC_TRACELY_CURVE_NAME, m_strName);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_CURVE_COLOR, m_color);
    DDX_Check(pDX, IDC_TRACELY_CURVE_MARKERS, m_bShowMarkers);
    DDX_Text(pDX, IDC_TRACELY_CURVE_MARKER_SIZE, m_nMarkerSize);
}

void CTracelyCurvePropPage::EnableMarkers()
{
    for (int id : {IDC_TRACELY_CURVE_MARKER_TYPE, IDC_TRACELY_CURVE_MARKER_TYPE_LABEL, IDC_TRACELY_CURVE_MARKER_SIZE,
                   IDC_TRACELY_CURVE_MARKER_SIZE_LABEL})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), m_bShowMarkers);
}

BOOL CTracelyCurvePropPage::OnInitDialog()
{
    m_colorPicker.SetDefaultColor(m_tableColor);
    const BOOL result = CTracelyPropertyPage::OnInitDialog();
    auto fill = [&](int id, const char* const* items, int n) {
        for (int i = 0; i < n; ++i)
            ::SendDlgItemMessageA(m_hWnd, id, CB_ADDSTRING, 0, (LPARAM)items[i]);
    };
    fill(IDC_TRACELY_CURVE_LINE_TYPE, kLineTypes, 5);
    fill(IDC_TRACELY_CURVE_LINE_WIDTH, kWidths, 5);
    fill(IDC_TRACELY_CURVE_MARKER_TYPE, kMarkers, 7);
    fill(IDC_TRACELY_CURVE_MARKER_SIZE, kSizes, 8);
    ::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_CURVE_LINE_TYPE, CB_SETCURSEL, m_nLineType, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_CURVE_LINE_WIDTH, CB_SETCURSEL, m_nLineWidth - 1, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_CURVE_MARKER_TYPE, CB_SETCURSEL, m_nMarkerType, 0);
    UpdateData(FALSE);
    EnableMarkers();
    return result;
}

BOOL CTracelyCurvePropPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_TRACELY_CURVE_MARKERS && HIWORD(wParam) == BN_CLICKED) {
        UpdateData(TRUE);
        EnableMarkers();
        return TRUE;
    }
    return CTracelyPropertyPage::OnCommand(wParam, lParam);
}

void CTracelyCurvePropPage::OnOK()
{
    m_nLineType = (int)::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_CURVE_LINE_TYPE, CB_GETCURSEL, 0, 0);
    m_nLineWidth = (int)::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_CURVE_LINE_WIDTH, CB_GETCURSEL, 0, 0) + 1;
    m_nMarkerType = (int)::SendDlgItemMessageA(m_hWnd, IDC_TRACELY_CURVE_MARKER_TYPE, CB_GETCURSEL, 0, 0);
    m_nMarkerSize = std::min(std::max(m_nMarkerSize, 2), 50);
    CTracelyPropertyPage::OnOK();
}
