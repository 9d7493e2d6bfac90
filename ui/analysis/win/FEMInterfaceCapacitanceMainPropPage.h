#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceCapacitanceData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"
#include "ZeltPropertyPage.h"

#include <vector>

// The electrodes of the capacitance analysis (boundaries at a fixed, non-zero
// potential) and the HTML report.
class PELLWICK_API CFEMInterfaceCapacitanceMainPropPage : public CZeltPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceCapacitanceMainPropPage)

public:
    CFEMInterfaceCapacitanceMainPropPage();
    ~CFEMInterfaceCapacitanceMainPropPage() override;

    CFEMInterfaceCapacitanceData m_Data;
    // The project's boundary entries; not owned.
    std::vector<CFEMInterfaceBoundCondData*> m_BoundData;
    // The report file last chosen in the save dialog (which asked about an existing
    // file itself); empty when none was chosen.
    CString m_strChosenFile;

    void OnOK() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCreateReport();
    void OnBrowse();

    int m_bCreateReport;
    CString m_strReportFile;
    CZeltListCtrl m_List;
    CZeltCheckBox m_ReportCheck;
    CZeltEdit m_FileEdit;
    CZeltButton m_BrowseButton;
    CZeltGroupBox m_Frames[2];
    CImageList m_Images;

    DECLARE_MESSAGE_MAP()
};
