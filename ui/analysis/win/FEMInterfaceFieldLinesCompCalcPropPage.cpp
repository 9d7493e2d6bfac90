/*
 * Offers four numbered choices as radio buttons and exchanges the selected number directly with
 * m_Data.m_nCalc.
 */
#include "FEMInterfaceFieldLinesCompCalcPropPage.h"

#include "ZeltDDX.h"

#include "PellwickResource.h"

namespace
{
// The position in the array becomes the button's number, so reordering would change the meaning of
// stored values.
const int kChoiceIds[4] = {IDC_ANALYSIS_FL_CALC0, IDC_ANALYSIS_FL_CALC1, IDC_ANALYSIS_FL_CALC2, IDC_ANALYSIS_FL_CALC3};
}

IMPLEMENT_DYNCREATE(CFEMInterfaceFieldLinesCompCalcPropPage, CPropertyPage)

CFEMInterfaceFieldLinesCompCalcPropPage::CFEMInterfaceFieldLinesCompCalcPropPage()
    : CPropertyPage(IDD_ANALYSIS_FL_CALC)
{
}

CFEMInterfaceFieldLinesCompCalcPropPage::~CFEMInterfaceFieldLinesCompCalcPropPage() {}

void CFEMInterfaceFieldLinesCompCalcPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    for (int i = 0; i < 4; ++i)
        DDX_Control(pDX, kChoiceIds[i], m_radioChoices[i]);
    DDX_Control(pDX, IDC_ANALYSIS_FL_CALC_GROUP, m_group);
    DDX_RadioZelt(pDX, IDC_ANALYSIS_FL_CALC0, m_Data.m_nCalc);
}

BOOL CFEMInterfaceFieldLinesCompCalcPropPage::OnInitDialog()
{
    CDataExchange dx(this, FALSE);
    for (int i = 0; i < 4; ++i)
    {
        // Attached ahead of the base call so that every button has its number when the exchange
        // there selects m_nCalc.
        DDX_Control(&dx, kChoiceIds[i], m_radioChoices[i]);
        m_radioChoices[i].SetRadioNumber(i);
    }
    CPropertyPage::OnInitDialog();
    return TRUE;
}

void CFEMInterfaceFieldLinesCompCalcPropPage::OnOK()
{
    // Copies the selected button's number into m_Data before the base class finishes the page.
    UpdateData(TRUE);
    CPropertyPage::OnOK();
}
