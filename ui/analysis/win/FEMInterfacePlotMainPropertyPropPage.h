#pragma once

#include "FEMInterfacePlotPropertyData.h"
#include "FEMInterfaceSubdomainData.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"
#include "ZeltPropertyPage.h"

#include <vector>

// First page of the plot settings: the boundary and mesh switches and the named
// subdomains in which results are drawn.
class PELLWICK_API CFEMInterfacePlotMainPropertyPropPage : public CZeltPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfacePlotMainPropertyPropPage)

public:
    CFEMInterfacePlotMainPropertyPropPage();
    ~CFEMInterfacePlotMainPropertyPropPage() override;

    CFEMInterfacePlotPropertyData m_PlotPropertyData;
    // The project's named subdomains in order; not owned.
    std::vector<CFEMInterfaceSubdomainData*> m_Subdomains;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnSelectAll();
    void OnUnselectAll();
    void CheckAll(BOOL bCheck);

    CZeltListCtrl m_listSwitches;
    CZeltListCtrl m_listSubdomains;
    CZeltButton m_btnSelectAll;
    CZeltButton m_btnUnselectAll;
    CZeltGroupBox m_group1;
    CZeltGroupBox m_group2;
    CImageList m_Images;

    DECLARE_MESSAGE_MAP()
};
