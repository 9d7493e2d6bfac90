/*
 * Runs the dialog that edits one contour level. The caller sets the public members, the data
 * exchange and OnInitDialog carry them into the controls, and OnOK brings them back and checks the
 * value. The line width is moved by hand, since DoDataExchange only attaches its picker.
 */
#include "FEMInterfaceContourLevelDlg.h"

#include "ZeltDDX.h"

#include "PellwickResource.h"

BEGIN_MESSAGE_MAP(CFEMInterfaceContourLevelDlg, CZeltDialog)
    ON_MESSAGE(COLORPICKER_CLOSEUP, OnColorCloseUp)
END_MESSAGE_MAP()

CFEMInterfaceContourLevelDlg::CFEMInterfaceContourLevelDlg(CWnd* pParent)
    : CZeltDialog(IDD_ANALYSIS_CONTOUR_LEVEL, pParent), m_dValue(0.0), m_crLineColor(RGB(0, 0, 0)),
      m_crLineAutoColor(RGB(0, 0, 0)), m_crFillColor(RGB(0, 0, 0)), m_crFillAutoColor(RGB(0, 0, 0)), m_nLineWidth(1)
{
}

CFEMInterfaceContourLevelDlg::~CFEMInterfaceContourLevelDlg() {}

void CFEMInterfaceContourLevelDlg::DoDataExchange(CDataExchange* pDX)
{
    CZeltDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_LEVEL_VALUE, m_editValue);
    DDX_Control(pDX, IDC_ANALYSIS_LEVEL_LINE_COLOUR, m_pickerLine);
    DDX_Control(pDX, IDC_ANALYSIS_LINE_WIDTH, m_pickerWidth);
    DDX_Control(pDX, IDC_ANALYSIS_LEVEL_FILL_COLOUR, m_pickerFill);
    DDX_Control(pDX, IDC_ANALYSIS_LEVEL_GROUP1, m_group1);
    DDX_Control(pDX, IDC_ANALYSIS_LEVEL_GROUP2, m_group2);
    DDX_TextZelt(pDX, IDC_ANALYSIS_LEVEL_VALUE, m_dValue);
    DDX_ColorPickerZelt(pDX, IDC_ANALYSIS_LEVEL_LINE_COLOUR, m_crLineColor);
    DDX_ColorPickerZelt(pDX, IDC_ANALYSIS_LEVEL_FILL_COLOUR, m_crFillColor);
}

BOOL CFEMInterfaceContourLevelDlg::OnInitDialog()
{
    // The base call comes first because its data exchange attaches the pickers and group boxes
    // used below.
    CZeltDialog::OnInitDialog();
    m_group1.SetXPGroupStyle(CZeltGroupBox::ZGBS_RECT);
    m_group2.SetXPGroupStyle(CZeltGroupBox::ZGBS_RECT);
    m_pickerLine.SetDefaultColor(m_crLineAutoColor);
    m_pickerLine.SetColor(m_crLineColor);
    m_pickerFill.SetDefaultColor(m_crFillAutoColor);
    m_pickerFill.SetColor(m_crFillColor);
    m_pickerWidth.SetColor(m_crLineColor);
    // The picker counts from 0 and widths from 1, so width 3 is entry 2; OnOK adds the 1 back.
    m_pickerWidth.SetCurSel(m_nLineWidth - 1);
    return TRUE;
}

LRESULT CFEMInterfaceContourLevelDlg::OnColorCloseUp(WPARAM, LPARAM lParam)
{
    // Both colour pickers can send this message, but only the line colour affects the samples in
    // the width picker.
    if ((int)lParam != IDC_ANALYSIS_LEVEL_LINE_COLOUR)
        return 0;
    m_crLineColor = m_pickerLine.GetColor();
    m_pickerWidth.SetColor(m_crLineColor);
    m_pickerWidth.Invalidate();
    return 0;
}

void CFEMInterfaceContourLevelDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int selection = m_pickerWidth.GetCurSel();
    // With nothing selected the index is negative and the width passed in by the caller stays.
    if (selection >= 0)
        m_nLineWidth = selection + 1;
    // Accepts 0 up to but not including 100: -5 gets the first message, 100 the second. A refused
    // value is already in m_dValue, but the dialog stays open and the caller reads the members
    // only after IDOK.
    if (m_dValue < 0.0 || m_dValue >= 100.0)
    {
        AfxMessageBox(m_dValue < 0.0 ? IDS_ANALYSIS_LEVEL_NEGATIVE : IDS_ANALYSIS_LEVEL_TOO_LARGE, MB_OK);
        GetDlgItem(IDC_ANALYSIS_LEVEL_VALUE)->SetFocus();
        return;
    }
    EndDialog(IDOK);
}
