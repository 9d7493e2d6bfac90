/*
 * Declares a page whose m_Data is read when it opens and written in OnOK, with the report settings
 * held in working members between.
 */
#pragma once

#include "FEMInterfaceWedgeCompAdvancedData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

// The report file of the wedge analysis and its seven column flags.
class PELLWICK_API CFEMInterfaceWedgeCompAdvancedPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceWedgeCompAdvancedPropPage)

public:
    CFEMInterfaceWedgeCompAdvancedPropPage();
    ~CFEMInterfaceWedgeCompAdvancedPropPage() override;

    // Fill this, and m_bEnableReport below, before the page is shown: the controls are set from
    // both in OnInitDialog.
    CFEMInterfaceWedgeCompAdvancedData m_Data;
    // 0: the report controls are disabled.
    int m_bEnableReport;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCreateReport();
    void OnFileBrowse();
    // Call after a change to m_bCreateReport, so that the path edit follows it.
    void EnablePath();

    int m_bCreateReport;
    CString m_strReportFile;
    CZeltCheckBox m_CreateCheck;
    CZeltEdit m_PathEdit;
    CZeltButton m_BrowseButton;
    CZeltListCtrl m_OptionsList;
    CZeltGroupBox m_Frames[2];

    DECLARE_MESSAGE_MAP()
};
