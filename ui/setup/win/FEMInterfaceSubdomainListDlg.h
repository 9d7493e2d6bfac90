#pragma once

#include "FEMInterfaceSubdomainData.h"
#include "FEMInterfaceLabelListDlg.h"
#include "PellwickExport.h"

#include <vector>

// The distinct labels of a list of subdomain records; the parameters of the selected
// label are edited below the list and written into every record of that label when
// another label is chosen and on OK.
class PELLWICK_API CFEMInterfaceSubdomainListDlg : public CFEMInterfaceLabelListDlg
{
    DECLARE_DYNAMIC(CFEMInterfaceSubdomainListDlg)

public:
    explicit CFEMInterfaceSubdomainListDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceSubdomainListDlg() override;

    std::vector<CFEMInterfaceSubdomainData*> m_SubdomainData;
    int m_nSubdomainType;

    void GetSubdomainData();
    void SetSubdomainData();

protected:
    BOOL OnInitDialog() override;
    int& KindValue() override { return m_nSubdomainType; }
    void ShowCurrentItem() override { SetSubdomainData(); }
    void StorePreviousItem() override { GetSubdomainData(); }
    void OnSubdomainListSubdomainParameters();
    void OnSubdomainListSubdomainParameters2();
    void OnItemchangedSubdomainListSubdomainList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndlabeleditSubdomainListSubdomainList(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
