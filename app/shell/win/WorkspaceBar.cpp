/*
 * Keeps the project tree in step with the document's records and turns tree commands into calls on
 * the main frame. UpdateTree rebuilds the groups flagged in the tree data; each record leaf
 * carries its record pointer as item data, while a placeholder in an empty group carries 0, and
 * the handlers rely on that difference. Whether a boundary or subdomain is in use is held in the
 * leaf's image index, from which the edit and delete commands read it back. The frame is addressed
 * by label for selecting, renaming and deleting, and by record pointer for editing.
 */
#include "WorkspaceBar.h"

#include "MainFrm.h"
#include "OrvantaResource.h"

#include "FEMInterfaceBoundCondData.h"
#include "FEMInterfaceMaterialData.h"
#include "FEMInterfaceMeshSizeData.h"
#include "FEMInterfaceSubdomainData.h"
#include "FEMInterfaceTreeData.h"

BEGIN_MESSAGE_MAP(CWorkspaceBar, CFramedPane)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_TREE_EDIT, OnEditItem)
    ON_COMMAND(ID_TREE_RENAME, OnRenameItem)
    ON_COMMAND(ID_TREE_DELETE, OnDeleteItem)
    ON_COMMAND(ID_TREE_DELETE_UNUSED, OnDeleteUnused)
    ON_COMMAND(ID_TREE_BOUNDARY_SUMMARY, OnBoundarySummary)
    ON_COMMAND(ID_TREE_NEW_MATERIAL, OnNewMaterial)
    ON_COMMAND(ID_TREE_MATERIAL_LIBRARY, OnMaterialLibrary)
    ON_UPDATE_COMMAND_UI(ID_TREE_EDIT, OnUpdateHasRecord)
    ON_UPDATE_COMMAND_UI(ID_TREE_RENAME, OnUpdateHasRecord)
    ON_UPDATE_COMMAND_UI(ID_TREE_DELETE, OnUpdateHasRecord)
    ON_UPDATE_COMMAND_UI(ID_TREE_DELETE_UNUSED, OnUpdateDeleteUnused)
    ON_UPDATE_COMMAND_UI(ID_TREE_BOUNDARY_SUMMARY, OnUpdateBoundarySummary)
    ON_UPDATE_COMMAND_UI(ID_TREE_NEW_MATERIAL, OnUpdateNewMaterial)
    ON_UPDATE_COMMAND_UI(ID_TREE_MATERIAL_LIBRARY, OnUpdateMaterialLibrary)
END_MESSAGE_MAP()

CWorkspaceBar::CWorkspaceBar() : m_bUnusedBoundaries(0), m_bUnusedSubdomains(0)
{
}

CWorkspaceBar::~CWorkspaceBar()
{
}

BOOL CWorkspaceBar::CreatePane(CWnd* pParent, UINT nID, const CRect& rect)
{
    return CFramedPane::CreatePane(pParent, nID, IDS_WORKSPACE_CAPTION, rect, CBRS_LEFT);
}

int CWorkspaceBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFramedPane::OnCreate(lpCreateStruct) == -1)
        return -1;
    const DWORD style = WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_EDITLABELS |
                        TVS_SHOWSELALWAYS;
    // Returning -1 makes the creation of the whole pane fail.
    if (!m_wndTree.Create(style, CRect(0, 0, 0, 0), this, 1))
        return -1;
    // White is the mask colour. The tree does not own this image list, so it is a member that
    // lives as long as the pane; without it the tree simply has no icons.
    if (m_images.Create(IDB_TREE_ICONS, 16, 1, RGB(255, 255, 255)))
        m_wndTree.SetImageList(&m_images, TVSIL_NORMAL);
    // The group handles used throughout this class come from the fixed items, so they must exist
    // before UpdateTree runs.
    m_wndTree.InsertFixedItems();
    return 0;
}

CMainFrame* CWorkspaceBar::GetFrame() const
{
    // Null when the main window is missing or of another class, so callers test the result.
    return dynamic_cast<CMainFrame*>(AfxGetMainWnd());
}

