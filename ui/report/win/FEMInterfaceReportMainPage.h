#pragma once

#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

class CFEMInterfaceReportItemList;

// The template's own page: the report file and the report properties.
class PELLWICK_API CFEMInterfaceReportMainPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceReportMainPage)

public:
    CFEMInterfaceReportMainPage();
    ~CFEMInterfaceReportMainPage() override;

    // Shows the list's file name and properties.
    void OnChangeItemListData();
    // Writes the page's values into the list.
    void UpdateItemListData();

    CString m_strReportFileName;
    unsigned m_nProperties;
    CFEMInterfaceReportItemList* m_pItemList;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnReportFileBrowse();
    // The file prompt of the browse button; TRUE with the chosen path.
    virtual BOOL PromptForReportFile(CString& strPath);
    DECLARE_MESSAGE_MAP()

private:
    CZeltEdit m_editFile;
    CZeltButton m_btnBrowse;
    CZeltListCtrl m_listOptions;
    CZeltGroupBox m_groupFile;
    CZeltGroupBox m_groupOptions;
};
