/*
 * Lets the user choose which quantity a line plot shows and along which path, working on the
 * page's own m_LinePlotData. The quantity, display switch and path mode stay in controls and
 * working members until OnOK stores them, while clearing a path or accepting the contour dialog
 * changes m_LinePlotData at once. The path mode decides which pair of buttons is usable, and the
 * update handlers tie the two clearing buttons to there being something to clear. Asking to pick
 * boundaries presses the sheet's OK button and leaves m_nSelectBounds set for the caller.
 */
#include "FEMInterfaceLinePlotPropPage.h"

#include "FEMInterfaceLinePlotContourDlg.h"
#include "PlotPageControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace PlotPageControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceLinePlotPropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceLinePlotPropPage, CZeltPropertyPage)
    ON_BN_CLICKED(IDC_ANALYSIS_LINEPLOT_BOUNDS, OnLineplotContourType)
    ON_BN_CLICKED(IDC_ANALYSIS_LINEPLOT_PATH, OnLineplotContourType)
    ON_BN_CLICKED(IDC_ANALYSIS_LINEPLOT_SELECT, OnLineplotSelectBounds)
    ON_BN_CLICKED(IDC_ANALYSIS_LINEPLOT_UNSELECT, OnLineplotUnselectBounds)
    ON_BN_CLICKED(IDC_ANALYSIS_LINEPLOT_EDIT_PATH, OnLineplotEditContour)
    ON_BN_CLICKED(IDC_ANALYSIS_LINEPLOT_DELETE_PATH, OnLineplotDeleteContour)
    ON_UPDATE_COMMAND_UI(IDC_ANALYSIS_LINEPLOT_UNSELECT, OnUpdateUnselectBounds)
    ON_UPDATE_COMMAND_UI(IDC_ANALYSIS_LINEPLOT_DELETE_PATH, OnUpdateDeleteContour)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

CFEMInterfaceLinePlotPropPage::CFEMInterfaceLinePlotPropPage()
    : CZeltPropertyPage(IDD_ANALYSIS_LINE_PLOT), m_GlobalUnitsData(1), m_nSelectBounds(0), m_nPathMode(0), m_nShow(0)
{
    SetPageIcon(this, IDI_ANALYSIS_LINE_PLOT);
    // The numbers match m_nPathMode: 0 for boundaries, 1 for the user's path.
    m_radioBounds.SetRadioNumber(0);
    m_radioPath.SetRadioNumber(1);
}

CFEMInterfaceLinePlotPropPage::~CFEMInterfaceLinePlotPropPage() {}

void CFEMInterfaceLinePlotPropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_LINEPLOT_QUANTITY, m_comboQuantity);
    DDX_Control(pDX, IDC_ANALYSIS_LINEPLOT_SHOW, m_checkShow);
    DDX_Control(pDX, IDC_ANALYSIS_LINEPLOT_BOUNDS, m_radioBounds);
    DDX_Control(pDX, IDC_ANALYSIS_LINEPLOT_PATH, m_radioPath);
    DDX_Control(pDX, IDC_ANALYSIS_LINEPLOT_SELECT, m_btnSelect);
    DDX_Control(pDX, IDC_ANALYSIS_LINEPLOT_UNSELECT, m_btnUnselect);
    DDX_Control(pDX, IDC_ANALYSIS_LINEPLOT_EDIT_PATH, m_btnEditPath);
    DDX_Control(pDX, IDC_ANALYSIS_LINEPLOT_DELETE_PATH, m_btnDeletePath);
    DDX_Control(pDX, IDC_ANALYSIS_LINEPLOT_GROUP1, m_group1);
    DDX_Control(pDX, IDC_ANALYSIS_LINEPLOT_GROUP2, m_group2);
    DDX_Control(pDX, IDC_ANALYSIS_LINEPLOT_LABEL, m_label);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_LINEPLOT_SHOW, m_nShow);
    DDX_RadioZelt(pDX, IDC_ANALYSIS_LINEPLOT_BOUNDS, m_nPathMode);
}