int CWorkspaceBar::GetBoundaryImage(const CFEMInterfaceBoundCondData* pRecord, int bUsed)
{
    // Used records take 12 to 16 and unused ones 17 to 21, which holds as long as the image type
    // stays within 0 to 4. Type 2, unused, gives 12 + 2 + 5 = 19. The limits 16 and 17 in the edit
    // and delete handlers depend on this layout.
    return 12 + (pRecord ? pRecord->GetImageType() : 0) + (bUsed ? 0 : 5);
}

int CWorkspaceBar::GetSubdomainImage(const CFEMInterfaceSubdomainData* pRecord, int bUsed)
{
    // Used is 8 or 9, unused 10 or 11: kind 1, unused, gives 8 + 1 + 2 = 11. The handlers below
    // test against 9 and 10 accordingly.
    return 8 + (pRecord && pRecord->m_nKind == 1 ? 1 : 0) + (bUsed ? 0 : 2);
}

void CWorkspaceBar::ClearGroup(HTREEITEM hGroup)
{
    // Deleting the selected item can move the selection to a sibling. With the data of all
    // siblings cleared first, OnTreeSelectionChanged finds no record there and selects nothing in
    // the frame.
    for (HTREEITEM child = m_wndTree.GetChildItem(hGroup); child; child = m_wndTree.GetNextSiblingItem(child))
        m_wndTree.SetItemData(child, 0);
    HTREEITEM child;
    // The first child is fetched anew each time because the handle just deleted can no longer lead
    // to its sibling.
    while ((child = m_wndTree.GetChildItem(hGroup)) != nullptr)
        m_wndTree.DeleteItem(child);
}

void CWorkspaceBar::AddPlaceholder(HTREEITEM hGroup)
{
    // The images for boundaries (14) and subdomains (9) lie in the used ranges, so RecomputeUnused
    // does not take a placeholder for an unused record.
    int image = 23;
    if (hGroup == m_wndTree.m_hBoundaries)
        image = 14;
    else if (hGroup == m_wndTree.m_hSubdomains || hGroup == m_wndTree.m_hProjectMaterials)
        image = 9;
    CString text;
    text.LoadString(IDS_TREE_EMPTY);
    HTREEITEM item = m_wndTree.InsertItem(text, image, image, hGroup);
    m_wndTree.SetItemData(item, 0);
}

void CWorkspaceBar::DeletePlaceholders(HTREEITEM hGroup)
{
    HTREEITEM child = m_wndTree.GetChildItem(hGroup);
    while (child)
    {
        // Fetched before the deletion, after which the child's handle is no longer valid.
        const HTREEITEM next = m_wndTree.GetNextSiblingItem(child);
        if (m_wndTree.GetItemData(child) == 0)
            m_wndTree.DeleteItem(child);
        child = next;
    }
}

HTREEITEM CWorkspaceBar::AddLeaf(HTREEITEM hGroup, LPCSTR lpszText, int nImage, void* pRecord)
{
    // A group shows either records or its placeholder, so the placeholder goes as soon as a record
    // arrives.
    DeletePlaceholders(hGroup);
    HTREEITEM item = m_wndTree.InsertItem(lpszText, nImage, nImage, hGroup);
    if (!item)
        return nullptr;
    // The item borrows the pointer and nothing here frees it. The record has to outlive the item,
    // since the handlers cast the data back and write through it.
    m_wndTree.SetItemData(item, reinterpret_cast<DWORD_PTR>(pRecord));
    m_wndTree.SortGroup(hGroup);
    m_wndTree.Invalidate();
    return item;
}

HTREEITEM CWorkspaceBar::AddBoundaryItem(CFEMInterfaceBoundCondData* pRecord, int bUsed)
{
    // A record without a label gets no item, because the frame is later asked for it by that
    // label. Duplicates are not looked for here; UpdateTree does that before calling.
    if (!pRecord || pRecord->m_strLabel.IsEmpty())
        return nullptr;
    return AddLeaf(m_wndTree.m_hBoundaries, pRecord->m_strLabel, GetBoundaryImage(pRecord, bUsed), pRecord);
}

