/*
 * Property page that edits a working copy of a parameter block and gives it back to its owner on
 * OK. The owner sets m_pData before showing the page and keeps the block alive until the page is
 * done.
 */
#pragma once

#include "FEMInterfaceOptionsMIVITData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltPropertyPage.h"
#include "ZeltStatic.h"

// The parameters of the VIT method.
class PELLWICK_API CFEMInterfaceOptionsMIVITPage : public CZeltPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceOptionsMIVITPage)

public:
    CFEMInterfaceOptionsMIVITPage();
    ~CFEMInterfaceOptionsMIVITPage() override;

    // The block edited; not owned. Without it OK stores nothing.
    CFEMInterfaceOptionsMIVITData* m_pData;

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSetDefaults();

    // Working copy; the caller's block changes only in OnOK.
    CFEMInterfaceOptionsMIVITData m_Values;
    // Int forms of the block's DWORD switches, for the check box exchange.
    int m_bSwitch1;
    int m_bSwitch2;
    CZeltEdit m_Edits[6];
    CZeltCheckBox m_Switches[2];
    CZeltButton m_DefaultsButton;
    CZeltGroupBox m_Frames[2];
    CZeltStatic m_Label;

    DECLARE_MESSAGE_MAP()
};