BOOL CFEMInterfaceLinePlotPropPage::OnInitDialog()
{
    // The working members are loaded before the base call because MFC's OnInitDialog fills the
    // controls from them.
    m_nShow = m_LinePlotData.m_nShow;
    m_nPathMode = m_LinePlotData.m_nPathMode;
    CZeltPropertyPage::OnInitDialog();
    // The list must be filled before a row can be selected. The row index is itself the stored
    // quantity, so the order FillQuantities gives for this task type must stay in step with
    // m_nQuantity.
    FillQuantities(m_comboQuantity, m_LinePlotData.m_nTaskType, TRUE);
    SelectClamped(m_comboQuantity, m_LinePlotData.m_nQuantity);
    m_comboQuantity.SetVisibleLines(13);
    ShowProperty();
    UpdateData(FALSE);
    return TRUE;
}

void CFEMInterfaceLinePlotPropPage::ShowProperty()
{
    // Exactly one pair of buttons is enabled: mode 0 gives bounds TRUE and enables select and
    // unselect, mode 1 enables edit and delete.
    const BOOL bounds = m_nPathMode == 0 ? TRUE : FALSE;
    Enable(this, {IDC_ANALYSIS_LINEPLOT_SELECT, IDC_ANALYSIS_LINEPLOT_UNSELECT}, bounds);
    Enable(this, {IDC_ANALYSIS_LINEPLOT_EDIT_PATH, IDC_ANALYSIS_LINEPLOT_DELETE_PATH}, !bounds);
}

void CFEMInterfaceLinePlotPropPage::OnLineplotContourType()
{
    // ShowProperty reads m_nPathMode and not the radio buttons, so the new choice has to be
    // fetched first.
    UpdateData(TRUE);
    ShowProperty();
}

void CFEMInterfaceLinePlotPropPage::OnLineplotSelectBounds()
{
    // Set before the message goes out, because SendMessage returns only after the sheet has
    // handled its OK button.
    m_nSelectBounds = 1;
    ::SendMessageA(::GetParent(m_hWnd), PSM_PRESSBUTTON, PSBTN_OK, 0);
}

void CFEMInterfaceLinePlotPropPage::OnLineplotUnselectBounds()
{
    m_LinePlotData.m_BoundNumbers.clear();
}

void CFEMInterfaceLinePlotPropPage::OnLineplotEditContour()
{
    CFEMInterfaceLinePlotContourDlg dlg(this);
    // The dialog works on the page's own segments, so the pointer must be set before DoModal; no
    // result check is needed here.
    dlg.m_pSegments = &m_LinePlotData.m_Segments;
    dlg.m_GlobalUnitsData = m_GlobalUnitsData;
    dlg.DoModal();
}

void CFEMInterfaceLinePlotPropPage::OnLineplotDeleteContour()
{
    m_LinePlotData.m_Segments.clear();
}

void CFEMInterfaceLinePlotPropPage::OnUpdateUnselectBounds(CCmdUI* pCmdUI)
{
    // An empty boundary list disables the button even in boundary mode.
    pCmdUI->Enable(m_nPathMode == 0 && !m_LinePlotData.m_BoundNumbers.empty());
}

void CFEMInterfaceLinePlotPropPage::OnUpdateDeleteContour(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nPathMode == 1 && !m_LinePlotData.m_Segments.empty());
}

LRESULT CFEMInterfaceLinePlotPropPage::OnKickIdle(WPARAM wParam, LPARAM lParam)
{
    return CZeltPropertyPage::OnKickIdle(wParam, lParam);
}

void CFEMInterfaceLinePlotPropPage::OnOK()
{
    UpdateData(TRUE);
    m_LinePlotData.m_nShow = m_nShow;
    const int selection = m_comboQuantity.GetCurSel();
    // GetCurSel gives -1 when no row is selected; a stored quantity of 4 then stays 4.
    if (selection >= 0)
        m_LinePlotData.m_nQuantity = selection;
    // A negative mode, MFC's value for a radio group with no button checked, leaves the stored
    // mode alone.
    if (m_nPathMode >= 0)
        m_LinePlotData.m_nPathMode = m_nPathMode;
    CZeltPropertyPage::OnOK();
}