HTREEITEM CWorkspaceBar::AddSubdomainItem(CFEMInterfaceSubdomainData* pRecord, int bUsed)
{
    if (!pRecord || pRecord->m_strLabel.IsEmpty())
        return nullptr;
    return AddLeaf(m_wndTree.m_hSubdomains, pRecord->m_strLabel, GetSubdomainImage(pRecord, bUsed), pRecord);
}

HTREEITEM CWorkspaceBar::AddMaterialItem(CFEMInterfaceMaterialData* pMaterial)
{
    if (!pMaterial || pMaterial->m_strName.IsEmpty())
        return nullptr;
    return AddLeaf(m_wndTree.m_hProjectMaterials, pMaterial->m_strName, 9, pMaterial);
}

HTREEITEM CWorkspaceBar::AddMeshSizeItem(CFEMInterfaceMeshSizeData* pRecord)
{
    if (!pRecord || pRecord->m_strName.IsEmpty())
        return nullptr;
    return AddLeaf(m_wndTree.m_hMeshSizes, pRecord->m_strName, 23, pRecord);
}

void CWorkspaceBar::UpdateTree(CFEMInterfaceTreeData* pTreeData)
{
    if (!pTreeData || !m_wndTree.m_bWindowExists)
        return;
    // Drawing is held back while groups are emptied and refilled. There must be no return between
    // here and the matching call at the end, or the tree would stay frozen.
    m_wndTree.SendMessage(WM_SETREDRAW, FALSE);
    CProjectTree& tree = m_wndTree;
    auto usedAt = [](const std::vector<int>& used, size_t records, size_t i) {
        // When the list of used flags does not match the records in length, the record is shown as
        // used.
        return used.size() == records ? used[i] : 1;
    };
    if (pTreeData->m_nUpdateBounds)
    {
        ClearGroup(tree.m_hBoundaries);
        const auto& records = pTreeData->m_NamedBoundCondData;
        // Null records are skipped, and of several records with one label the first gets the item,
        // as a label has to identify a single leaf.
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i] && !tree.FindChild(tree.m_hBoundaries, records[i]->m_strLabel))
                AddBoundaryItem(records[i], usedAt(pTreeData->m_NamedBoundCondUsed, records.size(), i));
        // Tested on the tree rather than on the record list: a list whose records were all skipped
        // also needs the placeholder.
        if (!tree.GetChildItem(tree.m_hBoundaries))
            AddPlaceholder(tree.m_hBoundaries);
        for (int used : pTreeData->m_NamedBoundCondUsed)
            if (!used)
                m_bUnusedBoundaries = 1;
    }
    if (pTreeData->m_nUpdateSubdomains)
    {
        ClearGroup(tree.m_hSubdomains);
        const auto& records = pTreeData->m_NamedSubdomainData;
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i] && !tree.FindChild(tree.m_hSubdomains, records[i]->m_strLabel))
                AddSubdomainItem(records[i], usedAt(pTreeData->m_NamedSubdomainUsed, records.size(), i));
        if (!tree.GetChildItem(tree.m_hSubdomains))
            AddPlaceholder(tree.m_hSubdomains);
        for (int used : pTreeData->m_NamedSubdomainUsed)
            if (!used)
                m_bUnusedSubdomains = 1;
    }
    if (pTreeData->m_nUpdateMaterials)
    {
        ClearGroup(tree.m_hProjectMaterials);
        for (CFEMInterfaceMaterialData* material : pTreeData->m_MaterialData)
            if (material && !tree.FindChild(tree.m_hProjectMaterials, material->m_strName))
                AddMaterialItem(material);
        if (!tree.GetChildItem(tree.m_hProjectMaterials))
            AddPlaceholder(tree.m_hProjectMaterials);
    }
    if (pTreeData->m_nUpdateMeshSizes)
    {
        ClearGroup(tree.m_hMeshSizes);
        for (CFEMInterfaceMeshSizeData* record : pTreeData->m_MeshSizeData)
            if (record && !tree.FindChild(tree.m_hMeshSizes, record->m_strName))
                AddMeshSizeItem(record);
        if (!tree.GetChildItem(tree.m_hMeshSizes))
            AddPlaceholder(tree.m_hMeshSizes);
    }
    // Turning drawing on again does not repaint what changed meanwhile, hence the Invalidate.
    m_wndTree.SendMessage(WM_SETREDRAW, TRUE);
    m_wndTree.Invalidate();
}

