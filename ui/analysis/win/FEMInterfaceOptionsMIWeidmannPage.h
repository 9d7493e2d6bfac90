/*
 * Property page for one parameter block, held by pointer and edited through a copy, so that typing
 * or setting defaults does not reach the block before OK. The pointer must be set before the page
 * opens and stay valid until OnOK has run.
 */
#pragma once

#include "FEMInterfaceOptionsMIWeidmannData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltPropertyPage.h"
#include "ZeltStatic.h"

// The parameters of the Weidmann method.
class PELLWICK_API CFEMInterfaceOptionsMIWeidmannPage : public CZeltPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceOptionsMIWeidmannPage)

public:
    CFEMInterfaceOptionsMIWeidmannPage();
    ~CFEMInterfaceOptionsMIWeidmannPage() override;

    // The block edited; not owned. Without it OK stores nothing.
    CFEMInterfaceOptionsMIWeidmannData* m_pData;

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSetDefaults();

    // Working copy that the edit fields and the defaults button change.
    CFEMInterfaceOptionsMIWeidmannData m_Values;
    // Int form of the block's DWORD switch, as the check box exchange uses it.
    int m_bSwitch;
    CZeltEdit m_Edits[6];
    CZeltCheckBox m_Switch;
    CZeltButton m_DefaultsButton;
    CZeltGroupBox m_Frames[2];
    CZeltStatic m_Label;

    DECLARE_MESSAGE_MAP()
};
