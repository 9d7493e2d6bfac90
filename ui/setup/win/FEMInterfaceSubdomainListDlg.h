#pragma once

#include "FEMInterfaceSubdomainData.h"
#include "OrvWin.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"

#include <vector>

// The distinct labels of a list of subdomain records; the parameters of the selected
// label are edited below the list and written into every record of that label when
// another label is chosen and on OK.
class PELLWICK_API CFEMInterfaceSubdomainListDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceSubdomainListDlg)

public:
    explicit CFEMInterfaceSubdomainListDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceSubdomainListDlg() override;
    INT_PTR DoModal() override;

    std::vector<CFEMInterfaceSubdomainData*> m_SubdomainData;
    CDocument* m_pDocument;
    int m_nProblemType;
    std::vector<int>* m_pSelectionNumbers;
    int m_nPrevItem;
    int m_nCurItem;
    float m_fAlpha;
    float m_fValue1;
    float m_fValue2;
    float m_fAmbient;
    int m_nSubdomainType;

    void GetSubdomainData();
    void SetSubdomainData();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnSubdomainListSubdomainParameters();
    void OnSubdomainListSubdomainParameters2();
    void OnItemchangedSubdomainListSubdomainList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndlabeleditSubdomainListSubdomainList(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CFEMInterfaceSubdomainData* ItemRecord(int nItem) const;

    CListCtrl m_listLabels;
    CImageList m_imageList;
};