void CWorkspaceBar::OnTreeSelectionChanged()
{
    CMainFrame* frame = GetFrame();
    if (!frame)
        return;
    // Cleared before the tests below, so that choosing a group, a placeholder, a material or a
    // mesh size leaves nothing selected in the frame.
    frame->ClearSelection();
    const HTREEITEM item = m_wndTree.GetSelectedItem();
    if (!item || !m_wndTree.GetItemData(item))
        return;
    const int kind = m_wndTree.GetItemKind(item);
    if (kind == CProjectTree::kindSubdomainLeaf)
        frame->SelectSubdomainByName(m_wndTree.GetItemText(item));
    else if (kind == CProjectTree::kindBoundaryLeaf)
        frame->SelectBoundaryByName(m_wndTree.GetItemText(item));
}

void CWorkspaceBar::OpenSelectedItem()
{
    CMainFrame* frame = GetFrame();
    const HTREEITEM item = m_wndTree.GetSelectedItem();
    if (!frame || !item)
        return;
    // Fixed items are recognised by their handles and open a view or dialog of their own. Anything
    // else is edited if it carries a record; a placeholder with data 0 does nothing.
    if (item == m_wndTree.m_hProject)
        frame->EditProjectProperties();
    else if (item == m_wndTree.m_hGeometry)
        frame->ShowFieldView();
    else if (item == m_wndTree.m_hMaterialLibrary)
        frame->EditMaterialLibrary();
    else if (item == m_wndTree.m_hMeshSettings)
        frame->EditMeshProperties();
    else if (item == m_wndTree.m_hSolver)
        frame->EditSolverProperties();
    else if (item == m_wndTree.m_hPlots)
        frame->EditPlotProperties();
    else if (m_wndTree.GetItemData(item))
        OnEditItem();
}

// Tells the tree whether to accept the new label. FALSE follows an empty text or a name already
// taken in the same group; TRUE follows a completed rename.
BOOL CWorkspaceBar::RenameSelectedItem(LPCSTR lpszNewText)
{
    const HTREEITEM item = m_wndTree.GetSelectedItem();
    const CString newText = lpszNewText;
    // An empty label renames nothing; the tree keeps the old label.
    if (!item || newText.IsEmpty())
        return FALSE;
    const HTREEITEM group = m_wndTree.GetRecordGroup(item);
    if (!group)
        return TRUE;
    if (m_wndTree.FindChild(group, newText, item))
    {
        UINT message = IDS_RENAME_MESHSIZE_EXISTS;
        if (group == m_wndTree.m_hBoundaries)
            message = IDS_RENAME_BOUNDARY_EXISTS;
        else if (group == m_wndTree.m_hSubdomains)
            message = IDS_RENAME_SUBDOMAIN_EXISTS;
        else if (group == m_wndTree.m_hProjectMaterials)
            message = IDS_RENAME_MATERIAL_EXISTS;
        AfxMessageBox(message, MB_OK);
        m_wndTree.SetFocus();
        return FALSE;
    }
    void* record = reinterpret_cast<void*>(m_wndTree.GetItemData(item));
    if (!record)
        return TRUE;
    // The item still has its old text here. The frame is told of the change first, with both
    // names, while the record still bears the old label as well; the record itself is changed
    // afterwards.
    const CString oldText = m_wndTree.GetItemText(item);
    CMainFrame* frame = GetFrame();
    if (group == m_wndTree.m_hBoundaries)
    {
        if (frame)
            frame->RenameBoundary(oldText, newText);
        static_cast<CFEMInterfaceBoundCondData*>(record)->m_strLabel = newText;
    }
    else if (group == m_wndTree.m_hSubdomains)
    {
        if (frame)
            frame->RenameSubdomain(oldText, newText);
        static_cast<CFEMInterfaceSubdomainData*>(record)->m_strLabel = newText;
    }
    else if (group == m_wndTree.m_hProjectMaterials)
    {
        if (frame)
            frame->RenameMaterial(oldText, newText);
        static_cast<CFEMInterfaceMaterialData*>(record)->m_strName = newText;
    }
    else
    {
        // The mesh-size record is renamed by the document itself.
        if (frame)
            frame->RenameMeshSize(oldText, newText);
        else
            static_cast<CFEMInterfaceMeshSizeData*>(record)->m_strName = newText;
    }
    return TRUE;
}

