/*
 * Builds the fixed part of the project tree and turns user input into calls on the parent
 * CWorkspaceBar. InsertFixedItems has to run first, because items are classified by comparing them
 * or their parents with the handles it stores. Selection changes, double clicks and finished label
 * edits are passed to the parent, which does the actual work on the selected item. Item data ties
 * a leaf to its record, and SortGroup borrows that slot while it sorts.
 */
#include "ProjectTree.h"

#include "OrvantaResource.h"
#include "WorkspaceBar.h"

#include <utility>
#include <vector>

namespace {

HTREEITEM InsertFixed(CTreeCtrl& tree, UINT nText, int nImage, int nSelected, HTREEITEM hParent)
{
    CString text;
    text.LoadString(nText);
    return tree.InsertItem(text, nImage, nSelected, hParent);
}

// While a group is sorted its items carry their texts as item data (see SortGroup).
int CALLBACK CompareByText(LPARAM lParam1, LPARAM lParam2, LPARAM)
{
    // lstrcmpA orders by the user's locale and not by byte values.
    return lstrcmpA(reinterpret_cast<LPCSTR>(lParam1), reinterpret_cast<LPCSTR>(lParam2));
}

} // namespace

// The control sends these notifications to its parent; MFC reflects them back to this class.
BEGIN_MESSAGE_MAP(CProjectTree, CTreeCtrl)
    ON_WM_DESTROY()
    ON_WM_KEYDOWN()
    ON_NOTIFY_REFLECT(TVN_SELCHANGEDA, OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDITA, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDITA, OnEndLabelEdit)
    ON_NOTIFY_REFLECT(NM_DBLCLK, OnDblClk)
    ON_NOTIFY_REFLECT(TVN_DELETEITEMA, OnDeleteItem)
END_MESSAGE_MAP()

CProjectTree::CProjectTree()
    : m_hProject(nullptr), m_hGeometry(nullptr), m_hMaterials(nullptr), m_hMaterialLibrary(nullptr),
      m_hProjectMaterials(nullptr), m_hSubdomains(nullptr), m_hBoundaries(nullptr), m_hMesh(nullptr),
      m_hMeshSettings(nullptr), m_hMeshSizes(nullptr), m_hSolver(nullptr), m_hPlots(nullptr), m_bWindowExists(0)
{
}

CProjectTree::~CProjectTree()
{
}

// Meant to run once per window: a second call would add a second set of items and overwrite the
// handles. Parents are inserted before their children, which need the parent's handle.
void CProjectTree::InsertFixedItems()
{
    m_hProject = InsertFixed(*this, IDS_TREE_PROJECT, 0, 1, TVI_ROOT);
    m_hGeometry = InsertFixed(*this, IDS_TREE_GEOMETRY, 2, 3, TVI_ROOT);
    m_hMaterials = InsertFixed(*this, IDS_TREE_MATERIALS, 4, 5, TVI_ROOT);
    m_hMaterialLibrary = InsertFixed(*this, IDS_TREE_MATERIAL_LIBRARY, 6, 6, m_hMaterials);
    m_hProjectMaterials = InsertFixed(*this, IDS_TREE_PROJECT_MATERIALS, 6, 6, m_hMaterials);
    m_hSubdomains = InsertFixed(*this, IDS_TREE_SUBDOMAINS, 9, 9, TVI_ROOT);
    m_hBoundaries = InsertFixed(*this, IDS_TREE_BOUNDARIES, 14, 14, TVI_ROOT);
    m_hMesh = InsertFixed(*this, IDS_TREE_MESH, 22, 23, TVI_ROOT);
    m_hMeshSettings = InsertFixed(*this, IDS_TREE_MESH_SETTINGS, 22, 23, m_hMesh);
    m_hMeshSizes = InsertFixed(*this, IDS_TREE_MESH_SIZES, 22, 23, m_hMesh);
    m_hSolver = InsertFixed(*this, IDS_TREE_SOLVER, 24, 25, TVI_ROOT);
    m_hPlots = InsertFixed(*this, IDS_TREE_PLOTS, 26, 27, TVI_ROOT);
    m_bWindowExists = 1;
}

int CProjectTree::GetItemKind(HTREEITEM hItem) const
{
    if (!hItem)
        return kindNone;
    // The order must match the enum, since the kind is the index plus one: m_hMesh at index 5
    // gives kindMesh, 6. m_hMeshSettings is not listed and ends as kindNone.
    const HTREEITEM fixed[] = {m_hProject, m_hGeometry, m_hMaterials, m_hSubdomains, m_hBoundaries,
                               m_hMesh, m_hMeshSizes, m_hSolver, m_hPlots};
    for (int i = 0; i < 9; ++i)
        if (hItem == fixed[i])
            return i + 1;
    if (hItem == m_hMaterialLibrary || hItem == m_hProjectMaterials)
        return kindMaterialsChild;
    // Only direct children of a group count as leaves; anything deeper gives kindNone.
    const HTREEITEM parent = GetParentItem(hItem);
    if (parent == m_hSubdomains)
        return kindSubdomainLeaf;
    if (parent == m_hBoundaries)
        return kindBoundaryLeaf;
    if (parent == m_hMaterialLibrary)
        return kindLibraryLeaf;
    if (parent == m_hProjectMaterials)
        return kindProjectMaterialLeaf;
    if (parent == m_hMeshSizes)
        return kindMeshSizeLeaf;
    return kindNone;
}

HTREEITEM CProjectTree::GetRecordGroup(HTREEITEM hItem) const
{
    if (!hItem)
        return nullptr;
    const HTREEITEM parent = GetParentItem(hItem);
    // The material library is left out, so its leaves have no record group.
    if (parent == m_hBoundaries || parent == m_hSubdomains || parent == m_hProjectMaterials || parent == m_hMeshSizes)
        return parent;
    return nullptr;
}

