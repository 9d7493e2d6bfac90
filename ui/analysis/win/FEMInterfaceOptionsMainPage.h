#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"
#include "ZeltPropertyPage.h"

// The program's option bits 0x1, 0x10 and 0x20, one check row each.
class PELLWICK_API CFEMInterfaceOptionsMainPage : public CZeltPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceOptionsMainPage)

public:
    CFEMInterfaceOptionsMainPage();
    ~CFEMInterfaceOptionsMainPage() override;

    DWORD m_dwOptions;

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CZeltListCtrl m_List;
    CZeltGroupBox m_Frame;
};
