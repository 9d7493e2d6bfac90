#pragma once

#include "OrvWin.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "SetupLabelList.h"

#include <vector>

// What the list dialogs of boundary conditions and subdomains share: the distinct
// labels of a record list, the values of the selected label below the list, moved
// into every record of that label when another label is chosen and on OK.
class PELLWICK_API CFEMInterfaceLabelListDlg : public CDialog
{
    DECLARE_DYNAMIC(CFEMInterfaceLabelListDlg)

public:
    // The dialog's list, first kind button and value edits.
    struct Controls
    {
        int nList;
        int nKind0;
        int nAlpha;
        int nValue1;
        int nValue2;
        int nAmbient;
    };

    CFEMInterfaceLabelListDlg(UINT nIDTemplate, const Controls& controls, CWnd* pParent);
    ~CFEMInterfaceLabelListDlg() override;
    INT_PTR DoModal() override;

    CDocument* m_pDocument;
    int m_nProblemType;
    std::vector<int>* m_pSelectionNumbers;
    int m_nPrevItem;
    int m_nCurItem;
    float m_fAlpha;
    float m_fValue1;
    float m_fValue2;
    float m_fAmbient;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // The kind buttons' value.
    virtual int& KindValue() = 0;
    // The current item's values into the controls; the controls into the previous item's records.
    virtual void ShowCurrentItem() = 0;
    virtual void StorePreviousItem() = 0;
    // A list notification: the values move when another item became selected.
    void OnListItemChanged(NMHDR* pNMHDR, LRESULT* pResult);

    // The list of the records' labels with their kind images; the first label shown.
    template <class Record> void FillLabels(const std::vector<Record*>& records, UINT nBitmap)
    {
        if (m_imageList.Create(nBitmap, 16, 1, CLR_NONE))
            m_listLabels.SetImageList(&m_imageList, LVSIL_SMALL);
        SetupLabelList::Fill(m_listLabels, records);
        if (!records.empty())
        {
            m_nPrevItem = m_nCurItem = 0;
            ShowCurrentItem();
        }
    }
    template <class Record> Record* ItemRecord(int nItem) const
    {
        return SetupLabelList::ItemRecord<Record>(m_listLabels, nItem);
    }
    // After the values were set: the label's record numbers, the views, the controls.
    template <class Record> void ShowLabelUses(const std::vector<Record*>& records, const CString& label)
    {
        SetupLabelList::CollectNumbers(records, label, m_pSelectionNumbers);
        if (m_pDocument != nullptr)
            m_pDocument->UpdateAllViews(nullptr, 0);
        UpdateData(FALSE);
    }

    CListCtrl m_listLabels;
    CImageList m_imageList;

private:
    Controls m_controls;
};
