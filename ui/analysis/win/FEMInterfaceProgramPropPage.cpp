/*
 * Backs a property page that edits the interface language, the flat look and the splash window.
 * OnInitDialog takes the look from the shared CZeltGlobalData instance; the click handler and OnOK
 * write it back there. The language and splash choices stay in the page's public members, which
 * DoDataExchange moves to and from the controls.
 */
#include "FEMInterfaceProgramPropPage.h"

#include "ComputePageIcon.h"
#include "ZeltDDX.h"
#include "ZeltGlobalData.h"

#include "PellwickResource.h"

IMPLEMENT_DYNCREATE(CFEMInterfaceProgramPropPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceProgramPropPage, CZeltPropertyPage)
    ON_BN_CLICKED(IDC_COMPUTE_PROGRAM_FLAT, OnFlatLook)
END_MESSAGE_MAP()

CFEMInterfaceProgramPropPage::CFEMInterfaceProgramPropPage()
    : CZeltPropertyPage(IDD_COMPUTE_PROGRAM), m_nLanguage(0), m_bFlatLook(1), m_bSplashScreen(0)
{
    ComputePageIcon::Attach(*this, IDI_COMPUTE_OPTIONS);
}

CFEMInterfaceProgramPropPage::~CFEMInterfaceProgramPropPage() {}

void CFEMInterfaceProgramPropPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_PROGRAM_RUSSIAN, m_RussianButton);
    DDX_Control(pDX, IDC_COMPUTE_PROGRAM_ENGLISH, m_EnglishButton);
    DDX_Control(pDX, IDC_COMPUTE_PROGRAM_FLAT, m_FlatCheck);
    DDX_Control(pDX, IDC_COMPUTE_PROGRAM_SPLASH, m_SplashCheck);
    DDX_Control(pDX, IDC_COMPUTE_PROGRAM_FRAME1, m_Frames[0]);
    DDX_Control(pDX, IDC_COMPUTE_PROGRAM_FRAME2, m_Frames[1]);
    if (!pDX->m_bSaveAndValidate)
    {
        // The numbers tie the buttons to the values of m_nLanguage, 1 being the English button,
        // and are set ahead of the DDX_RadioZelt call that shows the choice.
        m_RussianButton.SetRadioNumber(0);
        m_EnglishButton.SetRadioNumber(1);
    }
    DDX_RadioZelt(pDX, IDC_COMPUTE_PROGRAM_RUSSIAN, m_nLanguage);
    DDX_CheckZelt(pDX, IDC_COMPUTE_PROGRAM_FLAT, m_bFlatLook);
    DDX_CheckZelt(pDX, IDC_COMPUTE_PROGRAM_SPLASH, m_bSplashScreen);
}

BOOL CFEMInterfaceProgramPropPage::OnInitDialog()
{
    // Set before the base call, whose exchange copies the members into the controls; set later,
    // the check box would show the constructor's 1.
    m_bFlatLook = CZeltGlobalData::GetInstance()->m_bOfficeXPStyle;
    return CZeltPropertyPage::OnInitDialog();
}

// The new look holds at once, also when the sheet is cancelled later.
void CFEMInterfaceProgramPropPage::OnFlatLook()
{
    // Brings the new check state into m_bFlatLook; without it the lines below would hand on the
    // state from before the click.
    UpdateData(TRUE);
    CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = m_bFlatLook;
    m_RussianButton.SetXPStyle(m_bFlatLook);
    m_EnglishButton.SetXPStyle(m_bFlatLook);
    m_FlatCheck.SetXPStyle(m_bFlatLook);
    m_SplashCheck.SetXPStyle(m_bFlatLook);
    for (CZeltGroupBox& frame : m_Frames)
        frame.SetXPStyle(m_bFlatLook);
}

void CFEMInterfaceProgramPropPage::OnOK()
{
    UpdateData(TRUE);
    CZeltGlobalData::GetInstance()->m_bOfficeXPStyle = m_bFlatLook;
    CZeltPropertyPage::OnOK();
}
