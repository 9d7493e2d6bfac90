#include "FEMInterfaceWedgeCompMainPropPage.h"

#include "ComputeBoundLists.h"
#include "ComputePageIcon.h"
#include "FEMInterfaceWedgeDlg.h"

#include "PellwickResource.h"

using namespace ComputeBoundLists;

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

namespace
{
const int kAddedImage = 3;
const int kEditedImage = 1;
} // namespace

CFEMInterfaceWedgeCompMainPropPage::CFEMInterfaceWedgeCompMainPropPage()
    : CPropertyPage(IDD_COMPUTE_WEDGE_MAIN), m_nMaxBounds(0)
{
    ComputePageIcon::Attach(*this, IDI_COMPUTE_WEDGE_MAIN);
}

CFEMInterfaceWedgeCompMainPropPage::~CFEMInterfaceWedgeCompMainPropPage() {}

void CFEMInterfaceWedgeCompMainPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_BOUNDS, m_BoundsList);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_ENTRIES, m_WedgesList);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_ADD, m_AddButton);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_REMOVE, m_RemoveButton);
    DDX_Control(pDX, IDC_COMPUTE_WEDGE_FRAME, m_Frame);
}

BOOL CFEMInterfaceWedgeCompMainPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_AddButton.SetImage(IDB_COMPUTE_ADD, RGB(192, 192, 192));
    m_RemoveButton.SetImage(IDB_COMPUTE_REMOVE, RGB(192, 192, 192));
    SetUp(m_BoundsList, IDS_COMPUTE_WEDGE_BOUNDS, m_BoundsImages, IDB_COMPUTE_BOUND_ICONS, CLR_NONE);
    SetUp(m_WedgesList, IDS_COMPUTE_WEDGE_ENTRIES, m_WedgesImages, IDB_COMPUTE_BOUND_ICONS, CLR_NONE);
    FillBoundList(m_BoundsList, m_BoundData, m_WedgesList);
    FillChosenList(m_WedgesList, m_MainData.m_Wedges, m_BoundData, kAddedImage);
    FitColumn(m_BoundsList);
    FitColumn(m_WedgesList);
    UpdateBoundListIcons();
    return TRUE;
}

void CFEMInterfaceWedgeCompMainPropPage::UpdateBoundListIcons()
{
    ComputeBoundLists::UpdateBoundListIcons(m_BoundsList, m_WedgesList);
}

// One dialog for all newly chosen boundaries: each gets a copy of its values.
void CFEMInterfaceWedgeCompMainPropPage::OnAddBound()
{
    if (m_nMaxBounds > 0 && m_WedgesList.GetItemCount() >= m_nMaxBounds)
        return;
    DeselectAll(m_WedgesList);
    std::vector<int> toSelect;
    std::vector<int> toAdd;
    CString lastName;
    for (int row : SelectedRows(m_BoundsList))
    {
        const CString name = m_BoundsList.GetItemText(row, 0);
        const int existing = FindRow(m_WedgesList, name);
        if (existing >= 0)
            toSelect.push_back(existing);
        else
        {
            toAdd.push_back(row);
            lastName = name;
        }
    }
    if (!toAdd.empty())
    {
        CFEMInterfaceWedgeDlg dialog(this);
        dialog.m_strBoundLabel = lastName;
        dialog.m_strUnits = m_UnitsData.GetLengthUnitsString(-1);
        if (dialog.DoModal() == IDOK)
        {
            for (int row : toSelect)
                SelectRow(m_WedgesList, row, TRUE);
            for (int row : toAdd)
            {
                const CString name = m_BoundsList.GetItemText(row, 0);
                CFEMInterfaceWedgeData entry(dialog.m_Data);
                entry.SetBoundLabel(name);
                m_MainData.m_Wedges.push_back(entry);
                const int added = m_WedgesList.InsertItem(m_WedgesList.GetItemCount(), name, kAddedImage);
                SelectRow(m_WedgesList, added, TRUE);
                SelectRow(m_BoundsList, row, FALSE);
            }
        }
    }
    else
        for (int row : toSelect)
            SelectRow(m_WedgesList, row, TRUE);
    FitColumn(m_WedgesList);
    m_WedgesList.SortListItems();
    UpdateBoundListIcons();
}

void CFEMInterfaceWedgeCompMainPropPage::OnDeleteBound()
{
    std::vector<CFEMInterfaceWedgeData>& entries = m_MainData.m_Wedges;
    RemoveSelected(m_WedgesList, [&entries](const CString& name) {
        const int index = FindEntry(entries, name);
        if (index >= 0)
            entries.erase(entries.begin() + index);
    });
    FitColumn(m_WedgesList);
    UpdateBoundListIcons();
}

void CFEMInterfaceWedgeCompMainPropPage::OnDblclkBoundsList(NMHDR*, LRESULT* pResult)
{
    OnAddBound();
    *pResult = 0;
}

// All selected entries take the values shown for the last selected one, each keeping its name.
void CFEMInterfaceWedgeCompMainPropPage::OnDblclkBoundsWedgeList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    std::vector<int> rows;
    std::vector<int> indexes;
    for (int row : SelectedRows(m_WedgesList))
    {
        const int index = FindEntry(m_MainData.m_Wedges, m_WedgesList.GetItemText(row, 0));
        if (index < 0)
            continue;
        rows.push_back(row);
        indexes.push_back(index);
    }
    if (indexes.empty())
        return;
    const CFEMInterfaceWedgeData& reference = m_MainData.m_Wedges[indexes.back()];
    CFEMInterfaceWedgeDlg dialog(this);
    dialog.m_Data = reference;
    dialog.m_strBoundLabel = reference.GetBoundLabel();
    dialog.m_strUnits = m_UnitsData.GetLengthUnitsString(-1);
    if (dialog.DoModal() != IDOK)
        return;
    for (size_t i = 0; i < indexes.size(); ++i)
    {
        CFEMInterfaceWedgeData& entry = m_MainData.m_Wedges[indexes[i]];
        const CString name = entry.GetBoundLabel();
        entry = dialog.m_Data;
        entry.SetBoundLabel(name);
        SetRowImage(m_WedgesList, rows[i], kEditedImage);
    }
}

LRESULT CFEMInterfaceWedgeCompMainPropPage::OnKickIdle(WPARAM, LPARAM)
{
    UpdateDialogControls(this, FALSE);
    return 0;
}

void CFEMInterfaceWedgeCompMainPropPage::OnUpdateAddBound(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_BoundsList.GetSelectedCount() > 0);
}

void CFEMInterfaceWedgeCompMainPropPage::OnUpdateDeleteBound(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_WedgesList.GetSelectedCount() > 0);
}

void CFEMInterfaceWedgeCompMainPropPage::OnOK()
{
    RebuildFromRows(m_WedgesList, m_MainData.m_Wedges);
    CPropertyPage::OnOK();
}
