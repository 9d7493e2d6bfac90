/*
 * Modal dialog that takes a point either as coordinates or as a shift, with two radio buttons
 * choosing which pair of edits is enabled. The base OnInitDialog fills the controls through
 * DoDataExchange, and labels, units and caption are then set on the live window. Both pairs are
 * exchanged whatever the mode, so the caller has to look at m_nMode to know which one applies.
 */
#include "FEMInterfaceAddNextPointDlg.h"

#include "win/GeometryDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace GeometryDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceAddNextPointDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceAddNextPointDlg, CDialog)
    ON_BN_CLICKED(IDC_NEXT_MODE_POINT, OnModePoint)
    ON_BN_CLICKED(IDC_NEXT_MODE_SHIFT, OnModeShift)
END_MESSAGE_MAP()

CFEMInterfaceAddNextPointDlg::CFEMInterfaceAddNextPointDlg(CWnd* parent)
    : CDialog(IDD_FEM_ADD_NEXT_POINT, parent), m_dDX(0.0), m_dDY(0.0), m_dX(0.0), m_dY(0.0), m_nMode(0),
      m_nCoordinateMode(0), m_units(1)
{
}

CFEMInterfaceAddNextPointDlg::~CFEMInterfaceAddNextPointDlg() {}

BOOL CFEMInterfaceAddNextPointDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // No click arrives for the initially selected radio, so the starting mode is applied by hand.
    EnableMode(m_nMode);
    SetLabels(this, m_nCoordinateMode, {IDC_NEXT_X_LABEL, IDC_NEXT_Y_LABEL, IDC_NEXT_DX_LABEL, IDC_NEXT_DY_LABEL},
              {"x =", "y =", "dx =", "dy ="}, {"r =", "z =", "dr =", "dz ="});
    SetWindowText(m_strCaption);
    const CString length = m_units.GetLengthUnitsString(-1);
    for (int id : {IDC_NEXT_X_UNIT, IDC_NEXT_Y_UNIT, IDC_NEXT_DX_UNIT, IDC_NEXT_DY_UNIT})
        SetText(this, id, length);
    return TRUE;
}

void CFEMInterfaceAddNextPointDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Attaches the control objects before any value is transferred.
    m_toolkit.Exchange(pDX, {IDC_NEXT_DX, IDC_NEXT_DY, IDC_NEXT_X, IDC_NEXT_Y},
                      {IDC_NEXT_DX_LABEL, IDC_NEXT_DX_UNIT, IDC_NEXT_DY_LABEL, IDC_NEXT_DY_UNIT, IDC_NEXT_X_LABEL,
                       IDC_NEXT_X_UNIT, IDC_NEXT_Y_LABEL, IDC_NEXT_Y_UNIT},
                      {IDC_NEXT_MODE_POINT, IDC_NEXT_MODE_SHIFT}, {IDC_NEXT_GROUP1, IDC_NEXT_GROUP2});
    CommasToPoints(this, {IDC_NEXT_DX, IDC_NEXT_DY, IDC_NEXT_X, IDC_NEXT_Y});
    // Names the first radio of the group: m_nMode is the index within it, 0 for point and 1 for
    // shift.
    DDX_RadioZelt(pDX, IDC_NEXT_MODE_POINT, m_nMode);
    DDX_TextZelt(pDX, IDC_NEXT_DX, m_dDX);
    DDX_TextZelt(pDX, IDC_NEXT_DY, m_dDY);
    DDX_TextZelt(pDX, IDC_NEXT_X, m_dX);
    DDX_TextZelt(pDX, IDC_NEXT_Y, m_dY);
}

void CFEMInterfaceAddNextPointDlg::OnModePoint() { EnableMode(0); }
void CFEMInterfaceAddNextPointDlg::OnModeShift() { EnableMode(1); }

void CFEMInterfaceAddNextPointDlg::EnableMode(int mode)
{
    // Exactly one pair is enabled; a mode other than 1 counts as the point.
    Enable(this, {IDC_NEXT_DX, IDC_NEXT_DY}, mode == 1);
    Enable(this, {IDC_NEXT_X, IDC_NEXT_Y}, mode != 1);
}
