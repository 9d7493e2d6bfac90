/*
 * Property page for the spacing in both directions, given by the user or automatic, with an option
 * to keep the two equal. OnInitDialog derives the equal flag and remembers the starting values,
 * and OnOK compares against them to set m_bChanged. While the flag is on, each change handler
 * passes its edit's text to the other through CopyText. The radio handlers only enable or disable
 * the fields; the automatic choice itself is read by DoDataExchange.
 */
#include "FEMInterfaceAxesSpacingPropPage.h"

#include "FEMInterfaceNumberUtils.h"
#include "win/GeometryDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace GeometryDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceAxesSpacingPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceAxesSpacingPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_SPACING_GIVEN, OnGiven)
    ON_BN_CLICKED(IDC_SPACING_AUTOMATIC, OnAutomatic)
    ON_BN_CLICKED(IDC_SPACING_EQUAL, OnEqual)
    ON_EN_CHANGE(IDC_SPACING_X, OnChangeX)
    ON_EN_CHANGE(IDC_SPACING_Y, OnChangeY)
END_MESSAGE_MAP()

CFEMInterfaceAxesSpacingPropPage::CFEMInterfaceAxesSpacingPropPage()
    : CPropertyPage(IDD_FEM_AXES_SPACING), m_bAutomatic(0), m_bEqual(1), m_dSpacingX(0.0), m_dSpacingY(0.0),
      m_units(1), m_bChanged(0), m_bInitialAutomatic(0), m_dInitialSpacingX(0.0), m_dInitialSpacingY(0.0)
{
}

CFEMInterfaceAxesSpacingPropPage::~CFEMInterfaceAxesSpacingPropPage() {}

BOOL CFEMInterfaceAxesSpacingPropPage::OnInitDialog()
{
    // Set before the base OnInitDialog, which loads the check box from it. A value the caller put
    // in m_bEqual is overwritten: spacings 0.5 and 0.5 give 1, 0.5 and 1.0 give 0.
    m_bEqual = IsEqual(m_dSpacingX, m_dSpacingY) ? 1 : 0;
    m_bInitialAutomatic = m_bAutomatic;
    m_dInitialSpacingX = m_dSpacingX;
    m_dInitialSpacingY = m_dSpacingY;
    CPropertyPage::OnInitDialog();
    const CString length = m_units.GetLengthUnitsString(-1);
    SetText(this, IDC_SPACING_X_UNIT, length);
    SetText(this, IDC_SPACING_Y_UNIT, length);
    EnableSpacing(m_bAutomatic ? FALSE : TRUE);
    return TRUE;
}

void CFEMInterfaceAxesSpacingPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    m_toolkit.Exchange(pDX, {IDC_SPACING_X, IDC_SPACING_Y},
                      {IDC_SPACING_X_LABEL, IDC_SPACING_X_UNIT, IDC_SPACING_Y_LABEL, IDC_SPACING_Y_UNIT},
                      {IDC_SPACING_GIVEN, IDC_SPACING_AUTOMATIC}, {IDC_SPACING_GROUP}, {IDC_SPACING_EQUAL});
    CommasToPoints(this, {IDC_SPACING_X, IDC_SPACING_Y});
    // The radio index doubles as the flag, 0 for given and 1 for automatic, so the order of the
    // two buttons matters.
    DDX_RadioZelt(pDX, IDC_SPACING_GIVEN, m_bAutomatic);
    DDX_CheckZelt(pDX, IDC_SPACING_EQUAL, m_bEqual);
    DDX_TextZelt(pDX, IDC_SPACING_X, m_dSpacingX);
    DDX_TextZelt(pDX, IDC_SPACING_Y, m_dSpacingY);
}

void CFEMInterfaceAxesSpacingPropPage::EnableSpacing(BOOL enable)
{
    Enable(this, {IDC_SPACING_EQUAL, IDC_SPACING_X_LABEL, IDC_SPACING_X, IDC_SPACING_X_UNIT, IDC_SPACING_Y_LABEL,
                  IDC_SPACING_Y, IDC_SPACING_Y_UNIT},
           enable);
}

void CFEMInterfaceAxesSpacingPropPage::OnGiven() { EnableSpacing(TRUE); }
void CFEMInterfaceAxesSpacingPropPage::OnAutomatic() { EnableSpacing(FALSE); }
void CFEMInterfaceAxesSpacingPropPage::OnEqual()
{
    // Read at once, without waiting for the next data exchange, because CopyText tests the member
    // on the next keystroke.
    m_bEqual = ::IsDlgButtonChecked(GetSafeHwnd(), IDC_SPACING_EQUAL) == BST_CHECKED ? 1 : 0;
}

// Typing into the focused edit copies the text into the other while the spacings are kept equal.
void CFEMInterfaceAxesSpacingPropPage::CopyText(int from, int to)
{
    // The focus test ends the echo: setting the other edit's text raises its own change
    // notification, whose CopyText finds the focus elsewhere and returns. It also ignores changes
    // made while the controls are being filled by code.
    if (!m_bEqual || ::GetFocus() != ::GetDlgItem(GetSafeHwnd(), from))
        return;
    char text[256] = {};
    ::GetDlgItemTextA(GetSafeHwnd(), from, text, sizeof(text));
    SetText(this, to, text);
}

void CFEMInterfaceAxesSpacingPropPage::OnChangeX() { CopyText(IDC_SPACING_X, IDC_SPACING_Y); }
void CFEMInterfaceAxesSpacingPropPage::OnChangeY() { CopyText(IDC_SPACING_Y, IDC_SPACING_X); }

void CFEMInterfaceAxesSpacingPropPage::OnOK()
{
    // The equal box does not count as a change by itself; only the mode and the two numbers do.
    if (m_bAutomatic != m_bInitialAutomatic || !IsEqual(m_dSpacingX, m_dInitialSpacingX) ||
        !IsEqual(m_dSpacingY, m_dInitialSpacingY))
        m_bChanged = 1;
    CPropertyPage::OnOK();
}
