/*
 * Declares a page that works on its own copies of the report settings, so m_Data changes in OnOK
 * and not while the user is still editing.
 */
#pragma once

#include "FEMInterfaceStressedVolumeCompReportData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

// Whether the stressed-volume analysis writes a report file, and where.
class PELLWICK_API CFEMInterfaceStressedVolumeCompReportPropPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CFEMInterfaceStressedVolumeCompReportPropPage)

public:
    CFEMInterfaceStressedVolumeCompReportPropPage();
    ~CFEMInterfaceStressedVolumeCompReportPropPage() override;

    // Must be filled before the page is first shown, since OnInitDialog reads it once.
    CFEMInterfaceStressedVolumeCompReportData m_Data;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCreateReport();
    void OnFileBrowse();

    // Working copy of m_Data.m_nCreateReport; nonzero enables the path edit.
    int m_bCreateReport;
    CString m_strReportFile;
    CZeltCheckBox m_CreateCheck;
    CZeltEdit m_PathEdit;
    CZeltButton m_BrowseButton;
    CZeltListCtrl m_TablesList;
    CZeltGroupBox m_Frames[2];

    DECLARE_MESSAGE_MAP()
};
