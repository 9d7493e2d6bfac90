#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceLabelListDlg.h"
#include "PellwickExport.h"

#include <vector>

// The distinct labels of a list of boundary records; the condition of the selected
// label is edited below the list and written into every record of that label when
// another label is chosen and on OK.
class PELLWICK_API CFEMInterfaceBoundCondListDlg : public CFEMInterfaceLabelListDlg
{
    DECLARE_DYNAMIC(CFEMInterfaceBoundCondListDlg)

public:
    explicit CFEMInterfaceBoundCondListDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceBoundCondListDlg() override;

    std::vector<CFEMInterfaceBoundCondData*> m_BoundCondData;
    int m_nBoundCondType;

    void GetBoundCondData();
    void SetBoundCondData();

protected:
    BOOL OnInitDialog() override;
    int& KindValue() override { return m_nBoundCondType; }
    void ShowCurrentItem() override { SetBoundCondData(); }
    void StorePreviousItem() override { GetBoundCondData(); }
    void OnBoundCondListBoundCondType();
    void OnBoundCondListBoundCondType2();
    void OnBoundCondListBoundCondType3();
    void OnItemchangedBoundCondListBoundList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndlabeleditBoundCondListBoundList(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
