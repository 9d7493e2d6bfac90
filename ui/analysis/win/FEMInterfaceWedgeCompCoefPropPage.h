/*
 * Declares the page for that choice; m_Data must be set before it opens and changes in OnOK.
 */
#pragma once

#include "FEMInterfaceWedgeCompCoefData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltGroupBox.h"
#include "ZeltRadioButton.h"

// The class of the wedge analysis, one of five.
class PELLWICK_API CFEMInterfaceWedgeCompCoefPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceWedgeCompCoefPropPage)

public:
    CFEMInterfaceWedgeCompCoefPropPage();
    ~CFEMInterfaceWedgeCompCoefPropPage() override;

    CFEMInterfaceWedgeCompCoefData m_Data;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // Number of the chosen button, 0 to 4, starting at 0 until m_Data is loaded.
    int m_nClass;
    CZeltRadioButton m_ClassButtons[5];
    CZeltGroupBox m_Frame;
};
