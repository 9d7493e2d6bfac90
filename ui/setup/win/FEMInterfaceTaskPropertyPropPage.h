/*
 * Declares a page for task type and element order that works both in a wizard and as a dialog of
 * its own.
 */
#pragma once

#include "FEMInterfaceTaskData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltComboBox.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"

// The problem kind and the element order (order 4 is shown but cannot be chosen).
class PELLWICK_API CFEMInterfaceTaskPropertyPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceTaskPropertyPropPage)

public:
    CFEMInterfaceTaskPropertyPropPage();
    ~CFEMInterfaceTaskPropertyPropPage() override;

    INT_PTR DoModal() override;

    // Input and result in one: set it before the page opens and read it after OK or a wizard step.
    CFEMInterfaceTaskData m_data;
    // Working copy for the radio buttons, overwritten from m_data in OnInitDialog.
    int m_nElementOrder;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    LRESULT OnWizardBack() override;
    LRESULT OnWizardNext() override;
    BOOL OnWizardFinish() override;
    int SaveToRecord();

    DECLARE_MESSAGE_MAP()

    CZeltComboBox m_TaskTypeCombo;
    CZeltRadioButton m_Order2Radio;
    CZeltRadioButton m_Order3Radio;
    CZeltRadioButton m_Order4Radio;
    CZeltGroupBox m_OrderGroup;
};
