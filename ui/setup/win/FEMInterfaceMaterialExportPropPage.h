#pragma once

#include "FEMInterfaceMaterialLibraryData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"

#include <vector>

// Copies materials between the library and the project and deletes them from either.
class PELLWICK_API CFEMInterfaceMaterialExportPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceMaterialExportPropPage)

public:
    CFEMInterfaceMaterialExportPropPage();
    ~CFEMInterfaceMaterialExportPropPage() override;

    // Which list had the input focus last.
    int m_bLibraryFocused;
    int m_bProjectFocused;
    // The caller's library and the project's material list; neither is owned.
    CFEMInterfaceMaterialLibraryData* m_pLibraryData;
    std::vector<CFEMInterfaceMaterialData*>* m_pProjectMaterials;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnSetActive() override;
    void OnAdd();
    void OnSave();
    void OnDelete();
    void OnLibraryDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnProjectDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    void OnLibrarySetFocus(NMHDR* pNMHDR, LRESULT* pResult);
    void OnProjectSetFocus(NMHDR* pNMHDR, LRESULT* pResult);
    void OnUpdateAdd(CCmdUI* pCmdUI);
    void OnUpdateSave(CCmdUI* pCmdUI);
    void OnUpdateDelete(CCmdUI* pCmdUI);
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    void FillLists();
    // Copies the selected rows' materials whose names the other list lacks.
    static void CopySelected(CListCtrl& from, CZeltListCtrl& to, std::vector<CFEMInterfaceMaterialData*>& target);
    static void DeleteSelected(CListCtrl& list, std::vector<CFEMInterfaceMaterialData*>& materials);

    DECLARE_MESSAGE_MAP()

    CZeltListCtrl m_ProjectList;
    CZeltListCtrl m_LibraryList;
    CZeltButton m_AddButton;
    CZeltButton m_SaveButton;
    CZeltButton m_DeleteButton;
    CZeltGroupBox m_Group;
    CImageList m_SmallImages;
};
