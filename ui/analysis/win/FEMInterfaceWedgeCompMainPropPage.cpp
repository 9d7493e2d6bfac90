/*
 * Lets the user pick boundaries for the wedge analysis and edit their entries in groups. One
 * dialog serves a whole selection, and its values are copied to several entries that differ by
 * name. Rows and elements of m_MainData.m_Wedges are matched by that name; the base page handles
 * removal, button states and OK.
 */
#include "FEMInterfaceWedgeCompMainPropPage.h"

#include "ComputeBoundLists.h"
#include "FEMInterfaceWedgeDlg.h"

#include "PellwickResource.h"

using namespace ComputeBoundLists;

// CPropertyPage is named as the parent because the template base has no runtime class, so its
// handlers are mapped here too.
IMPLEMENT_DYNCREATE(CFEMInterfaceWedgeCompMainPropPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CFEMInterfaceWedgeCompMainPropPage, CPropertyPage)
    ON_BN_CLICKED(IDC_COMPUTE_WEDGE_ADD, OnAddBound)
    ON_BN_CLICKED(IDC_COMPUTE_WEDGE_REMOVE, OnDeleteBound)
    ON_MESSAGE(WM_KICKIDLE, OnKickIdle)
    ON_UPDATE_COMMAND_UI(IDC_COMPUTE_WEDGE_ADD, OnUpdateAddBound)
    ON_UPDATE_COMMAND_UI(IDC_COMPUTE_WEDGE_REMOVE, OnUpdateDeleteBound)
    ON_NOTIFY(NM_DBLCLK, IDC_COMPUTE_WEDGE_BOUNDS, OnDblclkBoundsList)
    ON_NOTIFY(NM_DBLCLK, IDC_COMPUTE_WEDGE_ENTRIES, OnDblclkBoundsWedgeList)
END_MESSAGE_MAP()

CFEMInterfaceWedgeCompMainPropPage::CFEMInterfaceWedgeCompMainPropPage()
    : CFEMInterfaceVolumeCompMainPropPage({IDD_COMPUTE_WEDGE_MAIN, IDI_COMPUTE_WEDGE_MAIN, IDC_COMPUTE_WEDGE_BOUNDS,
                                           IDC_COMPUTE_WEDGE_ENTRIES, IDC_COMPUTE_WEDGE_ADD, IDC_COMPUTE_WEDGE_REMOVE,
                                           IDC_COMPUTE_WEDGE_FRAME, IDS_COMPUTE_WEDGE_BOUNDS, IDS_COMPUTE_WEDGE_ENTRIES})
{
}

CFEMInterfaceWedgeCompMainPropPage::~CFEMInterfaceWedgeCompMainPropPage() {}

std::vector<CFEMInterfaceWedgeData>& CFEMInterfaceWedgeCompMainPropPage::Entries()
{
    return m_MainData.m_Wedges;
}

// One dialog for all newly chosen boundaries: each gets a copy of its values.
void CFEMInterfaceWedgeCompMainPropPage::OnAddBound()
{
    if (m_nMaxBounds > 0 && m_EntriesList.GetItemCount() >= m_nMaxBounds)
        return;
    DeselectAll(m_EntriesList);
    // Rows of two different lists: toSelect counts in the entries list, toAdd in the boundaries
    // list.
    std::vector<int> toSelect;
    std::vector<int> toAdd;
    CString lastName;
    for (int row : SelectedRows(m_BoundsList))
    {
        const CString name = m_BoundsList.GetItemText(row, 0);
        const int existing = FindRow(m_EntriesList, name);
        if (existing >= 0)
            toSelect.push_back(existing);
        else
        {
            toAdd.push_back(row);
            lastName = name;
        }
    }
    // The dialog opens just when something is new; a selection of boundaries already chosen merely
    // selects their rows.
    if (!toAdd.empty())
    {
        CFEMInterfaceWedgeDlg dialog(this);
        // The dialog can show one name, so it gets the last new one; the others are set during the
        // copying below.
        dialog.m_strBoundLabel = lastName;
        dialog.m_strUnits = m_UnitsData.GetLengthUnitsString(-1);
        if (dialog.DoModal() == IDOK)
        {
            for (int row : toSelect)
                SelectRow(m_EntriesList, row, TRUE);
            for (int row : toAdd)
            {
                const CString name = m_BoundsList.GetItemText(row, 0);
                CFEMInterfaceWedgeData entry(dialog.m_Data);
                // The copy still carries the dialog's name. With A, B and C new, the dialog shows
                // C, and without this line the three entries would all be called C.
                entry.SetBoundLabel(name);
                m_MainData.m_Wedges.push_back(entry);
                const int added = m_EntriesList.InsertItem(m_EntriesList.GetItemCount(), name, kAddedImage);
                SelectRow(m_EntriesList, added, TRUE);
                SelectRow(m_BoundsList, row, FALSE);
            }
        }
    }
    else
        for (int row : toSelect)
            SelectRow(m_EntriesList, row, TRUE);
    FitColumn(m_EntriesList);
    // Sorting comes last, because the row numbers used above would no longer fit afterwards.
    m_EntriesList.SortListItems();
    UpdateBoundListIcons();
}

// All selected entries take the values shown for the last selected one, each keeping its name.
void CFEMInterfaceWedgeCompMainPropPage::OnDblclkBoundsWedgeList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    // Parallel vectors: rows[i] shows the entry at indexes[i]. A row without an entry is left out
    // of both.
    std::vector<int> rows;
    std::vector<int> indexes;
    for (int row : SelectedRows(m_EntriesList))
    {
        const int index = FindEntry(m_MainData.m_Wedges, m_EntriesList.GetItemText(row, 0));
        if (index < 0)
            continue;
        rows.push_back(row);
        indexes.push_back(index);
    }
    if (indexes.empty())
        return;
    // With rows 0, 2 and 3 selected, the values of row 3 are shown and, on OK, given to all three.
    const CFEMInterfaceWedgeData& reference = m_MainData.m_Wedges[indexes.back()];
    CFEMInterfaceWedgeDlg dialog(this);
    // The dialog holds a copy, so overwriting the reference entry in the loop below does not
    // disturb the values being handed out.
    dialog.m_Data = reference;
    dialog.m_strBoundLabel = reference.GetBoundLabel();
    dialog.m_strUnits = m_UnitsData.GetLengthUnitsString(-1);
    if (dialog.DoModal() != IDOK)
        return;
    for (size_t i = 0; i < indexes.size(); ++i)
    {
        CFEMInterfaceWedgeData& entry = m_MainData.m_Wedges[indexes[i]];
        // The name is saved first because the assignment replaces it with the reference entry's
        // name.
        const CString name = entry.GetBoundLabel();
        entry = dialog.m_Data;
        entry.SetBoundLabel(name);
        SetRowImage(m_EntriesList, rows[i], kEditedImage);
    }
}
