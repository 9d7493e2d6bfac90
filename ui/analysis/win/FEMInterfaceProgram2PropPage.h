#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltListCtrl.h"
#include "ZeltPropertyPage.h"

// The two switches of the results database, one check row each.
class PELLWICK_API CFEMInterfaceProgram2PropPage : public CZeltPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceProgram2PropPage)

public:
    enum
    {
        SaveResults = 0x1,
        LoadResults = 0x2
    };

    CFEMInterfaceProgram2PropPage();
    ~CFEMInterfaceProgram2PropPage() override;

    // SaveResults and LoadResults bits.
    int m_nResultsOptions;

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CZeltListCtrl m_List;
};
