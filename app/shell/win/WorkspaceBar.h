#pragma once

#include "FramedPane.h"
#include "ProjectTree.h"

class CFEMInterfaceBoundCondData;
class CFEMInterfaceMaterialData;
class CFEMInterfaceMeshSizeData;
class CFEMInterfaceSubdomainData;
class CFEMInterfaceTreeData;
class CMainFrame;

// The project-tree pane: the tree, its images and what the tree's commands do.
class CWorkspaceBar : public CFramedPane
{
public:
    CWorkspaceBar();
    ~CWorkspaceBar() override;

    BOOL CreatePane(CWnd* pParent, UINT nID, const CRect& rect);

    void UpdateTree(CFEMInterfaceTreeData* pTreeData);
    HTREEITEM AddBoundaryItem(CFEMInterfaceBoundCondData* pRecord, int bUsed);
    HTREEITEM AddSubdomainItem(CFEMInterfaceSubdomainData* pRecord, int bUsed);
    HTREEITEM AddMaterialItem(CFEMInterfaceMaterialData* pMaterial);
    HTREEITEM AddMeshSizeItem(CFEMInterfaceMeshSizeData* pRecord);

    // Selection in the tree: the document highlights the selected record's uses.
    void OnTreeSelectionChanged();
    // The double-click action of the selected item.
    void OpenSelectedItem();
    // End of a label edit; FALSE refuses the new label.
    BOOL RenameSelectedItem(LPCSTR lpszNewText);
    // The main frame, when the pane sits in one.
    CMainFrame* GetFrame() const;

    static int GetBoundaryImage(const CFEMInterfaceBoundCondData* pRecord, int bUsed);
    static int GetSubdomainImage(const CFEMInterfaceSubdomainData* pRecord, int bUsed);

    CProjectTree m_wndTree;
    CImageList m_images;
    int m_bUnusedBoundaries;
    int m_bUnusedSubdomains;

protected:
    void ClearGroup(HTREEITEM hGroup);
    void AddPlaceholder(HTREEITEM hGroup);
    void DeletePlaceholders(HTREEITEM hGroup);
    HTREEITEM AddLeaf(HTREEITEM hGroup, LPCSTR lpszText, int nImage, void* pRecord);
    int RecomputeUnused(HTREEITEM hGroup, int nFirstUnusedImage) const;

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    CWnd* GetContent() override { return &m_wndTree; }
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnEditItem();
    void OnRenameItem();
    void OnDeleteItem();
    void OnDeleteUnused();
    void OnBoundarySummary();
    void OnNewMaterial();
    void OnMaterialLibrary();
    void OnUpdateHasRecord(CCmdUI* pCmdUI);
    void OnUpdateDeleteUnused(CCmdUI* pCmdUI);
    void OnUpdateBoundarySummary(CCmdUI* pCmdUI);
    void OnUpdateNewMaterial(CCmdUI* pCmdUI);
    void OnUpdateMaterialLibrary(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()
};
