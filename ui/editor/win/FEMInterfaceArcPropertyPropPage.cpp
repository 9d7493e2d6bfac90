/*
 * Property page that shows and edits an arc in one of two descriptions, by points or by angles and
 * radius. The caller fills the members before the page is created; OnInitDialog tidies them, lets
 * the base class load the controls and then sets labels and units. The mode radios only change
 * which fields are enabled: nothing here converts one description into the other, and all nine
 * numbers are read back in either mode. The caller therefore has to use m_nMode to pick the ones
 * that apply.
 */
#include "FEMInterfaceArcPropertyPropPage.h"

#include "win/GeometryDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

#include <cmath>

using namespace GeometryDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceArcPropertyPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceArcPropertyPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_ARC_MODE_POINTS, OnModePoints)
    ON_BN_CLICKED(IDC_ARC_MODE_ANGLES, OnModeAngles)
END_MESSAGE_MAP()

CFEMInterfaceArcPropertyPropPage::CFEMInterfaceArcPropertyPropPage()
    : CPropertyPage(IDD_FEM_ARC_PROPERTY), m_dStartAngle(0.0), m_dEndAngle(0.0), m_dRadius(0.0), m_dCenterX(0.0),
      m_dStartX(0.0), m_dEndX(0.0), m_dCenterY(0.0), m_dStartY(0.0), m_dEndY(0.0), m_nMode(0), m_bStartEditable(1),
      m_nCoordinateMode(0), m_units(1)
{
    // The flag makes the sheet take pszIcon as a resource id. Both are set in the constructor
    // because the sheet reads them when it creates the page.
    m_psp.dwFlags |= PSP_USEICONID;
    m_psp.pszIcon = MAKEINTRESOURCEA(IDI_FEM_ARC_PAGE);
}

CFEMInterfaceArcPropertyPropPage::~CFEMInterfaceArcPropertyPropPage() {}

BOOL CFEMInterfaceArcPropertyPropPage::OnInitDialog()
{
    // Must run before the base OnInitDialog, which copies the members into the edits. Rounding
    // residue is shown as a plain zero: 6e-17, a typical cosine of a right angle, becomes 0.0,
    // while 2e-8 is kept.
    for (double* value : {&m_dStartAngle, &m_dEndAngle, &m_dRadius, &m_dCenterX, &m_dStartX, &m_dEndX, &m_dCenterY,
                          &m_dStartY, &m_dEndY})
        if (std::fabs(*value) < 1e-8)
            *value = 0.0;
    CPropertyPage::OnInitDialog();
    // Applies the starting mode, as the click handlers run only when the user picks a radio.
    EnableMode(m_nMode);
    SetLabels(this, m_nCoordinateMode,
              {IDC_ARC_CENTER_X_LABEL, IDC_ARC_CENTER_Y_LABEL, IDC_ARC_START_X_LABEL, IDC_ARC_START_Y_LABEL,
               IDC_ARC_END_X_LABEL, IDC_ARC_END_Y_LABEL},
              {"x0 =", "y0 =", "x1 =", "y1 =", "x2 =", "y2 ="}, {"r0 =", "z0 =", "r1 =", "z1 =", "r2 =", "z2 ="});
    const CString length = m_units.GetLengthUnitsString(-1), angle = m_units.GetAngleUnitsString(-1);
    for (int id : {IDC_ARC_RADIUS_UNIT, IDC_ARC_CENTER_X_UNIT, IDC_ARC_START_X_UNIT, IDC_ARC_END_X_UNIT,
                   IDC_ARC_CENTER_Y_UNIT, IDC_ARC_START_Y_UNIT, IDC_ARC_END_Y_UNIT})
        SetText(this, id, length);
    SetText(this, IDC_ARC_START_ANGLE_UNIT, angle);
    SetText(this, IDC_ARC_END_ANGLE_UNIT, angle);
    return TRUE;
}

void CFEMInterfaceArcPropertyPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // Attaches the control objects first; the transfers below then work on attached controls.
    m_toolkit.Exchange(pDX, {IDC_ARC_START_ANGLE, IDC_ARC_END_ANGLE, IDC_ARC_RADIUS, IDC_ARC_CENTER_X, IDC_ARC_START_X,
                       IDC_ARC_END_X, IDC_ARC_CENTER_Y, IDC_ARC_START_Y, IDC_ARC_END_Y},
                      {IDC_ARC_START_ANGLE_LABEL, IDC_ARC_START_ANGLE_UNIT, IDC_ARC_END_ANGLE_LABEL, IDC_ARC_END_ANGLE_UNIT,
                       IDC_ARC_RADIUS_LABEL, IDC_ARC_RADIUS_UNIT, IDC_ARC_CENTER_X_LABEL, IDC_ARC_CENTER_X_UNIT,
                       IDC_ARC_START_X_LABEL, IDC_ARC_START_X_UNIT, IDC_ARC_END_X_LABEL, IDC_ARC_END_X_UNIT,
                       IDC_ARC_CENTER_Y_LABEL, IDC_ARC_CENTER_Y_UNIT, IDC_ARC_START_Y_LABEL, IDC_ARC_START_Y_UNIT,
                       IDC_ARC_END_Y_LABEL, IDC_ARC_END_Y_UNIT},
                      {IDC_ARC_MODE_POINTS, IDC_ARC_MODE_ANGLES},
                      {IDC_ARC_GROUP1, IDC_ARC_GROUP2, IDC_ARC_GROUP3, IDC_ARC_GROUP4});
    // The index in the radio group is the mode, so the points radio must stay first and the angles
    // radio second.
    DDX_RadioZelt(pDX, IDC_ARC_MODE_POINTS, m_nMode);
    DDX_TextZelt(pDX, IDC_ARC_START_ANGLE, m_dStartAngle);
    DDX_TextZelt(pDX, IDC_ARC_END_ANGLE, m_dEndAngle);
    DDX_TextZelt(pDX, IDC_ARC_RADIUS, m_dRadius);
    DDX_TextZelt(pDX, IDC_ARC_CENTER_X, m_dCenterX);
    DDX_TextZelt(pDX, IDC_ARC_START_X, m_dStartX);
    DDX_TextZelt(pDX, IDC_ARC_END_X, m_dEndX);
    DDX_TextZelt(pDX, IDC_ARC_CENTER_Y, m_dCenterY);
    DDX_TextZelt(pDX, IDC_ARC_START_Y, m_dStartY);
    DDX_TextZelt(pDX, IDC_ARC_END_Y, m_dEndY);
}

BOOL CFEMInterfaceArcPropertyPropPage::OnKillActive()
{
    // Done before the base call, which runs UpdateData(TRUE) and parses the edits; a comma left in
    // place would reach the number parser.
    CommasToPoints(this, {IDC_ARC_START_ANGLE, IDC_ARC_END_ANGLE, IDC_ARC_RADIUS, IDC_ARC_CENTER_X, IDC_ARC_START_X,
                          IDC_ARC_END_X, IDC_ARC_CENTER_Y, IDC_ARC_START_Y, IDC_ARC_END_Y});
    return CPropertyPage::OnKillActive();
}

void CFEMInterfaceArcPropertyPropPage::OnModePoints() { EnableMode(0); }
void CFEMInterfaceArcPropertyPropPage::OnModeAngles() { EnableMode(1); }

void CFEMInterfaceArcPropertyPropPage::EnableMode(int mode)
{
    const BOOL angles = mode == 1 ? TRUE : FALSE;
    // When this is 0 the start stays locked in both modes, as a point and as an angle.
    const BOOL start = m_bStartEditable ? TRUE : FALSE;
    // With mode 1 and m_bStartEditable 0, only the end angle and the radius are enabled by these
    // calls; with mode 0 and the same flag, only the end point. The centre is in none of the
    // lists, so it stays as it was.
    Enable(this, {IDC_ARC_START_X_LABEL, IDC_ARC_START_X, IDC_ARC_START_X_UNIT, IDC_ARC_START_Y_LABEL, IDC_ARC_START_Y,
                  IDC_ARC_START_Y_UNIT},
           !angles && start);
    Enable(this, {IDC_ARC_END_X_LABEL, IDC_ARC_END_X, IDC_ARC_END_X_UNIT, IDC_ARC_END_Y_LABEL, IDC_ARC_END_Y,
                  IDC_ARC_END_Y_UNIT},
           !angles);
    Enable(this, {IDC_ARC_START_ANGLE_LABEL, IDC_ARC_START_ANGLE, IDC_ARC_START_ANGLE_UNIT}, angles && start);
    Enable(this, {IDC_ARC_END_ANGLE_LABEL, IDC_ARC_END_ANGLE, IDC_ARC_END_ANGLE_UNIT, IDC_ARC_RADIUS_LABEL,
                  IDC_ARC_RADIUS, IDC_ARC_RADIUS_UNIT},
           angles);
}
