/*
 * Property page for the limits of a drawing area that also reports whether they were changed.
 * OnInitDialog keeps a copy of the starting limits, OnKillActive reads the edits and checks their
 * order, and OnOK compares the result with the copy. The sheet calls OnKillActive before OnOK, so
 * the comparison works on values already read and checked.
 */
#include "FEMInterfaceAxesLimitPropPage.h"

#include "FEMInterfaceNumberUtils.h"
#include "win/GeometryDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace GeometryDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceAxesLimitPropPage, CPropertyPage)

CFEMInterfaceAxesLimitPropPage::CFEMInterfaceAxesLimitPropPage()
    : CPropertyPage(IDD_FEM_AXES_LIMIT), m_dMaxX(0.0), m_dMaxY(0.0), m_dMinX(0.0), m_dMinY(0.0), m_units(1),
      m_bChanged(0), m_dInitialMaxX(0.0), m_dInitialMaxY(0.0), m_dInitialMinX(0.0), m_dInitialMinY(0.0)
{
}

CFEMInterfaceAxesLimitPropPage::~CFEMInterfaceAxesLimitPropPage() {}

BOOL CFEMInterfaceAxesLimitPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    const CString length = m_units.GetLengthUnitsString(-1);
    for (int id : {IDC_LIMIT_MAX_X_UNIT, IDC_LIMIT_MAX_Y_UNIT, IDC_LIMIT_MIN_X_UNIT, IDC_LIMIT_MIN_Y_UNIT})
        SetText(this, id, length);
    m_dInitialMaxX = m_dMaxX;
    m_dInitialMaxY = m_dMaxY;
    m_dInitialMinX = m_dMinX;
    m_dInitialMinY = m_dMinY;
    return TRUE;
}

void CFEMInterfaceAxesLimitPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    m_toolkit.Exchange(pDX, {IDC_LIMIT_MAX_X, IDC_LIMIT_MAX_Y, IDC_LIMIT_MIN_X, IDC_LIMIT_MIN_Y},
                      {IDC_LIMIT_MAX_X_UNIT, IDC_LIMIT_MAX_Y_UNIT, IDC_LIMIT_MIN_X_UNIT, IDC_LIMIT_MIN_Y_UNIT}, {},
                      {IDC_LIMIT_GROUP1, IDC_LIMIT_GROUP2});
    // Has to precede the transfers, which parse the text.
    CommasToPoints(this, {IDC_LIMIT_MAX_X, IDC_LIMIT_MAX_Y, IDC_LIMIT_MIN_X, IDC_LIMIT_MIN_Y});
    DDX_TextZelt(pDX, IDC_LIMIT_MAX_X, m_dMaxX);
    DDX_TextZelt(pDX, IDC_LIMIT_MAX_Y, m_dMaxY);
    DDX_TextZelt(pDX, IDC_LIMIT_MIN_X, m_dMinX);
    DDX_TextZelt(pDX, IDC_LIMIT_MIN_Y, m_dMinY);
}

// An area whose minimum is not below its maximum is refused: the page stays.
BOOL CFEMInterfaceAxesLimitPropPage::OnKillActive()
{
    // The base call runs UpdateData(TRUE); the check below needs the new values.
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    // Negated "less than" also refuses equal limits, such as 2 and 2, and values that are not a
    // number.
    if (!(m_dMinX < m_dMaxX) || !(m_dMinY < m_dMaxY))
    {
        AfxMessageBox(IDS_AXES_LIMITS_ORDER, MB_OK);
        return FALSE;
    }
    return TRUE;
}

void CFEMInterfaceAxesLimitPropPage::OnOK()
{
    // Compares values, not keystrokes: retyping the same limit leaves m_bChanged alone. The flag
    // is only set here, and it is not cleared afterwards.
    if (!IsEqual(m_dMinX, m_dInitialMinX) || !IsEqual(m_dMaxX, m_dInitialMaxX) || !IsEqual(m_dMinY, m_dInitialMinY) ||
        !IsEqual(m_dMaxY, m_dInitialMaxY))
        m_bChanged = 1;
    CPropertyPage::OnOK();
}
