/*
 * Declares the page that edits the report settings. Callers exchange settings through the public
 * m_Data, while the private members hold the state during editing and the controls that show it.
 */
#pragma once

#include "FEMInterfaceFieldLinesCompReportData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

// Whether a report file of the field-line computation is written, its path and the
// columns of its two tables.
class PELLWICK_API CFEMInterfaceFieldLinesCompReportPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceFieldLinesCompReportPropPage)

public:
    CFEMInterfaceFieldLinesCompReportPropPage();
    ~CFEMInterfaceFieldLinesCompReportPropPage() override;

    // Read in OnInitDialog and written only in OnOK, so it keeps its earlier values while the page
    // is being edited.
    CFEMInterfaceFieldLinesCompReportData m_Data;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnFieldlinesCompReportCreateReport();
    void OnFieldlinesCompReportFileBrowse();
    void OnFieldlinesCompReportTotal();
    void OnFieldlinesCompReportSingle();

    DECLARE_MESSAGE_MAP()

private:
    // Working copies of the matching m_Data fields, moved to and from the controls by
    // DoDataExchange.
    int m_nCreateReport;
    int m_nTotalTable;
    int m_nSingleTable;
    CString m_strReportFile;
    CZeltCheckBox m_checkCreate;
    CZeltEdit m_editFile;
    CZeltButton m_btnBrowse;
    CZeltCheckBox m_checkTotal;
    CZeltListCtrl m_listTotal;
    CZeltCheckBox m_checkSingle;
    CZeltListCtrl m_listSingle;
    CZeltGroupBox m_groups[3];
};