// Finds out from the images whether a group still has an unused record, and stops at the first
// one. For boundaries the limit is 17, so image 19 returns 1, while a placeholder with image 14 is
// passed over.
int CWorkspaceBar::RecomputeUnused(HTREEITEM hGroup, int nFirstUnusedImage) const
{
    for (HTREEITEM child = m_wndTree.GetChildItem(hGroup); child; child = m_wndTree.GetNextSiblingItem(child))
    {
        int image = 0, selected = 0;
        m_wndTree.GetItemImage(child, image, selected);
        if (image >= nFirstUnusedImage)
            return 1;
    }
    return 0;
}

void CWorkspaceBar::OnEditItem()
{
    CMainFrame* frame = GetFrame();
    const HTREEITEM item = m_wndTree.GetSelectedItem();
    void* record = item ? reinterpret_cast<void*>(m_wndTree.GetItemData(item)) : nullptr;
    if (frame && record)
    {
        int image = 0, selected = 0;
        // Read before the edit, as the image is where the used state is kept. A boundary with
        // image 18 is unused; if the edit changes its type to 3, the new image is 12 + 3 + 5 = 20
        // and it remains unused.
        m_wndTree.GetItemImage(item, image, selected);
        switch (m_wndTree.GetItemKind(item))
        {
        case CProjectTree::kindBoundaryLeaf:
        {
            auto* boundary = static_cast<CFEMInterfaceBoundCondData*>(record);
            // The item handle is used again after this call, so the edit must not rebuild the
            // group. The same goes for the other three kinds.
            frame->EditBoundaryRecord(boundary);
            const int next = GetBoundaryImage(boundary, image <= 16);
            m_wndTree.SetItemImage(item, next, next);
            break;
        }
        case CProjectTree::kindSubdomainLeaf:
        {
            auto* subdomain = static_cast<CFEMInterfaceSubdomainData*>(record);
            frame->EditSubdomainRecord(subdomain);
            const int next = GetSubdomainImage(subdomain, image <= 9);
            m_wndTree.SetItemImage(item, next, next);
            break;
        }
        case CProjectTree::kindProjectMaterialLeaf:
        {
            auto* material = static_cast<CFEMInterfaceMaterialData*>(record);
            frame->EditMaterialRecord(material);
            // The name may have been changed in the edit, so the item takes it over from the
            // record.
            m_wndTree.SetItemText(item, material->m_strName);
            break;
        }
        case CProjectTree::kindMeshSizeLeaf:
        {
            auto* size = static_cast<CFEMInterfaceMeshSizeData*>(record);
            frame->EditMeshSizeRecord(size);
            m_wndTree.SetItemText(item, size->m_strName);
            break;
        }
        default:
            break;
        }
        m_wndTree.SelectItem(item);
    }
    m_wndTree.SetFocus();
}

void CWorkspaceBar::OnRenameItem()
{
    if (HTREEITEM item = m_wndTree.GetSelectedItem())
        if (m_wndTree.GetItemData(item))
            m_wndTree.EditLabel(item);
    m_wndTree.SetFocus();
}

