/*
 * Declares a property page that edits one grid-size mode and a list of mesh-size functions, held
 * as raw record pointers in public vectors. The public members carry data between the page and its
 * caller, while the protected handlers answer the controls. SetFunctionData and RebuildRecords are
 * the private steps that work on the function list and its records, and PrepareDialog takes the
 * function dialog by reference.
 */
#pragma once

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMInterfaceSubdomainData.h"
#include "OrvWinDlg.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltGroupBox.h"
#include "ZeltListCtrl.h"
#include "ZeltRadioButton.h"

#include <vector>

// A forward declaration is enough here, because the header names the dialog by reference and never
// needs its size.
class CFEMInterfaceMeshSizeFunctionDlg;

// The grid-size mode and the list of mesh-size functions with add, edit, rename
// and delete. The page owns the records it holds; when the sheet ends the record
// vector is rebuilt from the rows, and the caller takes it over.
class PELLWICK_API CFEMInterfaceMeshSizePropertyPropPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceMeshSizePropertyPropPage)

public:
    CFEMInterfaceMeshSizePropertyPropPage();
    ~CFEMInterfaceMeshSizePropertyPropPage() override;
    INT_PTR DoModal() override;

    int m_nGridSizeMode;
    // Destroying this vector frees the pointers but not the records behind them, so whoever owns
    // the records at that moment must delete them.
    std::vector<CFEMInterfaceMeshSizeData*> m_MeshSizeData;
    std::vector<CFEMInterfaceBoundCondData*> m_BoundCondData;
    std::vector<CFEMInterfaceSubdomainData*> m_SubdomainData;
    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;

    void ShowProperty();
    void HideProperty();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    void OnMeshSizePropertyMode0();
    void OnMeshSizePropertyMode1();
    void OnUpdateMeshSizePropertyFunctionAdd(CCmdUI* pCmdUI);
    void OnUpdateMeshSizePropertyFunctionDelete(CCmdUI* pCmdUI);
    void OnMeshSizePropertyFunctionAdd();
    void OnMeshSizePropertyFunctionDelete();
    void OnDblclkMeshSizePropertyFunctionList(NMHDR* pNMHDR, LRESULT* pResult);
    // In the list control's end-label-edit protocol, the typed text is kept when *pResult is TRUE,
    // and the item's text pointer is null if the edit was cancelled.
    void OnEndlabeleditMeshSizePropertyFunctionList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnItemchangedMeshSizePropertyFunctionList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnSetfocusMeshSizePropertyFunctionList(NMHDR* pNMHDR, LRESULT* pResult);
    void OnKillfocusMeshSizePropertyFunctionList(NMHDR* pNMHDR, LRESULT* pResult);
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SetFunctionData();
    void RebuildRecords();
    void PrepareDialog(CFEMInterfaceMeshSizeFunctionDlg& dialog, const CString* pOwnName);

    int m_nPrevIndex;
    int m_nCurIndex;
    int m_bControlsEnabled;
    CZeltListCtrl m_listFunctions;
    CZeltButton m_buttonAdd;
    CZeltButton m_buttonDelete;
    CZeltRadioButton m_radioModes[3];
    CZeltGroupBox m_groupFunctions;
    CImageList m_imageList;
};
