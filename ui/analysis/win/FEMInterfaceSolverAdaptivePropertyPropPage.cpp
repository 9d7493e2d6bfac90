/*
 * Edits the settings of adaptive refinement on a property page. OnInitDialog copies the limits
 * from m_SolverAdaptiveData into working members, DoDataExchange moves those to and from the
 * edits, OnKillActive tests them, and OnOK copies them back. The on/off flag takes another path:
 * it has no exchange entry, is read straight from the check box, and reaches m_SolverAdaptiveData
 * at each click, where EnableAdaptive looks it up.
 */
#include "FEMInterfaceSolverAdaptivePropertyPropPage.h"

#include "FEMInterfaceSettingLimits.h"
#include "PlotPageControls.h"
#include "win/GeometryDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace PlotPageControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceSolverAdaptivePropertyPropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceSolverAdaptivePropertyPropPage, CZeltPropertyPage)
    ON_BN_CLICKED(IDC_ANALYSIS_ADAPTIVE_ON, OnAdaptive)
END_MESSAGE_MAP()

CFEMInterfaceSolverAdaptivePropertyPropPage::CFEMInterfaceSolverAdaptivePropertyPropPage()
    : CZeltPropertyPage(IDD_ANALYSIS_SOLVER_ADAPTIVE), m_nMaxElements(20000), m_nMaxIterations(20),
      m_fMaxError(10.0f), m_nHidden(0)
{
    SetPageIcon(this, IDI_ANALYSIS_SOLVER_ADAPTIVE);
}

CFEMInterfaceSolverAdaptivePropertyPropPage::~CFEMInterfaceSolverAdaptivePropertyPropPage() {}

void CFEMInterfaceSolverAdaptivePropertyPropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_ADAPTIVE_ON, m_checkAdaptive);
    DDX_Control(pDX, IDC_ANALYSIS_ADAPTIVE_ELEMENTS, m_editElements);
    DDX_Control(pDX, IDC_ANALYSIS_ADAPTIVE_ERROR, m_editError);
    DDX_Control(pDX, IDC_ANALYSIS_ADAPTIVE_PASSES, m_editPasses);
    DDX_Control(pDX, IDC_ANALYSIS_ADAPTIVE_GROUP, m_group);
    DDX_Control(pDX, IDC_ANALYSIS_ADAPTIVE_LABEL1, m_label1);
    DDX_Control(pDX, IDC_ANALYSIS_ADAPTIVE_LABEL2, m_label2);
    DDX_Control(pDX, IDC_ANALYSIS_ADAPTIVE_LABEL3, m_label3);
    DDX_Text(pDX, IDC_ANALYSIS_ADAPTIVE_ELEMENTS, m_nMaxElements);
    DDX_TextZelt(pDX, IDC_ANALYSIS_ADAPTIVE_ERROR, m_fMaxError);
    DDX_Text(pDX, IDC_ANALYSIS_ADAPTIVE_PASSES, m_nMaxIterations);
    DDX_CheckZelt(pDX, IDC_ANALYSIS_ADAPTIVE_HIDDEN, m_nHidden);
}

BOOL CFEMInterfaceSolverAdaptivePropertyPropPage::OnInitDialog()
{
    // The working members must be filled before the base call, because its exchange writes them to
    // the edits. Otherwise the page would open with the constructor's 20000, 20 and 10.
    m_nMaxElements = m_SolverAdaptiveData.m_nMaxElements;
    m_nMaxIterations = m_SolverAdaptiveData.m_nMaxIterations;
    m_fMaxError = (float)m_SolverAdaptiveData.m_dMaxErrorPercent;
    CZeltPropertyPage::OnInitDialog();
    // Needs the base call first: only its exchange attaches m_checkAdaptive to the control.
    m_checkAdaptive.SetCheck(m_SolverAdaptiveData.m_nAdaptiveSolver ? BST_CHECKED : BST_UNCHECKED);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_ANALYSIS_ADAPTIVE_HIDDEN), SW_HIDE);
    EnableAdaptive();
    return TRUE;
}

void CFEMInterfaceSolverAdaptivePropertyPropPage::EnableAdaptive()
{
    // The check box itself is not in the list, so refinement can be switched on again after it was
    // switched off.
    Enable(this,
           {IDC_ANALYSIS_ADAPTIVE_ELEMENTS, IDC_ANALYSIS_ADAPTIVE_LABEL1, IDC_ANALYSIS_ADAPTIVE_ERROR,
            IDC_ANALYSIS_ADAPTIVE_LABEL2, IDC_ANALYSIS_ADAPTIVE_PASSES, IDC_ANALYSIS_ADAPTIVE_LABEL3,
            IDC_ANALYSIS_ADAPTIVE_HIDDEN},
           m_SolverAdaptiveData.m_nAdaptiveSolver == 1 ? TRUE : FALSE);
}

void CFEMInterfaceSolverAdaptivePropertyPropPage::OnAdaptive()
{
    // Stored before EnableAdaptive runs, since that reads the flag from the data and not from the
    // check box.
    m_SolverAdaptiveData.m_nAdaptiveSolver = m_checkAdaptive.GetCheck() == BST_CHECKED ? 1 : 0;
    EnableAdaptive();
}

// Values the project could not hold keep the page, in the order of the edits.
BOOL CFEMInterfaceSolverAdaptivePropertyPropPage::OnKillActive()
{
    // The base call exchanges the controls into the members, so the tests below see what was just
    // typed. If the exchange fails, for example on text that is no number, the page stays active
    // and no range is tested.
    if (!CZeltPropertyPage::OnKillActive())
        return FALSE;
    typedef CFEMInterfaceSettingLimits Limits;
    // The limits are tested even with refinement switched off, so greyed edits must hold valid
    // values too. The first value out of range ends the checks: with a bad element count and a bad
    // pass count, only the element count is reported.
    if (!Limits::IsElementCount(m_nMaxElements))
        return GeometryDialogControls::RefuseEdit(this, IDS_ANALYSIS_ADAPTIVE_ELEMENTS_RANGE,
                                                  IDC_ANALYSIS_ADAPTIVE_ELEMENTS);
    if (!Limits::IsErrorPercent((double)m_fMaxError))
        return GeometryDialogControls::RefuseEdit(this, IDS_ANALYSIS_ADAPTIVE_ERROR_RANGE, IDC_ANALYSIS_ADAPTIVE_ERROR);
    if (!Limits::IsPassCount(m_nMaxIterations))
        return GeometryDialogControls::RefuseEdit(this, IDS_ANALYSIS_ADAPTIVE_PASSES_RANGE,
                                                  IDC_ANALYSIS_ADAPTIVE_PASSES);
    return TRUE;
}

// The values are those of the last exchange, made when the page was left or validated.
void CFEMInterfaceSolverAdaptivePropertyPropPage::OnOK()
{
    m_SolverAdaptiveData.m_nAdaptiveSolver = m_checkAdaptive.GetCheck() == BST_CHECKED ? 1 : 0;
    m_SolverAdaptiveData.m_nMaxElements = m_nMaxElements;
    m_SolverAdaptiveData.m_nMaxIterations = m_nMaxIterations;
    m_SolverAdaptiveData.m_dMaxErrorPercent = (double)m_fMaxError;
    CZeltPropertyPage::OnOK();
}
