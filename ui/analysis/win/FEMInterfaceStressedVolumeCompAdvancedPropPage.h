/*
 * Declares the check-row page for the stressed-volume options. The public m_Data must be filled
 * before the page opens, as the rows are built from it once, and it receives the new bits in OnOK.
 */
#pragma once

#include "FEMInterfaceStressedVolumeCompAdvancedData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

// The five display flags of the stressed-volume analysis, one check row each.
class PELLWICK_API CFEMInterfaceStressedVolumeCompAdvancedPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceStressedVolumeCompAdvancedPropPage)

public:
    CFEMInterfaceStressedVolumeCompAdvancedPropPage();
    ~CFEMInterfaceStressedVolumeCompAdvancedPropPage() override;

    CFEMInterfaceStressedVolumeCompAdvancedData m_Data;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CZeltListCtrl m_OptionsList;
    CZeltGroupBox m_Frame;
};
