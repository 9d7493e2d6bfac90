/*
 * Shows the project's and the library's materials in two lists and copies or deletes the selected
 * ones. Each row leads back to its material object, so the lists and the two vectors behind them
 * have to change together. CopySelected and DeleteSelected do this for either direction, and the
 * button and double-click handlers just choose the lists. The focus flags tell OnDelete which list
 * is meant, and idle messages keep the buttons enabled or disabled to match the selection.
 */
#include "FEMInterfaceMaterialExportPropPage.h"

#include "SetupDialogControls.h"
#include "SetupMaterialRows.h"

#include <algorithm>

using namespace SetupDialogControls;

IMPLEMENT_DYNAMIC(CFEMInterfaceMaterialExportPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceMaterialExportPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_SETUP_EXPORT_ADD, OnAdd)
    ON_BN_CLICKED(IDC_SETUP_EXPORT_SAVE, OnSave)
    ON_BN_CLICKED(IDC_SETUP_EXPORT_DELETE, OnDelete)
    ON_NOTIFY(NM_DBLCLK, IDC_SETUP_EXPORT_LIBRARY, OnLibraryDoubleClick)
    ON_NOTIFY(NM_DBLCLK, IDC_SETUP_EXPORT_PROJECT, OnProjectDoubleClick)
    ON_NOTIFY(NM_SETFOCUS, IDC_SETUP_EXPORT_LIBRARY, OnLibrarySetFocus)
    ON_NOTIFY(NM_SETFOCUS, IDC_SETUP_EXPORT_PROJECT, OnProjectSetFocus)
    ON_UPDATE_COMMAND_UI(IDC_SETUP_EXPORT_ADD, OnUpdateAdd)
    ON_UPDATE_COMMAND_UI(IDC_SETUP_EXPORT_SAVE, OnUpdateSave)
    ON_UPDATE_COMMAND_UI(IDC_SETUP_EXPORT_DELETE, OnUpdateDelete)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
END_MESSAGE_MAP()

CFEMInterfaceMaterialExportPropPage::CFEMInterfaceMaterialExportPropPage()
    : CPropertyPage(IDD_SETUP_EXPORT), m_bLibraryFocused(0), m_bProjectFocused(0), m_pLibraryData(nullptr),
      m_pProjectMaterials(nullptr)
{
    SetPageIcon(this, IDI_SETUP_EXPORT);
}

CFEMInterfaceMaterialExportPropPage::~CFEMInterfaceMaterialExportPropPage() { m_SmallImages.DeleteImageList(); }

void CFEMInterfaceMaterialExportPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SETUP_EXPORT_PROJECT, m_ProjectList);
    DDX_Control(pDX, IDC_SETUP_EXPORT_LIBRARY, m_LibraryList);
    DDX_Control(pDX, IDC_SETUP_EXPORT_ADD, m_AddButton);
    DDX_Control(pDX, IDC_SETUP_EXPORT_SAVE, m_SaveButton);
    DDX_Control(pDX, IDC_SETUP_EXPORT_DELETE, m_DeleteButton);
    DDX_Control(pDX, IDC_SETUP_EXPORT_GROUP, m_Group);
}

BOOL CFEMInterfaceMaterialExportPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_AddButton.SetImage(IDB_SETUP_ADD_MATERIAL, SetupMaterialRows::kMaskColour);
    m_SaveButton.SetImage(IDB_SETUP_EXPORT_MATERIAL, SetupMaterialRows::kMaskColour);
    m_DeleteButton.SetImage(IDB_SETUP_DELETE_MATERIAL, SetupMaterialRows::kMaskColour);
    SetupMaterialRows::CreateImages(m_SmallImages);
    const UINT titles[] = {IDS_SETUP_PROJECT_MATERIALS, IDS_SETUP_LIBRARY_MATERIALS};
    CZeltListCtrl* lists[] = {&m_ProjectList, &m_LibraryList};
    for (int i = 0; i < 2; ++i)
    {
        lists[i]->SetExtendedStyle(lists[i]->GetExtendedStyle() | LVS_EX_FULLROWSELECT);
        lists[i]->SetImageList(&m_SmallImages, LVSIL_SMALL);
        CRect client;
        lists[i]->GetClientRect(&client);
        // The single column takes the full client width of its list.
        lists[i]->InsertColumn(0, LoadText(titles[i]), LVCFMT_LEFT, client.Width());
        lists[i]->SetSortColumn(0, TRUE);
    }
    FillLists();
    return TRUE;
}

BOOL CFEMInterfaceMaterialExportPropPage::OnSetActive()
{
    // Rebuilds the rows on each activation, which takes in materials added or removed while
    // another page was in front.
    FillLists();
    return CPropertyPage::OnSetActive();
}

void CFEMInterfaceMaterialExportPropPage::FillLists()
{
    // Rows can be changed only after DDX_Control has attached both list windows.
    if (!m_LibraryList.m_hWnd || !m_ProjectList.m_hWnd)
        return;
    // Cleared before the null checks, so a source that is not set leaves its list empty.
    m_LibraryList.DeleteAllItems();
    m_ProjectList.DeleteAllItems();
    if (m_pLibraryData)
        for (CFEMInterfaceMaterialData* material : m_pLibraryData->m_MaterialData)
            SetupMaterialRows::InsertRow(m_LibraryList, material, TRUE);
    if (m_pProjectMaterials)
        for (CFEMInterfaceMaterialData* material : *m_pProjectMaterials)
            SetupMaterialRows::InsertRow(m_ProjectList, material, TRUE);
    m_LibraryList.SortListItems();
    m_ProjectList.SortListItems();
}

