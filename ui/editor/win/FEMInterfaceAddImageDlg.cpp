#include "FEMInterfaceAddImageDlg.h"

#include "GeometryDialogControls.h"

#include "../../../resources/PellwickResource.h"

using namespace GeometryDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceAddImageDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceAddImageDlg, CDialog)
    ON_EN_CHANGE(IDC_IMAGE_DELTA, OnDeltaChange)
END_MESSAGE_MAP()

CFEMInterfaceAddImageDlg::CFEMInterfaceAddImageDlg(CWnd* parent)
    : CDialog(IDD_FEM_ADD_IMAGE, parent), m_dDelta(0.0), m_bOtherSide(0), m_units(1), m_nImageMode(0)
{
}

CFEMInterfaceAddImageDlg::~CFEMInterfaceAddImageDlg() {}

BOOL CFEMInterfaceAddImageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetText(this, IDC_IMAGE_DELTA_UNIT, m_units.GetLengthUnitsString(-1));
    Show(this, {IDC_IMAGE_OTHER_SIDE}, m_nImageMode == 1);
    OnDeltaChange();
    return TRUE;
}

void CFEMInterfaceAddImageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    CommasToPoints(this, {IDC_IMAGE_DELTA});
    DDX_Text(pDX, IDC_IMAGE_DELTA, m_dDelta);
    DDX_Check(pDX, IDC_IMAGE_OTHER_SIDE, m_bOtherSide);
}

// A negative distance has no other side.
void CFEMInterfaceAddImageDlg::OnDeltaChange()
{
    char text[64] = {};
    ::GetDlgItemTextA(GetSafeHwnd(), IDC_IMAGE_DELTA, text, sizeof(text));
    const BOOL negative = text[0] == '-';
    if (negative)
        ::CheckDlgButton(GetSafeHwnd(), IDC_IMAGE_OTHER_SIDE, BST_UNCHECKED);
    Enable(this, {IDC_IMAGE_OTHER_SIDE}, !negative);
}

void CFEMInterfaceAddImageDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_dDelta == 0.0)
    {
        AfxMessageBox(62098u, MB_OK);
        return;
    }
    EndDialog(IDOK);
}
