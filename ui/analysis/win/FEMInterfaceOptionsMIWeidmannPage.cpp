/*
 * Edits a copy of the Weidmann parameters: three curve values, three factors and one switch. The
 * block behind m_pData is read once in OnInitDialog and written once in OnOK; in between,
 * DoDataExchange links m_Values to the controls. The switch passes through m_bSwitch, which has to
 * be brought in line with the block's DWORD field on loading, on setting defaults and on storing.
 */
#include "FEMInterfaceOptionsMIWeidmannPage.h"

#include "ZeltDDX.h"

#include "PellwickResource.h"

namespace
{
// Entry i is attached to m_Edits[i], so indexes 0 to 2 are curve values and 3 to 5 factors. A
// change in length also needs the loop bound and the m_Edits array changed.
const int kEdits[] = {IDC_COMPUTE_WEIDMANN_CURVE1,  IDC_COMPUTE_WEIDMANN_CURVE2,  IDC_COMPUTE_WEIDMANN_CURVE3,
                      IDC_COMPUTE_WEIDMANN_FACTOR1, IDC_COMPUTE_WEIDMANN_FACTOR2, IDC_COMPUTE_WEIDMANN_FACTOR3};
} // namespace

IMPLEMENT_DYNCREATE(CFEMInterfaceOptionsMIWeidmannPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceOptionsMIWeidmannPage, CZeltPropertyPage)
    ON_BN_CLICKED(IDC_COMPUTE_WEIDMANN_DEFAULTS, OnSetDefaults)
END_MESSAGE_MAP()

CFEMInterfaceOptionsMIWeidmannPage::CFEMInterfaceOptionsMIWeidmannPage()
    : CZeltPropertyPage(IDD_COMPUTE_OPTIONS_WEIDMANN), m_pData(nullptr), m_bSwitch(0)
{
}

CFEMInterfaceOptionsMIWeidmannPage::~CFEMInterfaceOptionsMIWeidmannPage() {}

void CFEMInterfaceOptionsMIWeidmannPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i)
        DDX_Control(pDX, kEdits[i], m_Edits[i]);
    DDX_Control(pDX, IDC_COMPUTE_WEIDMANN_SWITCH, m_Switch);
    DDX_Control(pDX, IDC_COMPUTE_WEIDMANN_DEFAULTS, m_DefaultsButton);
    DDX_Control(pDX, IDC_COMPUTE_WEIDMANN_FRAME1, m_Frames[0]);
    DDX_Control(pDX, IDC_COMPUTE_WEIDMANN_FRAME2, m_Frames[1]);
    DDX_Control(pDX, IDC_COMPUTE_WEIDMANN_LABEL, m_Label);
    DDX_TextZelt(pDX, IDC_COMPUTE_WEIDMANN_CURVE1, m_Values.m_dCurve1);
    DDX_TextZelt(pDX, IDC_COMPUTE_WEIDMANN_CURVE2, m_Values.m_dCurve2);
    DDX_TextZelt(pDX, IDC_COMPUTE_WEIDMANN_CURVE3, m_Values.m_dCurve3);
    DDX_CheckZelt(pDX, IDC_COMPUTE_WEIDMANN_SWITCH, m_bSwitch);
    DDX_TextZelt(pDX, IDC_COMPUTE_WEIDMANN_FACTOR1, m_Values.m_dFactor1);
    DDX_TextZelt(pDX, IDC_COMPUTE_WEIDMANN_FACTOR2, m_Values.m_dFactor2);
    DDX_TextZelt(pDX, IDC_COMPUTE_WEIDMANN_FACTOR3, m_Values.m_dFactor3);
}

BOOL CFEMInterfaceOptionsMIWeidmannPage::OnInitDialog()
{
    // A null m_pData is allowed: the page then starts from its own m_Values.
    if (m_pData)
        m_Values = *m_pData;
    // Done before the base call, which runs the first exchange towards the controls.
    m_bSwitch = static_cast<int>(m_Values.m_dwSwitch);
    return CZeltPropertyPage::OnInitDialog();
}

// The page, not the block, takes the method's defaults.
void CFEMInterfaceOptionsMIWeidmannPage::OnSetDefaults()
{
    m_Values.SetDefaults();
    m_bSwitch = static_cast<int>(m_Values.m_dwSwitch);
    // Overwrites the fields on screen, including typed text that was not yet read.
    UpdateData(FALSE);
}

void CFEMInterfaceOptionsMIWeidmannPage::OnOK()
{
    // Nothing is stored, not even in part, unless the exchange succeeds for the page.
    if (!UpdateData(TRUE))
        return;
    m_Values.m_dwSwitch = static_cast<DWORD>(m_bSwitch);
    if (m_pData)
        *m_pData = m_Values;
    CZeltPropertyPage::OnOK();
}
