#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ReportColumnRows.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

class CFEMInterfaceReportTable;

// The controls of a result table's page.
struct ReportResultTableIds
{
    UINT page;
    int caption, columns, captionGroup, columnsGroup;
};

// The page of a result table: its caption and the columns of the family's rows.
class PELLWICK_API CReportResultTablePage : public CPropertyPage
{
    DECLARE_DYNAMIC(CReportResultTablePage)

public:
    CReportResultTablePage(const ReportResultTableIds& ids, const ReportColumnRow* rows, int count);
    ~CReportResultTablePage() override;

    CString m_strCaption;
    int m_nColumns;

protected:
    // The table the page is bound to, null when unbound.
    virtual CFEMInterfaceReportTable* GetTable() const = 0;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

private:
    ReportResultTableIds m_Ids;
    const ReportColumnRow* m_pRows;
    int m_nRowCount;
    CZeltEdit m_editCaption;
    CZeltListCtrl m_listColumns;
    CZeltGroupBox m_groupCaption;
    CZeltGroupBox m_groupColumns;
};
