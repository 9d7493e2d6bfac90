#pragma once

#include "TracelyPropertyPage.h"
#include "ZeltButton.h"
#include "ZeltListCtrl.h"

// The page of the data export: target file and the curves to write.
class PLUMERIA_API CTracelyDataExportPropPage : public CTracelyPropertyPage
{
    DECLARE_DYNCREATE(CTracelyDataExportPropPage)

public:
    CTracelyDataExportPropPage();
    ~CTracelyDataExportPropPage() override;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // Input: the curves offered. Output: the path and the checked curves in row order.
    const CObList* m_pCurveList;
    CString m_strPath;
    CObList m_selected;

private:
    void CheckAll(BOOL bCheck);
    void OnBrowse();
    CZeltButton m_browseButton;
    CZeltListCtrl m_listCurves;
};
