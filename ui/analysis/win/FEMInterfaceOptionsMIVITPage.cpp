/*
 * Edits a copy of the VIT parameters and writes it back on OK. OnInitDialog copies the caller's
 * block into m_Values, DoDataExchange moves values between that copy and the controls, and OnOK
 * stores the result through m_pData. The two switches travel through int members, so they must be
 * copied from and to the DWORD fields around each exchange. The caller sets m_pData before the
 * page is shown.
 */
#include "FEMInterfaceOptionsMIVITPage.h"

#include "ZeltDDX.h"

#include "PellwickResource.h"

namespace
{
// The position here is the index in m_Edits: 0 to 3 are the curve fields, 4 and 5 the factors. The
// loop in DoDataExchange expects six entries.
const int kEdits[] = {IDC_COMPUTE_VIT_CURVE1, IDC_COMPUTE_VIT_CURVE2,  IDC_COMPUTE_VIT_CURVE3,
                      IDC_COMPUTE_VIT_CURVE4, IDC_COMPUTE_VIT_FACTOR1, IDC_COMPUTE_VIT_FACTOR2};
} // namespace

IMPLEMENT_DYNCREATE(CFEMInterfaceOptionsMIVITPage, CZeltPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceOptionsMIVITPage, CZeltPropertyPage)
    ON_BN_CLICKED(IDC_COMPUTE_VIT_DEFAULTS, OnSetDefaults)
END_MESSAGE_MAP()

CFEMInterfaceOptionsMIVITPage::CFEMInterfaceOptionsMIVITPage()
    : CZeltPropertyPage(IDD_COMPUTE_OPTIONS_VIT), m_pData(nullptr), m_bSwitch1(1), m_bSwitch2(0)
{
}

CFEMInterfaceOptionsMIVITPage::~CFEMInterfaceOptionsMIVITPage() {}

void CFEMInterfaceOptionsMIVITPage::DoDataExchange(CDataExchange* pDX)
{
    CZeltPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i)
        DDX_Control(pDX, kEdits[i], m_Edits[i]);
    DDX_Control(pDX, IDC_COMPUTE_VIT_SWITCH1, m_Switches[0]);
    DDX_Control(pDX, IDC_COMPUTE_VIT_SWITCH2, m_Switches[1]);
    DDX_Control(pDX, IDC_COMPUTE_VIT_DEFAULTS, m_DefaultsButton);
    DDX_Control(pDX, IDC_COMPUTE_VIT_FRAME1, m_Frames[0]);
    DDX_Control(pDX, IDC_COMPUTE_VIT_FRAME2, m_Frames[1]);
    DDX_Control(pDX, IDC_COMPUTE_VIT_LABEL, m_Label);
    DDX_TextZelt(pDX, IDC_COMPUTE_VIT_CURVE1, m_Values.m_dCurve1);
    DDX_TextZelt(pDX, IDC_COMPUTE_VIT_CURVE2, m_Values.m_dCurve2);
    DDX_TextZelt(pDX, IDC_COMPUTE_VIT_CURVE3, m_Values.m_dCurve3);
    DDX_TextZelt(pDX, IDC_COMPUTE_VIT_CURVE4, m_Values.m_dCurve4);
    DDX_CheckZelt(pDX, IDC_COMPUTE_VIT_SWITCH1, m_bSwitch1);
    DDX_CheckZelt(pDX, IDC_COMPUTE_VIT_SWITCH2, m_bSwitch2);
    DDX_TextZelt(pDX, IDC_COMPUTE_VIT_FACTOR1, m_Values.m_dFactor1);
    DDX_TextZelt(pDX, IDC_COMPUTE_VIT_FACTOR2, m_Values.m_dFactor2);
}

BOOL CFEMInterfaceOptionsMIVITPage::OnInitDialog()
{
    // Without a block the page shows the values m_Values was constructed with.
    if (m_pData)
        m_Values = *m_pData;
    // Must precede the base call, whose first data exchange shows these members; the constructor's
    // switch values are replaced here.
    m_bSwitch1 = static_cast<int>(m_Values.m_dwSwitch1);
    m_bSwitch2 = static_cast<int>(m_Values.m_dwSwitch2);
    return CZeltPropertyPage::OnInitDialog();
}

// The page, not the block, takes the method's defaults.
void CFEMInterfaceOptionsMIVITPage::OnSetDefaults()
{
    m_Values.SetDefaults();
    // The check boxes are filled from the int members, so these are refreshed before UpdateData.
    m_bSwitch1 = static_cast<int>(m_Values.m_dwSwitch1);
    m_bSwitch2 = static_cast<int>(m_Values.m_dwSwitch2);
    UpdateData(FALSE);
}

void CFEMInterfaceOptionsMIVITPage::OnOK()
{
    // Input that fails the exchange leaves the caller's block untouched and the base OnOK
    // uncalled.
    if (!UpdateData(TRUE))
        return;
    m_Values.m_dwSwitch1 = static_cast<DWORD>(m_bSwitch1);
    m_Values.m_dwSwitch2 = static_cast<DWORD>(m_bSwitch2);
    if (m_pData)
        *m_pData = m_Values;
    CZeltPropertyPage::OnOK();
}
