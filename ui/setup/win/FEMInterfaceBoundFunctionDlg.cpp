/*
 * Lets the user describe a boundary value as a linear run between two values or as a polynomial in
 * x and y, with public members that serve as both input and result. The caller sets the type,
 * values and units before DoModal; OnInitDialog then picks the unit text and enables the fields of
 * the current type. A radio click only switches which fields are enabled, and the entered values
 * reach the members when DoDataExchange runs on OK.
 */
#include "FEMInterfaceBoundFunctionDlg.h"

#include "SetupDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace SetupDialogControls;

IMPLEMENT_DYNCREATE(CFEMInterfaceBoundFunctionDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceBoundFunctionDlg, CDialog)
    ON_BN_CLICKED(IDC_SETUP_FUNCTION_LINEAR, OnBoundFunctionType)
    ON_BN_CLICKED(IDC_SETUP_FUNCTION_POLYNOMIAL, OnBoundFunctionType2)
    ON_BN_CLICKED(IDC_SETUP_FUNCTION_FORMULA, OnBoundFunctionType3)
END_MESSAGE_MAP()

namespace
{
// Entry i of each table is attached to element i of the matching member array, so table, array and
// loop bound in DoDataExchange have to change together.
const int kEdits[6] = {IDC_SETUP_FUNCTION_C0,  IDC_SETUP_FUNCTION_CX,    IDC_SETUP_FUNCTION_CY,
                       IDC_SETUP_FUNCTION_END, IDC_SETUP_FUNCTION_START, IDC_SETUP_FUNCTION_EXPRESSION};
const int kRadios[3] = {IDC_SETUP_FUNCTION_LINEAR, IDC_SETUP_FUNCTION_POLYNOMIAL, IDC_SETUP_FUNCTION_FORMULA};
const int kGroups[5] = {IDC_SETUP_FUNCTION_GROUP, IDC_SETUP_FUNCTION_START_GROUP, IDC_SETUP_FUNCTION_END_GROUP,
                        IDC_SETUP_FUNCTION_POLY_GROUP, IDC_SETUP_FUNCTION_EXPRESSION_GROUP};
const int kStatics[7] = {IDC_SETUP_FUNCTION_START_UNIT, IDC_SETUP_FUNCTION_END_UNIT,   IDC_SETUP_FUNCTION_POLY_UNIT,
                         IDC_SETUP_FUNCTION_EXPRESSION_UNIT, IDC_SETUP_FUNCTION_C0_LABEL, IDC_SETUP_FUNCTION_CX_LABEL,
                         IDC_SETUP_FUNCTION_CY_LABEL};
} // namespace

CFEMInterfaceBoundFunctionDlg::CFEMInterfaceBoundFunctionDlg(CWnd* pParent)
    : CDialog(IDD_SETUP_BOUND_FUNCTION, pParent), m_fC0(0.0f), m_fCX(0.0f), m_fCY(0.0f), m_fEndValue(0.0f),
      m_fStartValue(0.0f), m_nFunctionType(0), m_bDensity(0)
{
}

CFEMInterfaceBoundFunctionDlg::~CFEMInterfaceBoundFunctionDlg() {}

INT_PTR CFEMInterfaceBoundFunctionDlg::DoModal() { return CDialog::DoModal(); }

void CFEMInterfaceBoundFunctionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i)
        DDX_Control(pDX, kEdits[i], m_Edits[i]);
    for (int i = 0; i < 3; ++i)
        DDX_Control(pDX, kRadios[i], m_Radios[i]);
    for (int i = 0; i < 5; ++i)
        DDX_Control(pDX, kGroups[i], m_Groups[i]);
    for (int i = 0; i < 7; ++i)
        DDX_Control(pDX, kStatics[i], m_Statics[i]);
    // Every field is transferred whatever the type, so the numbers of a disabled group survive a
    // switch to the other type and back.
    DDX_TextZelt(pDX, IDC_SETUP_FUNCTION_C0, m_fC0);
    DDX_TextZelt(pDX, IDC_SETUP_FUNCTION_CX, m_fCX);
    DDX_TextZelt(pDX, IDC_SETUP_FUNCTION_CY, m_fCY);
    DDX_TextZelt(pDX, IDC_SETUP_FUNCTION_END, m_fEndValue);
    DDX_TextZelt(pDX, IDC_SETUP_FUNCTION_START, m_fStartValue);
    DDX_Text(pDX, IDC_SETUP_FUNCTION_EXPRESSION, m_strExpression);
    DDX_RadioZelt(pDX, IDC_SETUP_FUNCTION_LINEAR, m_nFunctionType);
}

BOOL CFEMInterfaceBoundFunctionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // One text serves all four unit labels and is chosen only here, so m_bDensity and both unit
    // strings must be set before the dialog opens.
    const CString& unit = m_bDensity ? m_strDensityUnit : m_strPotentialUnit;
    for (int id : {IDC_SETUP_FUNCTION_START_UNIT, IDC_SETUP_FUNCTION_END_UNIT, IDC_SETUP_FUNCTION_POLY_UNIT,
                   IDC_SETUP_FUNCTION_EXPRESSION_UNIT})
        SetText(this, id, unit);
    EnableType(m_nFunctionType);
    for (int i = 0; i < 5; ++i)
        m_Groups[i].SetXPGroupStyle(CZeltGroupBox::ZGBS_RECT);
    for (int i = 0; i < 3; ++i)
        m_Radios[i].SetRadioNumber(i);
    // The base call already transferred the values once, before the radios had their numbers; this
    // repeats the transfer with the numbers set.
    UpdateData(FALSE);
    return TRUE;
}

// Type 0 enables the start and end fields and type 1 the polynomial fields; type 2 leaves both
// groups disabled.
void CFEMInterfaceBoundFunctionDlg::EnableType(int nType)
{
    Enable(this,
           {IDC_SETUP_FUNCTION_START_GROUP, IDC_SETUP_FUNCTION_START, IDC_SETUP_FUNCTION_START_UNIT,
            IDC_SETUP_FUNCTION_END_GROUP, IDC_SETUP_FUNCTION_END, IDC_SETUP_FUNCTION_END_UNIT},
           nType == 0);
    Enable(this,
           {IDC_SETUP_FUNCTION_POLY_GROUP, IDC_SETUP_FUNCTION_C0_LABEL, IDC_SETUP_FUNCTION_C0,
            IDC_SETUP_FUNCTION_CX_LABEL, IDC_SETUP_FUNCTION_CX, IDC_SETUP_FUNCTION_CY_LABEL, IDC_SETUP_FUNCTION_CY,
            IDC_SETUP_FUNCTION_POLY_UNIT},
           nType == 1);
    // Expressions are not offered.
    Enable(this,
           {IDC_SETUP_FUNCTION_FORMULA, IDC_SETUP_FUNCTION_EXPRESSION_GROUP, IDC_SETUP_FUNCTION_EXPRESSION,
            IDC_SETUP_FUNCTION_EXPRESSION_UNIT},
           FALSE);
}

// The handlers pass a fixed type instead of reading m_nFunctionType, which still holds the old
// choice until the next UpdateData(TRUE).
void CFEMInterfaceBoundFunctionDlg::OnBoundFunctionType() { EnableType(0); }
void CFEMInterfaceBoundFunctionDlg::OnBoundFunctionType2() { EnableType(1); }
void CFEMInterfaceBoundFunctionDlg::OnBoundFunctionType3() { EnableType(2); }
