/*
 * Edits the type, width and colour of an axis's major and minor grid lines. The caller fills the
 * public fields before the sheet opens and reads them after OK. Check boxes and colours travel
 * through DoDataExchange, while line types and widths are set in OnInitDialog and fetched in OnOK.
 * The colour fields also tint the type and width pickers, which ColorSamples keeps in step.
 */
#include "TracelyAxisGridPropPage.h"

#include "PlumeriaResource.h"
#include "ZeltDDX.h"

IMPLEMENT_DYNCREATE(CTracelyAxisGridPropPage, CTracelyPropertyPage)

BEGIN_MESSAGE_MAP(CTracelyAxisGridPropPage, CTracelyPropertyPage)
    ON_MESSAGE(COLORPICKER_CLOSEUP, OnColorCloseUp)
END_MESSAGE_MAP()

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
    DDX_Control(pDX, IDC_TRACELY_GRID_MAJOR_TYPE, m_majorTypePicker);
    DDX_Control(pDX, IDC_TRACELY_GRID_MAJOR_WIDTH, m_majorWidthPicker);
    DDX_Control(pDX, IDC_TRACELY_GRID_MINOR_TYPE, m_minorTypePicker);
    DDX_Control(pDX, IDC_TRACELY_GRID_MINOR_WIDTH, m_minorWidthPicker);
    DDX_CheckZelt(pDX, IDC_TRACELY_GRID_MAJOR_SHOW, m_bShowMajor);
    DDX_CheckZelt(pDX, IDC_TRACELY_GRID_MINOR_SHOW, m_bShowMinor);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_GRID_MAJOR_COLOR, m_majorColor);
    DDX_ColorPickerZelt(pDX, IDC_TRACELY_GRID_MINOR_COLOR, m_minorColor);
}

BOOL CTracelyAxisGridPropPage::OnInitDialog()
{
    m_majorPicker.SetDefaultColor(0xB4B4B4);
    m_minorPicker.SetDefaultColor(0xC0C0C0);
    const BOOL result = CTracelyPropertyPage::OnInitDialog();
    ColorSamples();
    m_majorTypePicker.SetCurSel(m_nMajorType);
    m_minorTypePicker.SetCurSel(m_nMinorType);
    // The pickers count from 0 and widths from 1, so a width of 3 selects entry 2. OnOK adds the 1
    // back.
    m_majorWidthPicker.SetCurSel(m_nMajorWidth - 1);
    m_minorWidthPicker.SetCurSel(m_nMinorWidth - 1);
    return result;
}

void CTracelyAxisGridPropPage::ColorSamples()
{
    m_majorTypePicker.SetColor(m_majorColor);
    m_majorWidthPicker.SetColor(m_majorColor);
    m_minorTypePicker.SetColor(m_minorColor);
    m_minorWidthPicker.SetColor(m_minorColor);
}

LRESULT CTracelyAxisGridPropPage::OnColorCloseUp(WPARAM, LPARAM)
{
    // ColorSamples works from the fields, so the newly picked colours must be read from the
    // controls first.
    UpdateData(TRUE);
    ColorSamples();
    Invalidate();
    return 0;
}

void CTracelyAxisGridPropPage::OnOK()
{
    // DoDataExchange does not carry these four values, so without this step the user's choices
    // would be lost.
    m_nMajorType = m_majorTypePicker.GetCurSel();
    m_nMinorType = m_minorTypePicker.GetCurSel();
    m_nMajorWidth = m_majorWidthPicker.GetCurSel() + 1;
    m_nMinorWidth = m_minorWidthPicker.GetCurSel() + 1;
    CTracelyPropertyPage::OnOK();
}
