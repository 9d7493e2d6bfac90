/*
 * Edits the range, step, colour and line width from which contour levels are made automatically.
 * The caller sets the public values before the dialog opens, and OnInitDialog passes them to the
 * pickers. While it is open, the handlers keep the colour picker and the line width preview in
 * step with the one-colour switch. OnOK reads everything back and closes the dialog only when the
 * range passes its checks; otherwise Refuse reports the problem and the dialog stays open.
 */
#include "FEMInterfaceContourAutoLevelDlg.h"

#include "FEMInterfaceContourLevels.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

BEGIN_MESSAGE_MAP(CFEMInterfaceContourAutoLevelDlg, CZeltDialog)
    ON_BN_CLICKED(IDC_ANALYSIS_AUTO_ONE_COLOUR, OnOneColor)
    ON_BN_CLICKED(IDC_ANALYSIS_AUTO_RESET, OnReset)
    ON_MESSAGE(COLORPICKER_CLOSEUP, OnColorCloseUp)
END_MESSAGE_MAP()

CFEMInterfaceContourAutoLevelDlg::CFEMInterfaceContourAutoLevelDlg(CWnd* pParent)
    : CZeltDialog(IDD_ANALYSIS_CONTOUR_AUTO_LEVEL, pParent), m_dStep(10.0), m_dMin(0.0), m_dMax(95.0),
      m_bOneColor(0), m_crColor(RGB(0, 0, 0)), m_nLineWidth(1), m_nPalette(0), m_crAutoColor(RGB(0, 0, 0))
{
}

CFEMInterfaceContourAutoLevelDlg::~CFEMInterfaceContourAutoLevelDlg() {}

void CFEMInterfaceContourAutoLevelDlg::DoDataExchange(CDataExchange* pDX)
{
    CZeltDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_AUTO_STEP, m_editStep);
    DDX_Control(pDX, IDC_ANALYSIS_AUTO_MIN, m_editMin);
    DDX_Control(pDX, IDC_ANALYSIS_AUTO_MAX, m_editMax);
    DDX_Control(pDX, IDC_ANALYSIS_AUTO_ONE_COLOUR, m_checkOneColor);
    DDX_Control(pDX, IDC_ANALYSIS_AUTO_COLOUR, m_pickerColor);
    DDX_Control(pDX, IDC_ANALYSIS_LINE_WIDTH, m_pickerWidth);
    DDX_Control(pDX, IDC_ANALYSIS_AUTO_PALETTE, m_pickerPalette);
    DDX_Control(pDX, IDC_ANALYSIS_AUTO_RESET, m_btnReset);
    DDX_Control(pDX, IDC_ANALYSIS_AUTO_GROUP1, m_group1);
    DDX_Control(pDX, IDC_ANALYSIS_AUTO_GROUP2, m_group2);
    DDX_Control(pDX, IDC_ANALYSIS_AUTO_COLOUR_LABEL, m_labelColor);
    DDX_TextZelt(pDX, IDC_ANALYSIS_AUTO_STEP, m_dStep);
    DDX_TextZelt(pDX, IDC_ANALYSIS_AUTO_MIN, m_dMin);
    DDX_TextZelt(pDX, IDC_ANALYSIS_AUTO_MAX, m_dMax);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_AUTO_ONE_COLOUR, m_bOneColor);
    DDX_ColorPickerZelt(pDX, IDC_ANALYSIS_AUTO_COLOUR, m_crColor);
    DDX_PalettePickerZelt(pDX, IDC_ANALYSIS_AUTO_PALETTE, m_nPalette);
}

BOOL CFEMInterfaceContourAutoLevelDlg::OnInitDialog()
{
    // The base call attaches the control members, so the group boxes and pickers can be set up
    // only after it.
    CZeltDialog::OnInitDialog();
    m_group1.SetXPGroupStyle(CZeltGroupBox::ZGBS_RECT);
    m_group2.SetXPGroupStyle(CZeltGroupBox::ZGBS_RECT);
    m_pickerColor.SetDefaultColor(m_crAutoColor);
    m_pickerColor.SetColor(m_crColor);
    m_pickerWidth.SetColor(m_crColor);
    // Widths count from 1 and picker entries from 0: width 1 selects entry 0, and OnOK adds the 1
    // back.
    m_pickerWidth.SetCurSel(m_nLineWidth - 1);
    EnableColor();
    return TRUE;
}