void CFEMInterfaceMaterialExportPropPage::CopySelected(CListCtrl& from, CZeltListCtrl& to,
                                                      std::vector<CFEMInterfaceMaterialData*>& target)
{
    // Walks the selection from the row after the last hit: with rows 1 and 4 selected it gets 1,
    // then 4, then -1 and stops. Insertion and sorting touch the other list, so these row numbers
    // stay valid.
    for (int row = from.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = from.GetNextItem(row, LVNI_SELECTED))
    {
        CFEMInterfaceMaterialData* material = SetupMaterialRows::RowMaterial(from, row);
        // The names are looked up in the target list as it grows, so two selected rows with the
        // same name give one copy.
        if (!material || SetupMaterialRows::FindRow(to, from.GetItemText(row, 0)) >= 0)
            continue;
        // Each side needs an object of its own, because DeleteSelected frees the material and
        // would otherwise leave the other side with a dead pointer. The target vector holds the
        // new copy from here on.
        CFEMInterfaceMaterialData* copy = new CFEMInterfaceMaterialData(material);
        target.push_back(copy);
        SetupMaterialRows::InsertRow(to, copy, TRUE);
        to.SortListItems();
    }
}

void CFEMInterfaceMaterialExportPropPage::DeleteSelected(CListCtrl& list,
                                                        std::vector<CFEMInterfaceMaterialData*>& materials)
{
    // Runs from the bottom because deleting a row moves the later ones up. With rows 1 and 2
    // selected, an upward count would delete 1, find the old row 2 now at 1 and step past it.
    for (int row = list.GetItemCount() - 1; row >= 0; --row)
    {
        if (!(list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
            continue;
        // Fetched before the row goes, since the row is what leads to the material.
        CFEMInterfaceMaterialData* material = SetupMaterialRows::RowMaterial(list, row);
        list.DeleteItem(row);
        // A material that is not in the vector loses its row but is not freed here.
        auto found = std::find(materials.begin(), materials.end(), material);
        if (found == materials.end())
            continue;
        // Taken out of the vector before it is freed, so the vector never holds a pointer to a
        // deleted object.
        materials.erase(found);
        delete material;
    }
}

void CFEMInterfaceMaterialExportPropPage::OnAdd()
{
    if (m_pProjectMaterials)
        CopySelected(m_LibraryList, m_ProjectList, *m_pProjectMaterials);
}

void CFEMInterfaceMaterialExportPropPage::OnSave()
{
    if (m_pLibraryData)
        CopySelected(m_ProjectList, m_LibraryList, m_pLibraryData->m_MaterialData);
}

// Clicking the button takes the focus away from the lists, so the flags recall which list had it
// last. At the start both are 0 and nothing is deleted.
void CFEMInterfaceMaterialExportPropPage::OnDelete()
{
    if (m_bLibraryFocused && m_pLibraryData)
        DeleteSelected(m_LibraryList, m_pLibraryData->m_MaterialData);
    else if (m_bProjectFocused && m_pProjectMaterials)
        DeleteSelected(m_ProjectList, *m_pProjectMaterials);
}

void CFEMInterfaceMaterialExportPropPage::OnLibraryDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Copies the whole selection, just as the button does, and not merely the row under the mouse.
    OnAdd();
}

void CFEMInterfaceMaterialExportPropPage::OnProjectDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    OnSave();
}

void CFEMInterfaceMaterialExportPropPage::OnLibrarySetFocus(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // The two flags are set as a pair, here and in the project handler, so at most one of them is
    // 1.
    m_bLibraryFocused = 1;
    m_bProjectFocused = 0;
}

void CFEMInterfaceMaterialExportPropPage::OnProjectSetFocus(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    m_bLibraryFocused = 0;
    m_bProjectFocused = 1;
}

void CFEMInterfaceMaterialExportPropPage::OnUpdateAdd(CCmdUI* pCmdUI)
{
    // With nothing selected the copy loop would have no row to work on, so the button is disabled.
    pCmdUI->Enable(m_LibraryList.GetSelectedCount() > 0);
}

void CFEMInterfaceMaterialExportPropPage::OnUpdateSave(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_ProjectList.GetSelectedCount() > 0);
}

void CFEMInterfaceMaterialExportPropPage::OnUpdateDelete(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_LibraryList.GetSelectedCount() > 0 || m_ProjectList.GetSelectedCount() > 0);
}

// Dialogs do not run the command update handlers by themselves. MFC sends this message when the
// dialog's message loop is idle, and the call below then runs them.
LRESULT CFEMInterfaceMaterialExportPropPage::OnKickIdle(WPARAM, LPARAM)
{
    // FALSE leaves controls that have no handler as they are instead of disabling them.
    UpdateDialogControls(this, FALSE);
    // Zero asks for no further idle calls until more messages have arrived.
    return 0;
}
