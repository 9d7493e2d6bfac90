/*
 * Edits one stressed-volume entry: a trim switch and four bounds. The base dialog sets the order:
 * LoadValues fills the members, DoDataExchange shows them, InitControls finishes the controls, and
 * on OK StoreValues runs after a successful transfer back. The switch enables or disables the
 * bound edits and their labels together.
 */
#include "FEMInterfaceStressedVolumeDlg.h"

#include "ZeltDDX.h"

#include "PellwickResource.h"

namespace
{
// Index i here is index i in m_Edits; the count must match the loop in DoDataExchange.
const int kEdits[] = {IDC_COMPUTE_VOLUME_LEFT, IDC_COMPUTE_VOLUME_RIGHT, IDC_COMPUTE_VOLUME_BOTTOM,
                      IDC_COMPUTE_VOLUME_TOP};
// Captions come first, at 0 to 3, and unit texts follow, at 4 to 7; InitControls relies on this
// split.
const int kLabels[] = {IDC_COMPUTE_VOLUME_LEFT_LABEL,   IDC_COMPUTE_VOLUME_RIGHT_LABEL,
                       IDC_COMPUTE_VOLUME_BOTTOM_LABEL, IDC_COMPUTE_VOLUME_TOP_LABEL,
                       IDC_COMPUTE_VOLUME_LEFT_UNIT,    IDC_COMPUTE_VOLUME_RIGHT_UNIT,
                       IDC_COMPUTE_VOLUME_BOTTOM_UNIT,  IDC_COMPUTE_VOLUME_TOP_UNIT};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceStressedVolumeDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceStressedVolumeDlg, CDialog)
    ON_BN_CLICKED(IDC_COMPUTE_VOLUME_TRIM, OnTrim)
END_MESSAGE_MAP()

CFEMInterfaceStressedVolumeDlg::CFEMInterfaceStressedVolumeDlg(CWnd* pParent)
    : CFEMInterfaceVolumeEntryDlg(IDD_COMPUTE_VOLUME_ENTRY, pParent), m_bTrim(0), m_dLeft(0.0), m_dRight(0.0),
      m_dBottom(0.0), m_dTop(0.0)
{
}

CFEMInterfaceStressedVolumeDlg::~CFEMInterfaceStressedVolumeDlg() {}

void CFEMInterfaceStressedVolumeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_TRIM, m_TrimCheck);
    for (int i = 0; i < 4; ++i)
        DDX_Control(pDX, kEdits[i], m_Edits[i]);
    for (int i = 0; i < 8; ++i)
        DDX_Control(pDX, kLabels[i], m_Labels[i]);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_ENTRY_FRAME, m_Frame);
    DDX_CheckZelt(pDX, IDC_COMPUTE_VOLUME_TRIM, m_bTrim);
    DDX_TextZelt(pDX, IDC_COMPUTE_VOLUME_LEFT, m_dLeft);
    DDX_TextZelt(pDX, IDC_COMPUTE_VOLUME_RIGHT, m_dRight);
    DDX_TextZelt(pDX, IDC_COMPUTE_VOLUME_BOTTOM, m_dBottom);
    DDX_TextZelt(pDX, IDC_COMPUTE_VOLUME_TOP, m_dTop);
}

void CFEMInterfaceStressedVolumeDlg::LoadValues()
{
    m_bTrim = m_Data.IsEnabledTrim();
    m_dLeft = m_Data.GetLeftBound();
    m_dRight = m_Data.GetRightBound();
    m_dBottom = m_Data.GetBottomBound();
    m_dTop = m_Data.GetTopBound();
}

void CFEMInterfaceStressedVolumeDlg::InitControls()
{
    for (int i = 4; i < 8; ++i)
        m_Labels[i].SetWindowText(m_strUnits);
    // Needs m_bTrim from LoadValues and the controls attached by the base dialog's initialisation.
    EnableBounds();
}

void CFEMInterfaceStressedVolumeDlg::OnTrim()
{
    // Reads the check box directly instead of calling UpdateData, so half-typed bounds are not
    // parsed when the switch is toggled.
    m_bTrim = m_TrimCheck.GetCheck() == BST_CHECKED ? 1 : 0;
    EnableBounds();
}

void CFEMInterfaceStressedVolumeDlg::EnableBounds()
{
    for (CZeltEdit& edit : m_Edits)
        edit.EnableWindow(m_bTrim != 0);
    for (CZeltStatic& label : m_Labels)
        label.EnableWindow(m_bTrim != 0);
}

void CFEMInterfaceStressedVolumeDlg::StoreValues()
{
    // The bounds are stored even with trimming off, so switching it off does not drop their
    // numbers here.
    m_Data.EnableTrim(m_bTrim);
    m_Data.SetLeftBound(m_dLeft);
    m_Data.SetRightBound(m_dRight);
    m_Data.SetBottomBound(m_dBottom);
    m_Data.SetTopBound(m_dTop);
}
