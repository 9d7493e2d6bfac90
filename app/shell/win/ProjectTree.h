#pragma once

#include "OrvWinDlg.h"

// The project tree: twelve fixed items and one leaf per named record; the item
// data of a leaf points to its record, owned by the project data.
class CProjectTree : public CTreeCtrl
{
public:
    CProjectTree();
    ~CProjectTree() override;

    // Item kinds of the selected item.
    enum
    {
        kindNone = 0,
        kindProject = 1,
        kindGeometry = 2,
        kindMaterials = 3,
        kindSubdomains = 4,
        kindBoundaries = 5,
        kindMesh = 6,
        kindMeshSizes = 7,
        kindSolver = 8,
        kindPlots = 9,
        kindMaterialsChild = 10,
        kindSubdomainLeaf = 11,
        kindBoundaryLeaf = 12,
        kindLibraryLeaf = 13,
        kindProjectMaterialLeaf = 14,
        kindMeshSizeLeaf = 15
    };

    // Inserts the fixed items; sets the window-exists flag.
    void InsertFixedItems();
    int GetItemKind(HTREEITEM hItem) const;
    int GetSelectedKind() const { return GetItemKind(GetSelectedItem()); }
    // The group a leaf belongs to, for renames: one of the four record groups or null.
    HTREEITEM GetRecordGroup(HTREEITEM hItem) const;
    // A child of the group other than hExcept whose text is exactly lpszText.
    HTREEITEM FindChild(HTREEITEM hGroup, LPCSTR lpszText, HTREEITEM hExcept = nullptr) const;
    void SortGroup(HTREEITEM hGroup);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    HTREEITEM m_hProject;
    HTREEITEM m_hGeometry;
    HTREEITEM m_hMaterials;
    HTREEITEM m_hMaterialLibrary;
    HTREEITEM m_hProjectMaterials;
    HTREEITEM m_hSubdomains;
    HTREEITEM m_hBoundaries;
    HTREEITEM m_hMesh;
    HTREEITEM m_hMeshSettings;
    HTREEITEM m_hMeshSizes;
    HTREEITEM m_hSolver;
    HTREEITEM m_hPlots;
    int m_bWindowExists;

protected:
    void OnDestroy();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDblClk(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeleteItem(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
