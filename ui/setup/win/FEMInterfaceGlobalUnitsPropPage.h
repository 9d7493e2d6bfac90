#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltComboBox.h"
#include "ZeltGroupBox.h"
#include "ZeltStatic.h"

// The unit of each shown quantity; current, inductance and resistance are shown
// disabled, temperature is hidden, flux and induction change only with the default button.
class PELLWICK_API CFEMInterfaceGlobalUnitsPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceGlobalUnitsPropPage)

public:
    CFEMInterfaceGlobalUnitsPropPage();
    ~CFEMInterfaceGlobalUnitsPropPage() override;

    INT_PTR DoModal() override;

    CFEMInterfaceGlobalUnitsData m_data;

    enum
    {
        ShownQuantities = 9
    };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    void OnDefault();
    void SelectRecordUnits();
    void SaveToRecord();

    DECLARE_MESSAGE_MAP()

    CZeltComboBox m_Combos[ShownQuantities];
    CZeltStatic m_Labels[ShownQuantities];
    CZeltGroupBox m_Group1;
    CZeltGroupBox m_Group2;
    CZeltButton m_DefaultButton;
};
