/*
 * Edits either the class or the four coefficients of the stressed-volume analysis, as m_bShowCoefs
 * decides. OnInitDialog copies m_Data into working members, swaps in default coefficients where
 * the curve is missing, and shows or locks the controls for the mode. DoDataExchange carries both
 * class and coefficients in either mode, and OnOK writes them all back, so the hidden or locked
 * part passes through the page too.
 */
#include "FEMInterfaceStressedVolumeCompCoefPropPage.h"

#include "ComputePageIcon.h"
#include "ZeltDDX.h"

#include "PellwickResource.h"

namespace
{
// The index is the class number held in m_nClass and m_Data.m_nMethod, so the order must not
// change.
const int kClassButtons[] = {IDC_COMPUTE_VOLUME_CLASS0, IDC_COMPUTE_VOLUME_CLASS1, IDC_COMPUTE_VOLUME_CLASS2,
                             IDC_COMPUTE_VOLUME_CLASS3, IDC_COMPUTE_VOLUME_CLASS4};
const int kCoefEdits[] = {IDC_COMPUTE_VOLUME_COEF1, IDC_COMPUTE_VOLUME_COEF2, IDC_COMPUTE_VOLUME_COEF3,
                          IDC_COMPUTE_VOLUME_COEF4};
// One label more than there are coefficients; the loops over the labels therefore run to 5, those
// over the edits to 4.
const int kCoefLabels[] = {IDC_COMPUTE_VOLUME_COEF1_LABEL, IDC_COMPUTE_VOLUME_COEF2_LABEL,
                           IDC_COMPUTE_VOLUME_COEF3_LABEL, IDC_COMPUTE_VOLUME_COEF4_LABEL,
                           IDC_COMPUTE_VOLUME_COEF_LABEL};
const int kCoefFrames[] = {IDC_COMPUTE_VOLUME_COEF_FRAME1, IDC_COMPUTE_VOLUME_COEF_FRAME2};
const double kDefaultCoefs[] = {0.8, 8.055, 7.0, 2.097};
} // namespace

IMPLEMENT_DYNCREATE(CFEMInterfaceStressedVolumeCompCoefPropPage, CPropertyPage)

CFEMInterfaceStressedVolumeCompCoefPropPage::CFEMInterfaceStressedVolumeCompCoefPropPage()
    : CPropertyPage(IDD_COMPUTE_VOLUME_COEF), m_bShowCoefs(0), m_nClass(0), m_dCoefs{0.8, 0.0, 0.0, 0.0}
{
    ComputePageIcon::Attach(*this, IDI_COMPUTE_COEF);
}

CFEMInterfaceStressedVolumeCompCoefPropPage::~CFEMInterfaceStressedVolumeCompCoefPropPage() {}

void CFEMInterfaceStressedVolumeCompCoefPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < 5; ++i)
        DDX_Control(pDX, kClassButtons[i], m_ClassButtons[i]);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_CLASS_FRAME, m_ClassFrame);
    for (int i = 0; i < 4; ++i)
        DDX_Control(pDX, kCoefEdits[i], m_CoefEdits[i]);
    for (int i = 0; i < 5; ++i)
        DDX_Control(pDX, kCoefLabels[i], m_CoefLabels[i]);
    for (int i = 0; i < 2; ++i)
        DDX_Control(pDX, kCoefFrames[i], m_CoefFrames[i]);
    // Runs when the controls are filled, after they are attached and ahead of the DDX_RadioZelt
    // call, so that each button has its class number when m_nClass is shown.
    if (!pDX->m_bSaveAndValidate)
        for (int i = 0; i < 5; ++i)
            m_ClassButtons[i].SetRadioNumber(i);
    DDX_RadioZelt(pDX, IDC_COMPUTE_VOLUME_CLASS0, m_nClass);
    for (int i = 0; i < 4; ++i)
        DDX_TextZelt(pDX, kCoefEdits[i], m_dCoefs[i]);
}

void CFEMInterfaceStressedVolumeCompCoefPropPage::SetDefaultCoefs()
{
    for (int i = 0; i < 4; ++i)
        m_dCoefs[i] = kDefaultCoefs[i];
}

BOOL CFEMInterfaceStressedVolumeCompCoefPropPage::OnInitDialog()
{
    // The working members are filled, defaults included, before the base call copies them to the
    // controls. Stored coefficients 0.5, 0, 0, 0 open as 0.8, 8.055, 7.0, 2.097, while 0.5, 0, 2,
    // 0 is kept, since one curve coefficient is set.
    m_nClass = m_Data.m_nMethod;
    m_dCoefs[0] = m_Data.m_dCoef1;
    m_dCoefs[1] = m_Data.m_dCoef2;
    m_dCoefs[2] = m_Data.m_dCoef3;
    m_dCoefs[3] = m_Data.m_dCoef4;
    // A set without its curve coefficients is replaced whole by the default one.
    if (m_dCoefs[1] == 0.0 && m_dCoefs[2] == 0.0 && m_dCoefs[3] == 0.0)
        SetDefaultCoefs();
    CPropertyPage::OnInitDialog();
    // The mode is read here once, so m_bShowCoefs must be set before the page is created. The
    // class buttons stay visible in coefficient mode and are only disabled.
    const BOOL classEditable = m_bShowCoefs ? FALSE : TRUE;
    for (CZeltRadioButton& button : m_ClassButtons)
        button.EnableWindow(classEditable);
    m_ClassFrame.EnableWindow(classEditable);
    const int show = m_bShowCoefs ? SW_SHOW : SW_HIDE;
    for (CZeltEdit& edit : m_CoefEdits)
        edit.ShowWindow(show);
    for (CZeltStatic& label : m_CoefLabels)
        label.ShowWindow(show);
    for (CZeltGroupBox& frame : m_CoefFrames)
        frame.ShowWindow(show);
    return TRUE;
}

BOOL CFEMInterfaceStressedVolumeCompCoefPropPage::PreTranslateMessage(MSG* pMsg)
{
    // Ctrl+Shift+Alt+F12 puts the default coefficients back.
    if (m_bShowCoefs && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F12 && (::GetKeyState(VK_CONTROL) < 0) &&
        (::GetKeyState(VK_SHIFT) < 0) && (::GetKeyState(VK_MENU) < 0))
    {
        // UpdateData(FALSE) then shows the new members, replacing whatever was typed in the four
        // edits. It also writes the class back, which cannot have changed as its buttons are
        // disabled in this mode. m_Data is not touched until OnOK.
        SetDefaultCoefs();
        UpdateData(FALSE);
    }
    // The key is passed on to the base class even when it was used above.
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void CFEMInterfaceStressedVolumeCompCoefPropPage::OnOK()
{
    // The controls were exchanged when the page was left.
    m_Data.m_nMethod = m_nClass;
    // Written in class mode as well, so defaults put in by OnInitDialog reach the data even though
    // the edits were hidden.
    m_Data.m_dCoef1 = m_dCoefs[0];
    m_Data.m_dCoef2 = m_dCoefs[1];
    m_Data.m_dCoef3 = m_dCoefs[2];
    m_Data.m_dCoef4 = m_dCoefs[3];
    CPropertyPage::OnOK();
}
