/*
 * Lets the user pick boundaries and give them stressed-volume entries, each edited in a modal
 * dialog. A row of the entries list and its element in m_MainData.m_StressedVolumes are matched by
 * boundary name, not by position, so the rows can be sorted without touching the vector. Removing,
 * button states and OK come from the base page, which reaches the vector through Entries().
 */
#include "FEMInterfaceStressedVolumeCompMainPropPage.h"

#include "ComputeBoundLists.h"
#include "FEMInterfaceStressedVolumeDlg.h"

#include "PellwickResource.h"

using namespace ComputeBoundLists;

// The runtime class names CPropertyPage as its parent because the template base declares none; for
// the same reason the base's handlers are listed in this message map.
IMPLEMENT_DYNCREATE(CFEMInterfaceStressedVolumeCompMainPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceStressedVolumeCompMainPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_COMPUTE_VOLUME_ADD, OnAddBound)
    ON_BN_CLICKED(IDC_COMPUTE_VOLUME_REMOVE, OnDeleteBound)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_UPDATE_COMMAND_UI(IDC_COMPUTE_VOLUME_ADD, OnUpdateAddBound)
    ON_UPDATE_COMMAND_UI(IDC_COMPUTE_VOLUME_REMOVE, OnUpdateDeleteBound)
    ON_NOTIFY(NM_DBLCLK, IDC_COMPUTE_VOLUME_BOUNDS, OnDblclkBoundsList)
    ON_NOTIFY(NM_DBLCLK, IDC_COMPUTE_VOLUME_ENTRIES, OnDblclkVolumesList)
END_MESSAGE_MAP()

CFEMInterfaceStressedVolumeCompMainPropPage::CFEMInterfaceStressedVolumeCompMainPropPage()
    : CFEMInterfaceVolumeCompMainPropPage({IDD_COMPUTE_VOLUME_MAIN, IDI_COMPUTE_VOLUME_MAIN, IDC_COMPUTE_VOLUME_BOUNDS,
                                           IDC_COMPUTE_VOLUME_ENTRIES, IDC_COMPUTE_VOLUME_ADD, IDC_COMPUTE_VOLUME_REMOVE,
                                           IDC_COMPUTE_VOLUME_FRAME, IDS_COMPUTE_VOLUME_BOUNDS, IDS_COMPUTE_VOLUME_ENTRIES})
{
}

CFEMInterfaceStressedVolumeCompMainPropPage::~CFEMInterfaceStressedVolumeCompMainPropPage() {}

std::vector<CFEMInterfaceStressedVolumeData>& CFEMInterfaceStressedVolumeCompMainPropPage::Entries()
{
    return m_MainData.m_StressedVolumes;
}

void CFEMInterfaceStressedVolumeCompMainPropPage::OnAddBound()
{
    if (m_nMaxBounds > 0 && m_EntriesList.GetItemCount() >= m_nMaxBounds)
        return;
    DeselectAll(m_EntriesList);
    // The selection is taken first: the dialogs and new rows must not change what is added.
    std::vector<CString> names;
    for (int row : SelectedRows(m_BoundsList))
        names.push_back(m_BoundsList.GetItemText(row, 0));
    for (const CString& name : names)
    {
        // Names stay unique: a boundary that already has a row is selected there instead of being
        // added again, which keeps the lookup by name unambiguous.
        const int existing = FindRow(m_EntriesList, name);
        if (existing >= 0)
        {
            SelectRow(m_EntriesList, existing, TRUE);
            continue;
        }
        CFEMInterfaceStressedVolumeDlg dialog(this);
        dialog.m_strBoundLabel = name;
        dialog.m_strUnits = m_UnitsData.GetLengthUnitsString(-1);
        // Cancel skips this boundary alone; the loop goes on to the next name.
        if (dialog.DoModal() != IDOK)
            continue;
        // The dialog's OnOK has already put the boundary name into m_Data, so the new element and
        // the new row agree.
        m_MainData.m_StressedVolumes.push_back(dialog.m_Data);
        m_EntriesList.InsertItem(m_EntriesList.GetItemCount(), name, kAddedImage);
    }
    FitColumn(m_EntriesList);
    // Sorting moves rows, so it waits until the loop has finished using row numbers.
    m_EntriesList.SortListItems();
    UpdateBoundListIcons();
}

void CFEMInterfaceStressedVolumeCompMainPropPage::OnDblclkVolumesList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const std::vector<int> rows = SelectedRows(m_EntriesList);
    if (rows.size() != 1)
        return;
    const int index = FindEntry(m_MainData.m_StressedVolumes, m_EntriesList.GetItemText(rows[0], 0));
    if (index < 0)
        return;
    CFEMInterfaceStressedVolumeData& entry = m_MainData.m_StressedVolumes[index];
    CFEMInterfaceStressedVolumeDlg dialog(this);
    // The dialog edits a copy, so Cancel leaves the entry as it was.
    dialog.m_Data = entry;
    dialog.m_strBoundLabel = entry.GetBoundLabel();
    dialog.m_strUnits = m_UnitsData.GetLengthUnitsString(-1);
    if (dialog.DoModal() != IDOK)
        return;
    entry = dialog.m_Data;
    SetRowImage(m_EntriesList, rows[0], kEditedImage);
}