void CWorkspaceBar::OnDeleteItem()
{
    const HTREEITEM item = m_wndTree.GetSelectedItem();
    const HTREEITEM group = m_wndTree.GetRecordGroup(item);
    if (!item || !group || !m_wndTree.GetItemData(item))
    {
        m_wndTree.SetFocus();
        return;
    }
    // Copied now because the text goes with the item, and the frame needs the name to find the
    // record.
    const CString name = m_wndTree.GetItemText(item);
    // Data 0 stands for no record, so the item lets go of its record before the deletion can set
    // off a selection change.
    m_wndTree.SetItemData(item, 0);
    m_wndTree.DeleteItem(item);
    if (CMainFrame* frame = GetFrame())
    {
        if (group == m_wndTree.m_hSubdomains)
            frame->DeleteSubdomainRecord(name, 1);
        else if (group == m_wndTree.m_hBoundaries)
            frame->DeleteBoundaryRecord(name, 1);
        else if (group == m_wndTree.m_hProjectMaterials)
            frame->DeleteMaterialRecord(name);
        else
            frame->DeleteMeshSizeRecord(name);
    }
    if (!m_wndTree.GetChildItem(group))
        AddPlaceholder(group);
    // The deleted record may have been the last unused one. The flag is worked out again from the
    // remaining images, as it decides whether the command to delete unused records is offered.
    if (group == m_wndTree.m_hBoundaries)
        m_bUnusedBoundaries = RecomputeUnused(group, 17);
    else if (group == m_wndTree.m_hSubdomains)
        m_bUnusedSubdomains = RecomputeUnused(group, 10);
    m_wndTree.Invalidate();
    m_wndTree.SetFocus();
}

// Removes the unused records of the group that holds the selected leaf, boundaries or subdomains.
// The images decide what is unused, and the frame is then told each name.
void CWorkspaceBar::OnDeleteUnused()
{
    const HTREEITEM item = m_wndTree.GetSelectedItem();
    const HTREEITEM group = item ? m_wndTree.GetParentItem(item) : nullptr;
    const bool boundaries = group && group == m_wndTree.m_hBoundaries;
    const bool subdomains = group && group == m_wndTree.m_hSubdomains;
    // Outside both groups this refers to the subdomain flag, but the test below returns before
    // reading it.
    int& flag = boundaries ? m_bUnusedBoundaries : m_bUnusedSubdomains;
    if ((!boundaries && !subdomains) || !flag)
    {
        m_wndTree.SetFocus();
        return;
    }
    // Cleared in advance, because the loop removes each leaf with an unused image that carries a
    // record.
    flag = 0;
    const int firstUnused = boundaries ? 17 : 10;
    CMainFrame* frame = GetFrame();
    HTREEITEM child = m_wndTree.GetChildItem(group);
    while (child)
    {
        // The next sibling is fetched while the child still exists, since the loop may delete it.
        const HTREEITEM next = m_wndTree.GetNextSiblingItem(child);
        int image = 0, selected = 0;
        m_wndTree.GetItemImage(child, image, selected);
        if (image >= firstUnused && m_wndTree.GetItemData(child))
        {
            const CString name = m_wndTree.GetItemText(child);
            m_wndTree.SetItemData(child, 0);
            m_wndTree.DeleteItem(child);
            if (frame)
            {
                if (boundaries)
                    frame->DeleteBoundaryRecord(name, 0);
                else
                    frame->DeleteSubdomainRecord(name, 0);
            }
        }
        child = next;
    }
    if (!m_wndTree.GetChildItem(group))
        AddPlaceholder(group);
    m_wndTree.Invalidate();
    m_wndTree.SetFocus();
}

void CWorkspaceBar::OnBoundarySummary()
{
    if (CMainFrame* frame = GetFrame())
        frame->ShowBoundarySummary();
    m_wndTree.SetFocus();
}

