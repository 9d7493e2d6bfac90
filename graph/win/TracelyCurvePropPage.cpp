/*
 * Edits a curve's appearance and keeps the dependent controls in step. Text, flags and colour
 * travel through DoDataExchange, while the line type, line width and marker type are set as picker
 * selections in OnInitDialog and read back in OnOK. A new colour or a click on the marker box
 * first pulls in the control values and then updates the samples or the enabled state.
 */
#include "TracelyCurvePropPage.h"

#include "PlumeriaResource.h"
#include "ZeltDDX.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTracelyCurvePropPage, CTracelyPropertyPage)

BEGIN_MESSAGE_MAP(CTracelyCurvePropPage, CTracelyPropertyPage)
    ON_MESSAGE(COLORPICKER_CLOSEUP, OnColorCloseUp)
END_MESSAGE_MAP()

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
    DDX_Control(pDX, IDC_TRACELY_CURVE_LINE_TYPE, m_lineTypePicker);
    DDX_Control(pDX, IDC_TRACELY_CURVE_LINE_WIDTH, m_lineWidthPicker);
    DDX_Control(pDX, IDC_TRACELY_CURVE_MARKER_TYPE, m_markerTypePicker);
    DDX_Control(pDX, IDC_TRACELY_CURVE_MARKER_SIZE, m_markerSizePicker);
    DDX_CheckZelt(pDX, IDC_TRACELY_CURVE_SMOOTH, m_bSmoothing);
    DDX_Text(pDX, IDC_TRACELY_CURVE_NAME, m_strName);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_CURVE_COLOR, m_color);
    DDX_CheckZelt(pDX, IDC_TRACELY_CURVE_MARKERS, m_bShowMarkers);
    DDX_Text(pDX, IDC_TRACELY_CURVE_MARKER_SIZE, m_nMarkerSize);
}

void CTracelyCurvePropPage::EnableMarkers()
{
    // The labels are switched together with their pickers, so the whole group is greyed when
    // markers are off.
    for (int id : {IDC_TRACELY_CURVE_MARKER_TYPE, IDC_TRACELY_CURVE_MARKER_TYPE_LABEL, IDC_TRACELY_CURVE_MARKER_SIZE,
                   IDC_TRACELY_CURVE_MARKER_SIZE_LABEL})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), m_bShowMarkers);
}

BOOL CTracelyCurvePropPage::OnInitDialog()
{
    m_colorPicker.SetDefaultColor(m_tableColor);
    // The calls below need the picker windows, which are attached through the data exchange during
    // initialisation.
    const BOOL result = CTracelyPropertyPage::OnInitDialog();
    ColorSamples();
    m_lineTypePicker.SetCurSel(m_nLineType);
    // Picker entries count from zero but widths from one: width 3 selects entry 2, and OnOK adds
    // the 1 again.
    m_lineWidthPicker.SetCurSel(m_nLineWidth - 1);
    m_markerTypePicker.SetCurSel(m_nMarkerType);
    UpdateData(FALSE);
    EnableMarkers();
    return result;
}

void CTracelyCurvePropPage::ColorSamples()
{
    m_lineTypePicker.SetColor(m_color);
    m_lineWidthPicker.SetColor(m_color);
    m_markerTypePicker.SetColor(m_color);
}

LRESULT CTracelyCurvePropPage::OnColorCloseUp(WPARAM, LPARAM)
{
    // Fetches the picked colour into m_color, which ColorSamples reads next.
    UpdateData(TRUE);
    ColorSamples();
    Invalidate();
    return 0;
}

BOOL CTracelyCurvePropPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_TRACELY_CURVE_MARKERS && HIWORD(wParam) == BN_CLICKED) {
        // The flag must be current before EnableMarkers uses it.
        UpdateData(TRUE);
        EnableMarkers();
        return TRUE;
    }
    return CTracelyPropertyPage::OnCommand(wParam, lParam);
}

void CTracelyCurvePropPage::OnOK()
{
    m_nLineType = m_lineTypePicker.GetCurSel();
    m_nLineWidth = m_lineWidthPicker.GetCurSel() + 1;
    m_nMarkerType = m_markerTypePicker.GetCurSel();
    // Keeps the size within 2 to 50: 1 becomes 2, 80 becomes 50 and 10 stays.
    m_nMarkerSize = std::min(std::max(m_nMarkerSize, 2), 50);
    CTracelyPropertyPage::OnOK();
}
