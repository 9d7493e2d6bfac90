#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

class CFEMInterfaceReportSVTable;

// The page of a stressed-volume results table: its caption and the columns shown.
class PELLWICK_API CFEMInterfaceReportSVTablePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportSVTablePage)

public:
    CFEMInterfaceReportSVTablePage();
    ~CFEMInterfaceReportSVTablePage() override;

    CString m_strCaption;
    int m_nColumns;
    CFEMInterfaceReportSVTable* m_pItem;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

private:
    CZeltEdit m_editCaption;
    CZeltListCtrl m_listColumns;
    CZeltGroupBox m_groupCaption;
    CZeltGroupBox m_groupColumns;
};
