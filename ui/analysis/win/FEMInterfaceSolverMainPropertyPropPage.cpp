/*
 * Edits the linear solver's method, iteration limit and precision on a property page. OnInitDialog
 * copies m_SolverMainData into working members before the controls are filled, OnKillActive tests
 * the precision, and OnOK exchanges once more and copies all three values back. The direct method
 * and the iteration limit are shown but cannot be changed by the user.
 */
#include "FEMInterfaceSolverMainPropertyPropPage.h"

#include "FEMInterfaceSettingLimits.h"
#include "PlotPageControls.h"
#include "win/GeometryDialogControls.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

using namespace PlotPageControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceSolverMainPropertyPropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceSolverMainPropertyPropPage, CZeltPropertyPage)
END_MESSAGE_MAP()

CFEMInterfaceSolverMainPropertyPropPage::CFEMInterfaceSolverMainPropertyPropPage()
    : CZeltPropertyPage(IDD_ANALYSIS_SOLVER_MAIN), m_nMethod(1), m_nMaxIterations(10000), m_dPrecision(1e-8)
{
    SetPageIcon(this, IDI_ANALYSIS_SOLVER_MAIN);
    // The numbers are the values m_nMethod takes, and thus those of m_nIterativeSolver: data
    // holding 1 selects the iterative button.
    m_radioDirect.SetRadioNumber(0);
    m_radioIterative.SetRadioNumber(1);
}

CFEMInterfaceSolverMainPropertyPropPage::~CFEMInterfaceSolverMainPropertyPropPage() {}

void CFEMInterfaceSolverMainPropertyPropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ANALYSIS_SOLVER_DIRECT, m_radioDirect);
    DDX_Control(pDX, IDC_ANALYSIS_SOLVER_ITERATIVE, m_radioIterative);
    DDX_Control(pDX, IDC_ANALYSIS_SOLVER_ITERATIONS, m_editIterations);
    DDX_Control(pDX, IDC_ANALYSIS_SOLVER_PRECISION, m_editPrecision);
    DDX_Control(pDX, IDC_ANALYSIS_SOLVER_GROUP, m_group);
    DDX_Control(pDX, IDC_ANALYSIS_SOLVER_LABEL1, m_label1);
    DDX_Control(pDX, IDC_ANALYSIS_SOLVER_LABEL2, m_label2);
    DDX_RadioZelt(pDX, IDC_ANALYSIS_SOLVER_DIRECT, m_nMethod);
    DDX_Text(pDX, IDC_ANALYSIS_SOLVER_ITERATIONS, m_nMaxIterations);
    DDX_TextZelt(pDX, IDC_ANALYSIS_SOLVER_PRECISION, m_dPrecision);
}

BOOL CFEMInterfaceSolverMainPropertyPropPage::OnInitDialog()
{
    // Must precede the base call, whose exchange shows these members; the constructor's values
    // serve only until here.
    m_nMethod = m_SolverMainData.m_nIterativeSolver;
    m_nMaxIterations = m_SolverMainData.m_nMaxIterations;
    m_dPrecision = m_SolverMainData.m_dPrecision;
    CZeltPropertyPage::OnInitDialog();
    // Comes after the base call, once the dialog is set up. A disabled edit still takes part in
    // the exchange, so the iteration limit passes through the page and returns with its value in
    // OnOK.
    Enable(this, {IDC_ANALYSIS_SOLVER_DIRECT, IDC_ANALYSIS_SOLVER_ITERATIONS}, FALSE);
    return TRUE;
}

// A precision the project could not hold keeps the page.
BOOL CFEMInterfaceSolverMainPropertyPropPage::OnKillActive()
{
    if (!CZeltPropertyPage::OnKillActive())
        return FALSE;
    // Tests the value the base call has just exchanged. The iteration limit needs no user message
    // here, as its edit is disabled.
    if (!CFEMInterfaceSettingLimits::IsPrecision(m_dPrecision))
        return GeometryDialogControls::RefuseEdit(this, IDS_ANALYSIS_SOLVER_PRECISION_RANGE,
                                                  IDC_ANALYSIS_SOLVER_PRECISION);
    return TRUE;
}

void CFEMInterfaceSolverMainPropertyPropPage::OnOK()
{
    UpdateData(TRUE);
    m_SolverMainData.m_nIterativeSolver = m_nMethod;
    m_SolverMainData.m_nMaxIterations = m_nMaxIterations;
    m_SolverMainData.m_dPrecision = m_dPrecision;
    CZeltPropertyPage::OnOK();
}