void CWorkspaceBar::OnNewMaterial()
{
    CMainFrame* frame = GetFrame();
    // For the library the frame does all the work. For the project group the new record also gets
    // a leaf here, unless the frame returns null.
    const HTREEITEM item = m_wndTree.GetSelectedItem();
    if (frame && item == m_wndTree.m_hMaterialLibrary)
        frame->NewLibraryMaterial();
    else if (frame && item == m_wndTree.m_hProjectMaterials)
        if (CFEMInterfaceMaterialData* material = frame->NewProjectMaterial())
            AddMaterialItem(material);
    m_wndTree.SetFocus();
}

void CWorkspaceBar::OnMaterialLibrary()
{
    CMainFrame* frame = GetFrame();
    if (frame && m_wndTree.GetSelectedItem() == m_wndTree.m_hMaterialLibrary)
        frame->EditMaterialLibrary();
    m_wndTree.SetFocus();
}

void CWorkspaceBar::OnUpdateHasRecord(CCmdUI* pCmdUI)
{
    const HTREEITEM item = m_wndTree.GetSelectedItem();
    pCmdUI->Enable(item && m_wndTree.GetItemData(item) != 0);
}

void CWorkspaceBar::OnUpdateDeleteUnused(CCmdUI* pCmdUI)
{
    const HTREEITEM item = m_wndTree.GetSelectedItem();
    const HTREEITEM parent = item ? m_wndTree.GetParentItem(item) : nullptr;
    // Mirrors the conditions at the top of OnDeleteUnused; the two have to be changed together.
    pCmdUI->Enable(parent && ((parent == m_wndTree.m_hSubdomains && m_bUnusedSubdomains) ||
                              (parent == m_wndTree.m_hBoundaries && m_bUnusedBoundaries)));
}

void CWorkspaceBar::OnUpdateBoundarySummary(CCmdUI* pCmdUI)
{
    const HTREEITEM item = m_wndTree.GetSelectedItem();
    // The data test rules out the placeholder of an empty group.
    pCmdUI->Enable(item && m_wndTree.GetItemKind(item) == CProjectTree::kindBoundaryLeaf &&
                   m_wndTree.GetItemData(item) != 0);
}

void CWorkspaceBar::OnUpdateNewMaterial(CCmdUI* pCmdUI)
{
    // Enabled for any selection; OnNewMaterial itself checks which item is selected.
    pCmdUI->Enable(TRUE);
}

void CWorkspaceBar::OnUpdateMaterialLibrary(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_wndTree.GetSelectedItem() == m_wndTree.m_hMaterialLibrary);
}

void CWorkspaceBar::OnContextMenu(CWnd*, CPoint point)
{
    // Coordinates of -1, -1 mean the menu was asked for by keyboard. For a mouse click the item
    // under the pointer is selected first, because the commands act on the selected item; a click
    // beside the items leaves the selection as it was.
    if (point.x != -1 || point.y != -1)
    {
        CPoint client = point;
        m_wndTree.ScreenToClient(&client);
        if (HTREEITEM item = m_wndTree.HitTest(client))
            m_wndTree.SelectItem(item);
    }
    m_wndTree.SetFocus();
    const int kind = m_wndTree.GetSelectedKind();
    UINT menuId = 0;
    // The range test relies on the leaf kinds being consecutive in the enumeration, from the
    // subdomain leaf to the mesh size leaf. A kind added between them would get this menu too.
    if (kind >= CProjectTree::kindSubdomainLeaf && kind <= CProjectTree::kindMeshSizeLeaf)
        menuId = IDR_MENU_TREE;
    else if (kind == CProjectTree::kindMaterialsChild)
        menuId = IDR_MENU_TREE_MATERIAL;
    if (!menuId)
        return;
    if (point.x == -1 && point.y == -1)
    {
        CRect rect;
        // A keyboard menu opens at the lower right corner of the item's label, converted to screen
        // coordinates. If the rectangle cannot be had, the point stays at -1, -1.
        if (m_wndTree.GetItemRect(m_wndTree.GetSelectedItem(), &rect, TRUE))
        {
            m_wndTree.ClientToScreen(&rect);
            point = rect.BottomRight();
        }
    }
    ShowContextMenu(menuId, point);
}
