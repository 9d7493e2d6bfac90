/*
 * Declares a property page built from four radio buttons inside one group box, with a public data
 * record through which code outside the class can reach the page's settings.
 */
#pragma once

#include "FEMInterfaceFieldLinesCompCalcData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"

// One choice among four for the field-line computation.
class PELLWICK_API CFEMInterfaceFieldLinesCompCalcPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceFieldLinesCompCalcPropPage)

public:
    CFEMInterfaceFieldLinesCompCalcPropPage();
    ~CFEMInterfaceFieldLinesCompCalcPropPage() override;

    CFEMInterfaceFieldLinesCompCalcData m_Data;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CZeltRadioButton m_radioChoices[4];
    CZeltGroupBox m_group;
};
