#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "OrvWin.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"

#include <vector>

// The distinct labels of a list of boundary records; the condition of the selected
// label is edited below the list and written into every record of that label when
// another label is chosen and on OK.
class PELLWICK_API CFEMInterfaceBoundCondListDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceBoundCondListDlg)

public:
    explicit CFEMInterfaceBoundCondListDlg(CWnd* pParent = nullptr);
    ~CFEMInterfaceBoundCondListDlg() override;
    INT_PTR DoModal() override;

    std::vector<CFEMInterfaceBoundCondData*> m_BoundCondData;
    CDocument* m_pDocument;
    int m_nProblemType;
    std::vector<int>* m_pSelectionNumbers;
    int m_nPrevItem;
    int m_nCurItem;
    float m_fAlpha;
    float m_fValue1;
    float m_fValue2;
    float m_fAmbient;
    int m_nBoundCondType;

    void GetBoundCondData();
    void SetBoundCondData();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnBoundCondListBoundCondType();
    void OnBoundCondListBoundCondType2();
    void OnBoundCondListBoundCondType3();
    void OnItemchangedBoundCondListBoundList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndlabeleditBoundCondListBoundList(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CFEMInterfaceBoundCondData* ItemRecord(int nItem) const;

    CListCtrl m_listLabels;
    CImageList m_imageList;
};