HTREEITEM CProjectTree::FindChild(HTREEITEM hGroup, LPCSTR lpszText, HTREEITEM hExcept) const
{
    // The comparison is case-sensitive: "Steel" and "steel" are different names.
    for (HTREEITEM child = GetChildItem(hGroup); child; child = GetNextSiblingItem(child))
        if (child != hExcept && GetItemText(child) == lpszText)
            return child;
    return nullptr;
}

void CProjectTree::SortGroup(HTREEITEM hGroup)
{
    // The sort callback receives only item data, so each child's data is saved, replaced by a
    // pointer to its text and put back afterwards. Nothing may read the data as a record in
    // between.
    std::vector<std::pair<HTREEITEM, CString>> texts;
    for (HTREEITEM child = GetChildItem(hGroup); child; child = GetNextSiblingItem(child))
        texts.emplace_back(child, GetItemText(child));
    std::vector<DWORD_PTR> data;
    for (const auto& entry : texts)
        data.push_back(GetItemData(entry.first));
    // The pointers lead into the strings held by texts, which must stay unchanged until the sort
    // is done.
    for (const auto& entry : texts)
        SetItemData(entry.first, reinterpret_cast<DWORD_PTR>(static_cast<LPCSTR>(entry.second)));
    TVSORTCB sort = {};
    sort.hParent = hGroup;
    sort.lpfnCompare = CompareByText;
    SortChildrenCB(&sort);
    // Sorting moves items but keeps their handles, so each handle gets its own data back whatever
    // its new position.
    for (size_t i = 0; i < texts.size(); ++i)
        SetItemData(texts[i].first, data[i]);
}

BOOL CProjectTree::PreTranslateMessage(MSG* pMsg)
{
    CEdit* edit = GetEditControl();
    // An edit control exists only while a label is being edited; otherwise keys take the normal
    // route.
    if (edit && AfxGetSafeHwnd(edit) && pMsg->message == WM_KEYDOWN)
    {
        const bool ctrl = (::GetKeyState(VK_CONTROL) & 0x8000) != 0;
        if (ctrl)
        {
            // Returning TRUE ends the handling here, so the frame's accelerators do not act on the
            // project while the user edits text.
            switch (pMsg->wParam)
            {
            case 'A': edit->SendMessage(EM_SETSEL, 0, -1); return TRUE;
            case 'C': edit->SendMessage(WM_COPY); return TRUE;
            case 'V': edit->SendMessage(WM_PASTE); return TRUE;
            case 'X': edit->SendMessage(WM_CUT); return TRUE;
            case 'Z': edit->SendMessage(EM_UNDO); return TRUE;
            default: break;
            }
        }
        // These keys go straight to the edit control, so that Enter and Esc end the label edit and
        // Delete removes text instead of triggering a command.
        switch (pMsg->wParam)
        {
        case VK_RETURN:
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_ESCAPE:
        case VK_INSERT:
        case VK_DELETE:
            ::TranslateMessage(pMsg);
            ::DispatchMessageA(pMsg);
            return TRUE;
        default:
            break;
        }
    }
    return CTreeCtrl::PreTranslateMessage(pMsg);
}

void CProjectTree::OnDestroy()
{
    m_bWindowExists = 0;
    CTreeCtrl::OnDestroy();
}

void CProjectTree::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_F2)
    {
        // EditLabel still raises the begin-edit notification, so OnBeginLabelEdit can refuse the
        // item.
        if (HTREEITEM item = GetSelectedItem())
            EditLabel(item);
        return;
    }
    CTreeCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CProjectTree::OnSelChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (CWorkspaceBar* bar = dynamic_cast<CWorkspaceBar*>(GetParent()))
        bar->OnTreeSelectionChanged();
}

void CProjectTree::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMTVDISPINFOA* info = reinterpret_cast<NMTVDISPINFOA*>(pNMHDR);
    const HTREEITEM item = info->item.hItem;
    // A nonzero result refuses the edit. Top-level items have no parent, the fixed children are
    // named one by one, and item data 0 means there is no record to rename.
    const bool refused = !item || GetParentItem(item) == nullptr || item == m_hMaterialLibrary ||
                         item == m_hProjectMaterials || item == m_hMeshSettings || item == m_hMeshSizes ||
                         GetItemData(item) == 0;
    *pResult = refused ? 1 : 0;
}

void CProjectTree::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMTVDISPINFOA* info = reinterpret_cast<NMTVDISPINFOA*>(pNMHDR);
    *pResult = 1;
    // A null text means the edit was cancelled, so there is nothing to rename.
    if (!info->item.pszText)
    {
        *pResult = 0;
        return;
    }
    // The tree takes the new label only if the rename succeeds; otherwise the old text stays.
    if (CWorkspaceBar* bar = dynamic_cast<CWorkspaceBar*>(GetParent()))
        *pResult = bar->RenameSelectedItem(info->item.pszText) ? 1 : 0;
}

void CProjectTree::OnDblClk(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // The notification carries no position, so the cursor is read and converted to client
    // coordinates.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    const HTREEITEM item = HitTest(point);
    // OpenSelectedItem works on the selection, so the item hit must be the selected one. A double
    // click on empty space finds no item.
    if (item && item == GetSelectedItem())
        if (CWorkspaceBar* bar = dynamic_cast<CWorkspaceBar*>(GetParent()))
            bar->OpenSelectedItem();
}

// Nothing is freed here: the records behind the item data belong to the project data.
void CProjectTree::OnDeleteItem(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
}
