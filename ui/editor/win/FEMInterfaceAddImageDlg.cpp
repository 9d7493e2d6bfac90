/*
 * Modal dialog for a distance and a side flag held in public members. DoDataExchange moves them to
 * and from the controls, and OnOK closes the dialog once the distance parses and is not zero.
 * UpdateSide, run at start and on idle, keeps the side box in step with the sign being typed.
 */
#include "FEMInterfaceAddImageDlg.h"

#include "win/GeometryDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"
#include "pellwick/EditorStringsResource.h"

using namespace GeometryDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceAddImageDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceAddImageDlg, CDialog)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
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
    m_group.SetXPGroupStyle(CZeltGroupBox::ZGBS_RECT);
    UpdateSide();
    return TRUE;
}

void CFEMInterfaceAddImageDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMAGE_DELTA, m_editDelta);
    DDX_Control(pDX, IDC_IMAGE_DELTA_UNIT, m_unitDelta);
    DDX_Control(pDX, IDC_IMAGE_OTHER_SIDE, m_checkOtherSide);
    DDX_Control(pDX, IDC_IMAGE_GROUP, m_group);
    // Must come before DDX_Text, so that a typed "0,5" is read as 0.5.
    CommasToPoints(this, {IDC_IMAGE_DELTA});
    DDX_Text(pDX, IDC_IMAGE_DELTA, m_dDelta);
    DDX_CheckZelt(pDX, IDC_IMAGE_OTHER_SIDE, m_bOtherSide);
}

LRESULT CFEMInterfaceAddImageDlg::OnKickIdle(WPARAM, LPARAM)
{
    UpdateSide();
    return 0;
}

void CFEMInterfaceAddImageDlg::UpdateSide()
{
    char text[64] = {};
    ::GetDlgItemTextA(GetSafeHwnd(), IDC_IMAGE_DELTA, text, sizeof(text));
    // Only the first character is tested, so a lone "-" counts as negative before any number can
    // be parsed.
    const BOOL negative = text[0] == '-';
    // Cleared before disabling, so a negative distance returns with m_bOtherSide 0.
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
        AfxMessageBox(IDS_EDITORSTRINGS_ZERO_DELTA, MB_OK);
        return;
    }
    // The values are already fetched; CDialog::OnOK would run UpdateData again.
    EndDialog(IDOK);
}
