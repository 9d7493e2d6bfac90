/*
 * Modal dialog that serves as a two-coordinate prompt or, when one of three flags is set, as a
 * prompt for one value. The flags must be set before the window is created, because OnInitDialog
 * reads them once to arrange the labels and units. A single value comes back in m_dX.
 */
#include "FEMInterfaceAddPointDlg.h"

#include "win/GeometryDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace GeometryDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceAddPointDlg, CDialog)

CFEMInterfaceAddPointDlg::CFEMInterfaceAddPointDlg(CWnd* parent)
    : CDialog(IDD_FEM_ADD_POINT, parent), m_dX(0.0), m_dY(0.0), m_bSingleValue(0), m_bAngleValue(0),
      m_bRadiusValue(0), m_nCoordinateMode(0), m_units(1)
{
}

CFEMInterfaceAddPointDlg::~CFEMInterfaceAddPointDlg() {}

BOOL CFEMInterfaceAddPointDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CString length = m_units.GetLengthUnitsString(-1);
    SetText(this, IDC_POINT_X_UNIT, length);
    SetText(this, IDC_POINT_Y_UNIT, length);
    // If several flags are set, the plain number wins over the angle, and the angle over the
    // radius.
    const int oneValue = m_bSingleValue || m_bAngleValue || m_bRadiusValue;
    if (!oneValue)
        SetLabels(this, m_nCoordinateMode, {IDC_POINT_X_LABEL, IDC_POINT_Y_LABEL}, {"x =", "y ="}, {"r =", "z ="});
    else
    {
        // The hidden Y edit still takes part in DoDataExchange, so m_dY is written to it and read
        // back.
        Show(this, {IDC_POINT_Y_LABEL, IDC_POINT_Y, IDC_POINT_Y_UNIT}, FALSE);
        if (m_bSingleValue)
        {
            SetText(this, IDC_POINT_X_LABEL, " ");
            Show(this, {IDC_POINT_X_UNIT}, FALSE);
        }
        else if (m_bAngleValue)
        {
            SetText(this, IDC_POINT_X_LABEL, " ");
            // Replaces the length unit set above; a radius keeps it.
            SetText(this, IDC_POINT_X_UNIT, m_units.GetAngleUnitsString(-1));
        }
        else
            SetText(this, IDC_POINT_X_LABEL, "R = ");
    }
    SetWindowText(m_strCaption);
    return TRUE;
}

void CFEMInterfaceAddPointDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    m_toolkit.Exchange(pDX, {IDC_POINT_X, IDC_POINT_Y}, {IDC_POINT_X_LABEL, IDC_POINT_X_UNIT, IDC_POINT_Y_LABEL, IDC_POINT_Y_UNIT}, {},
                      {IDC_POINT_GROUP});
    CommasToPoints(this, {IDC_POINT_X, IDC_POINT_Y});
    DDX_TextZelt(pDX, IDC_POINT_X, m_dX);
    DDX_TextZelt(pDX, IDC_POINT_Y, m_dY);
}
