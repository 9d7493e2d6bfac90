#pragma once

#include "FEMInterfaceMaterialLibraryData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltEdit.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

// The material library: its file (chosen, loaded, saved) and its materials, edited one at a time.
class PELLWICK_API CFEMInterfaceMaterialLibraryPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceMaterialLibraryPropPage)

public:
    CFEMInterfaceMaterialLibraryPropPage();
    ~CFEMInterfaceMaterialLibraryPropPage() override;

    CString m_strFileName;
    // The caller's library; not owned.
    CFEMInterfaceMaterialLibraryData* m_pLibraryData;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    void OnBrowse();
    void OnSave();
    void OnListDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    void FillList();
    // Tells the user when the library file could not be read or written.
    void ReportLibraryResult(int result, UINT nMessage);
    void ReportDamagedLibrary();

    DECLARE_MESSAGE_MAP()

    CZeltEdit m_FileNameEdit;
    CZeltButton m_BrowseButton;
    CZeltButton m_SaveButton;
    CZeltListCtrl m_MaterialList;
    CZeltGroupBox m_Group;
    CImageList m_SmallImages;
};
