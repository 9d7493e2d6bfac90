/*
 * Shows a line as two end points or as a first point plus a shift, with labels for x and y or r
 * and z and one length unit for the six numbers. The radio buttons switch which group of fields is
 * enabled; m_nMode itself changes when the page data is read. Nothing here works out the shift
 * from the points or the points from the shift, so the caller must use m_nMode to tell which
 * numbers count.
 */
#include "FEMInterfaceLinePropertyPropPage.h"

#include "win/GeometryDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace GeometryDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceLinePropertyPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceLinePropertyPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_LINE_MODE_POINT, OnModePoint)
    ON_BN_CLICKED(IDC_LINE_MODE_SHIFT, OnModeShift)
END_MESSAGE_MAP()

CFEMInterfaceLinePropertyPropPage::CFEMInterfaceLinePropertyPropPage()
    : CPropertyPage(IDD_FEM_LINE_PROPERTY), m_dDX(0.0), m_dDY(0.0), m_dX1(0.1), m_dX2(0.1), m_dY1(0.1), m_dY2(0.1),
      m_nMode(0), m_bFirstPointEditable(1), m_nCoordinateMode(0), m_units(1)
{
    m_psp.dwFlags |= PSP_USEICONID;
    m_psp.pszIcon = MAKEINTRESOURCEA(IDI_FEM_LINE_PAGE);
}

CFEMInterfaceLinePropertyPropPage::~CFEMInterfaceLinePropertyPropPage() {}

BOOL CFEMInterfaceLinePropertyPropPage::OnInitDialog()
{
    // The base call comes first: it fills the controls through DoDataExchange before they are
    // enabled, relabelled or given unit texts below.
    CPropertyPage::OnInitDialog();
    Enable(this, {IDC_LINE_X1_LABEL, IDC_LINE_X1, IDC_LINE_X1_UNIT, IDC_LINE_Y1_LABEL, IDC_LINE_Y1, IDC_LINE_Y1_UNIT},
           m_bFirstPointEditable ? TRUE : FALSE);
    SetLabels(this, m_nCoordinateMode,
              {IDC_LINE_X1_LABEL, IDC_LINE_Y1_LABEL, IDC_LINE_X2_LABEL, IDC_LINE_Y2_LABEL, IDC_LINE_DX_LABEL,
               IDC_LINE_DY_LABEL},
              {"x1 =", "y1 =", "x2 =", "y2 =", "dx =", "dy ="}, {"r1 =", "z1 =", "r2 =", "z2 =", "dr =", "dz ="});
    const CString length = m_units.GetLengthUnitsString(-1);
    for (int id : {IDC_LINE_X1_UNIT, IDC_LINE_Y1_UNIT, IDC_LINE_X2_UNIT, IDC_LINE_Y2_UNIT, IDC_LINE_DX_UNIT,
                   IDC_LINE_DY_UNIT})
        SetText(this, id, length);
    EnableMode(m_nMode);
    return TRUE;
}

void CFEMInterfaceLinePropertyPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    m_toolkit.Exchange(pDX, {IDC_LINE_DX, IDC_LINE_DY, IDC_LINE_X1, IDC_LINE_X2, IDC_LINE_Y1, IDC_LINE_Y2},
                      {IDC_LINE_DX_LABEL, IDC_LINE_DX_UNIT, IDC_LINE_DY_LABEL, IDC_LINE_DY_UNIT, IDC_LINE_X1_LABEL,
                       IDC_LINE_X1_UNIT, IDC_LINE_X2_LABEL, IDC_LINE_X2_UNIT, IDC_LINE_Y1_LABEL, IDC_LINE_Y1_UNIT,
                       IDC_LINE_Y2_LABEL, IDC_LINE_Y2_UNIT},
                      {IDC_LINE_MODE_POINT, IDC_LINE_MODE_SHIFT}, {IDC_LINE_GROUP1, IDC_LINE_GROUP2, IDC_LINE_GROUP3});
    DDX_RadioZelt(pDX, IDC_LINE_MODE_POINT, m_nMode);
    // The six numbers are exchanged in either mode, so the disabled fields are read back too, with
    // what they last showed.
    DDX_TextZelt(pDX, IDC_LINE_X1, m_dX1);
    DDX_TextZelt(pDX, IDC_LINE_Y1, m_dY1);
    DDX_TextZelt(pDX, IDC_LINE_X2, m_dX2);
    DDX_TextZelt(pDX, IDC_LINE_Y2, m_dY2);
    DDX_TextZelt(pDX, IDC_LINE_DX, m_dDX);
    DDX_TextZelt(pDX, IDC_LINE_DY, m_dDY);
}

void CFEMInterfaceLinePropertyPropPage::OnModePoint() { EnableMode(0); }
void CFEMInterfaceLinePropertyPropPage::OnModeShift() { EnableMode(1); }

// A mode other than 1 enables the second point and disables the shift; 1 does the reverse. The
// first point is left alone, as OnInitDialog sets it from m_bFirstPointEditable.
void CFEMInterfaceLinePropertyPropPage::EnableMode(int mode)
{
    Enable(this, {IDC_LINE_X2_LABEL, IDC_LINE_X2, IDC_LINE_X2_UNIT, IDC_LINE_Y2_LABEL, IDC_LINE_Y2, IDC_LINE_Y2_UNIT},
           mode == 1 ? FALSE : TRUE);
    Enable(this, {IDC_LINE_DX_LABEL, IDC_LINE_DX, IDC_LINE_DX_UNIT, IDC_LINE_DY_LABEL, IDC_LINE_DY, IDC_LINE_DY_UNIT},
           mode == 1 ? TRUE : FALSE);
}
