/*
 * Moves one wedge entry between m_Data and the dialog's controls. LoadValues copies the entry into
 * the members, DoDataExchange carries the members to and from the controls, and StoreValues writes
 * them back to the entry. A click on either switch runs a full exchange first and then greys or
 * enables the offsets that belong to it. The controls work on the members alone, so m_Data keeps
 * its old values until StoreValues runs.
 */
#include "FEMInterfaceWedgeDlg.h"

#include "ZeltDDX.h"

#include "PellwickResource.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceWedgeDlg, CDialog)

BEGIN_MESSAGE_MAP(CFEMInterfaceWedgeDlg, CDialog)
    ON_BN_CLICKED(IDC_COMPUTE_WEDGE_INNER, OnInnerWedge)
    ON_BN_CLICKED(IDC_COMPUTE_WEDGE_OUTER, OnOuterWedge)
END_MESSAGE_MAP()

CFEMInterfaceWedgeDlg::CFEMInterfaceWedgeDlg(CWnd* pParent)
    : CFEMInterfaceVolumeEntryDlg(IDD_COMPUTE_WEDGE_ENTRY, pParent), m_bInner(1), m_bOuter(1), m_dInnerOffset(0.0),
      m_dOuterOffset(0.0)
{
}

// The control members release themselves, so nothing is left to do here.
CFEMInterfaceWedgeDlg::~CFEMInterfaceWedgeDlg() {}

void CFEMInterfaceWedgeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Binding the controls comes before the value transfers, and InitControls and EnableOffsets
    // act on these bound windows.
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_INNER, m_InnerCheck);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_OUTER, m_OuterCheck);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_INNER_OFFSET, m_InnerEdit);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_OUTER_OFFSET, m_OuterEdit);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_INNER_LABEL, m_InnerLabel);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_INNER_UNIT, m_InnerUnit);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_OUTER_LABEL, m_OuterLabel);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_OUTER_UNIT, m_OuterUnit);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_ENTRY_FRAME1, m_Frames[0]);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_ENTRY_FRAME2, m_Frames[1]);
    // Each switch is read before its offset, so a rejected inner offset can leave m_bInner already
    // updated while the outer pair still holds its earlier values.
    DDX_CheckZelt(pDX, IDC_COMPUTE_WEDGE_INNER, m_bInner);
    DDX_TextZelt(pDX, IDC_COMPUTE_WEDGE_INNER_OFFSET, m_dInnerOffset);
    DDX_CheckZelt(pDX, IDC_COMPUTE_WEDGE_OUTER, m_bOuter);
    DDX_TextZelt(pDX, IDC_COMPUTE_WEDGE_OUTER_OFFSET, m_dOuterOffset);
}

void CFEMInterfaceWedgeDlg::LoadValues()
{
    m_bInner = m_Data.IsEnabledInnerWedge();
    m_bOuter = m_Data.IsEnabledOuterWedge();
    m_dInnerOffset = m_Data.GetInnerOffset();
    m_dOuterOffset = m_Data.GetOuterOffset();
}

// Needs the controls bound by DoDataExchange and the switches loaded, since EnableOffsets reads
// both.
void CFEMInterfaceWedgeDlg::InitControls()
{
    m_InnerUnit.SetWindowText(m_strUnits);
    m_OuterUnit.SetWindowText(m_strUnits);
    EnableOffsets();
}

// A click exchanges every control, so an offset that is not a number is reported here too.
void CFEMInterfaceWedgeDlg::OnInnerWedge()
{
    // When the exchange fails the enabled states stay as they were.
    if (UpdateData(TRUE))
        EnableOffsets();
}

void CFEMInterfaceWedgeDlg::OnOuterWedge()
{
    if (UpdateData(TRUE))
        EnableOffsets();
}

// Reads the members and not the check boxes, so an exchange has to come first. With m_bInner 1 and
// m_bOuter 0, the inner edit, label and unit are enabled and the outer three are greyed.
void CFEMInterfaceWedgeDlg::EnableOffsets()
{
    for (CWnd* control : {static_cast<CWnd*>(&m_InnerEdit), static_cast<CWnd*>(&m_InnerLabel),
                          static_cast<CWnd*>(&m_InnerUnit)})
        control->EnableWindow(m_bInner != 0);
    for (CWnd* control : {static_cast<CWnd*>(&m_OuterEdit), static_cast<CWnd*>(&m_OuterLabel),
                          static_cast<CWnd*>(&m_OuterUnit)})
        control->EnableWindow(m_bOuter != 0);
}

void CFEMInterfaceWedgeDlg::StoreValues()
{
    // An offset is stored even when its wedge is switched off, so it is kept for a later switch
    // on.
    m_Data.EnableInnerWedge(m_bInner);
    m_Data.EnableOuterWedge(m_bOuter);
    m_Data.SetInnerOffset(m_dInnerOffset);
    m_Data.SetOuterOffset(m_dOuterOffset);
}