void CFEMInterfaceContourAutoLevelDlg::EnableColor()
{
    m_labelColor.EnableWindow(m_bOneColor ? TRUE : FALSE);
    m_pickerColor.EnableWindow(m_bOneColor ? TRUE : FALSE);
}

void CFEMInterfaceContourAutoLevelDlg::OnOneColor()
{
    // Brings m_bOneColor up to date before it is used; if the exchange fails, the controls stay as
    // they are.
    if (!UpdateData(TRUE))
        return;
    EnableColor();
    // The width samples are drawn in the chosen colour, or in the automatic one while the switch
    // is off.
    m_pickerWidth.SetColor(m_bOneColor ? m_crColor : m_crAutoColor);
    m_pickerWidth.Invalidate();
}

LRESULT CFEMInterfaceContourAutoLevelDlg::OnColorCloseUp(WPARAM, LPARAM)
{
    // The picker is enabled only in one-colour mode, so its colour goes straight to the width
    // samples.
    m_crColor = m_pickerColor.GetColor();
    m_pickerWidth.SetColor(m_crColor);
    m_pickerWidth.Invalidate();
    return 0;
}

void CFEMInterfaceContourAutoLevelDlg::OnReset()
{
    m_dMin = 0.0;
    m_dMax = 95.0;
    m_dStep = 10.0;
    // Writing just these three edits leaves the colour, palette and line width as the user set
    // them; a full UpdateData(FALSE) would overwrite the other controls from the members.
    SetDlgItemText(IDC_ANALYSIS_AUTO_MIN, "0");
    SetDlgItemText(IDC_ANALYSIS_AUTO_MAX, "95");
    SetDlgItemText(IDC_ANALYSIS_AUTO_STEP, "10");
}

void CFEMInterfaceContourAutoLevelDlg::Refuse(UINT nMessage, int nFocus)
{
    AfxMessageBox(nMessage, MB_OK);
    // Focus moves after the message box closes, so the user lands on the field to correct.
    GetDlgItem(nFocus)->SetFocus();
}

void CFEMInterfaceContourAutoLevelDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int selection = m_pickerWidth.GetCurSel();
    // With nothing selected the picker gives a negative index, and the previous width is kept.
    if (selection >= 0)
        m_nLineWidth = selection + 1;
    // The tests run in order and only the first failure is reported: -5 to 120 is refused for its
    // minimum, not its maximum. Equal limits fail here, and the negated comparison also catches
    // NaN. GetLevelCount comes last, so it is called only with ordered limits and a positive step;
    // a negative result is taken as too many levels.
    if (!(m_dMax > m_dMin))
        Refuse(IDS_ANALYSIS_LEVEL_ORDER, IDC_ANALYSIS_AUTO_MAX);
    else if (m_dMin < 0.0)
        Refuse(IDS_ANALYSIS_LEVEL_MIN_NEGATIVE, IDC_ANALYSIS_AUTO_MIN);
    else if (m_dMax >= 100.0)
        Refuse(IDS_ANALYSIS_LEVEL_MAX_TOO_LARGE, IDC_ANALYSIS_AUTO_MAX);
    else if (!(m_dStep > 0.0))
        Refuse(IDS_ANALYSIS_LEVEL_STEP, IDC_ANALYSIS_AUTO_STEP);
    else if (CFEMInterfaceContourLevels::GetLevelCount(m_dMin, m_dMax, m_dStep) < 0)
        Refuse(IDS_ANALYSIS_LEVEL_TOO_MANY, IDC_ANALYSIS_AUTO_STEP);
    else
        EndDialog(IDOK);
}
