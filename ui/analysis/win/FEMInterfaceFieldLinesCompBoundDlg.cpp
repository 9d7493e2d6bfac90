/*
 * Asks for one of eight sides and a step width. OnInitDialog numbers the radio buttons before the
 * base class runs the data exchange, which then shows m_nSide and m_dStep.
 */
#include "FEMInterfaceFieldLinesCompBoundDlg.h"

#include "FieldLinesCompPageSupport.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

namespace
{
// The position in this array is the side number kept in m_nSide, so the order must not change.
const int kSideIds[8] = {IDC_ANALYSIS_FL_SIDE0, IDC_ANALYSIS_FL_SIDE1, IDC_ANALYSIS_FL_SIDE2, IDC_ANALYSIS_FL_SIDE3,
                         IDC_ANALYSIS_FL_SIDE4, IDC_ANALYSIS_FL_SIDE5, IDC_ANALYSIS_FL_SIDE6, IDC_ANALYSIS_FL_SIDE7};
// Side 6 is never offered.
const int kUnavailableSide = 6;
} // namespace

CFEMInterfaceFieldLinesCompBoundDlg::CFEMInterfaceFieldLinesCompBoundDlg(CWnd* pParent)
    : CDialog(IDD_ANALYSIS_FL_BOUND, pParent), m_nSide(0), m_dStep(0.0), m_bEnableSide(1)
{
}

CFEMInterfaceFieldLinesCompBoundDlg::~CFEMInterfaceFieldLinesCompBoundDlg() {}

void CFEMInterfaceFieldLinesCompBoundDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 8; ++i)
        DDX_Control(pDX, kSideIds[i], m_radioSides[i]);
    DDX_Control(pDX, IDC_ANALYSIS_FL_STEP, m_editStep);
    DDX_Control(pDX, IDC_ANALYSIS_FL_BOUND_GROUP1, m_groupSides);
    DDX_Control(pDX, IDC_ANALYSIS_FL_BOUND_GROUP2, m_groupStep);
    DDX_RadioZelt(pDX, IDC_ANALYSIS_FL_SIDE0, m_nSide);
    FieldLinesCompPageSupport::ExchangeNumber(pDX, IDC_ANALYSIS_FL_STEP, m_dStep);
}

BOOL CFEMInterfaceFieldLinesCompBoundDlg::OnInitDialog()
{
    // The controls are attached first so that the radio numbers exist before the exchange.
    CDataExchange dx(this, FALSE);
    // The base call attaches the same controls again through DoDataExchange; DDX_Control leaves a
    // control alone that already has its window.
    for (int i = 0; i < 8; ++i)
        DDX_Control(&dx, kSideIds[i], m_radioSides[i]);
    for (int i = 0; i < 8; ++i)
    {
        m_radioSides[i].SetRadioNumber(i);
        m_radioSides[i].EnableWindow(m_bEnableSide ? TRUE : FALSE);
    }
    // Has to follow the loop, which would otherwise enable this button again.
    m_radioSides[kUnavailableSide].EnableWindow(FALSE);
    // An incoming 6 becomes 5 before the exchange, so the dialog does not open with a disabled
    // button selected.
    if (m_nSide == kUnavailableSide)
        m_nSide = 5;
    SetDlgItemText(IDC_ANALYSIS_FL_STEP_UNIT, m_strUnits);
    CDialog::OnInitDialog();
    return TRUE;
}
