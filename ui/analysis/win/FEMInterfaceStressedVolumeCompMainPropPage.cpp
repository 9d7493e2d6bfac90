#include "FEMInterfaceStressedVolumeCompMainPropPage.h"

#include "ComputeBoundLists.h"
#include "ComputePageIcon.h"
#include "FEMInterfaceStressedVolumeDlg.h"

#include "PellwickResource.h"

using namespace ComputeBoundLists;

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

namespace
{
const int kAddedImage = 3;
const int kEditedImage = 1;
} // namespace

CFEMInterfaceStressedVolumeCompMainPropPage::CFEMInterfaceStressedVolumeCompMainPropPage()
    : CPropertyPage(IDD_COMPUTE_VOLUME_MAIN), m_nMaxBounds(0)
{
    ComputePageIcon::Attach(*this, IDI_COMPUTE_VOLUME_MAIN);
}

CFEMInterfaceStressedVolumeCompMainPropPage::~CFEMInterfaceStressedVolumeCompMainPropPage() {}

void CFEMInterfaceStressedVolumeCompMainPropPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_BOUNDS, m_BoundsList);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_ENTRIES, m_VolumesList);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_ADD, m_AddButton);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_REMOVE, m_RemoveButton);
    DDX_Control(pDX, IDC_COMPUTE_VOLUME_FRAME, m_Frame);
}

BOOL CFEMInterfaceStressedVolumeCompMainPropPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_AddButton.SetImage(IDB_COMPUTE_ADD, RGB(192, 192, 192));
    m_RemoveButton.SetImage(IDB_COMPUTE_REMOVE, RGB(192, 192, 192));
    SetUp(m_BoundsList, IDS_COMPUTE_VOLUME_BOUNDS, m_BoundsImages, IDB_COMPUTE_BOUND_ICONS, CLR_NONE);
    SetUp(m_VolumesList, IDS_COMPUTE_VOLUME_ENTRIES, m_VolumesImages, IDB_COMPUTE_BOUND_ICONS, CLR_NONE);
    FillBoundList(m_BoundsList, m_BoundData, m_VolumesList);
    FillChosenList(m_VolumesList, m_MainData.m_StressedVolumes, m_BoundData, kAddedImage);
    FitColumn(m_BoundsList);
    FitColumn(m_VolumesList);
    UpdateBoundListIcons();
    return TRUE;
}

void CFEMInterfaceStressedVolumeCompMainPropPage::UpdateBoundListIcons()
{
    ComputeBoundLists::UpdateBoundListIcons(m_BoundsList, m_VolumesList);
}

void CFEMInterfaceStressedVolumeCompMainPropPage::OnAddBound()
{
    if (m_nMaxBounds > 0 && m_VolumesList.GetItemCount() >= m_nMaxBounds)
        return;
    DeselectAll(m_VolumesList);
    // The selection is taken first: the dialogs and new rows must not change what is added.
    std::vector<CString> names;
    for (int row : SelectedRows(m_BoundsList))
        names.push_back(m_BoundsList.GetItemText(row, 0));
    for (const CString& name : names)
    {
        const int existing = FindRow(m_VolumesList, name);
        if (existing >= 0)
        {
            SelectRow(m_VolumesList, existing, TRUE);
            continue;
        }
        CFEMInterfaceStressedVolumeDlg dialog(this);
        dialog.m_strBoundLabel = name;
        dialog.m_strUnits = m_UnitsData.GetLengthUnitsString(-1);
        if (dialog.DoModal() != IDOK)
            continue;
        m_MainData.m_StressedVolumes.push_back(dialog.m_Data);
        m_VolumesList.InsertItem(m_VolumesList.GetItemCount(), name, kAddedImage);
    }
    FitColumn(m_VolumesList);
    m_VolumesList.SortListItems();
    UpdateBoundListIcons();
}

void CFEMInterfaceStressedVolumeCompMainPropPage::OnDeleteBound()
{
    std::vector<CFEMInterfaceStressedVolumeData>& entries = m_MainData.m_StressedVolumes;
    RemoveSelected(m_VolumesList, [&entries](const CString& name) {
        const int index = FindEntry(entries, name);
        if (index >= 0)
            entries.erase(entries.begin() + index);
    });
    FitColumn(m_VolumesList);
    UpdateBoundListIcons();
}

void CFEMInterfaceStressedVolumeCompMainPropPage::OnDblclkBoundsList(NMHDR*, LRESULT* pResult)
{
    OnAddBound();
    *pResult = 0;
}

void CFEMInterfaceStressedVolumeCompMainPropPage::OnDblclkVolumesList(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    const std::vector<int> rows = SelectedRows(m_VolumesList);
    if (rows.size() != 1)
        return;
    const int index = FindEntry(m_MainData.m_StressedVolumes, m_VolumesList.GetItemText(rows[0], 0));
    if (index < 0)
        return;
    CFEMInterfaceStressedVolumeData& entry = m_MainData.m_StressedVolumes[index];
    CFEMInterfaceStressedVolumeDlg dialog(this);
    dialog.m_Data = entry;
    dialog.m_strBoundLabel = entry.GetBoundLabel();
    dialog.m_strUnits = m_UnitsData.GetLengthUnitsString(-1);
    if (dialog.DoModal() != IDOK)
        return;
    entry = dialog.m_Data;
    SetRowImage(m_VolumesList, rows[0], kEditedImage);
}

LRESULT CFEMInterfaceStressedVolumeCompMainPropPage::OnKickIdle(WPARAM, LPARAM)
{
    UpdateDialogControls(this, FALSE);
    return 0;
}

void CFEMInterfaceStressedVolumeCompMainPropPage::OnUpdateAddBound(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_BoundsList.GetSelectedCount() > 0);
}

void CFEMInterfaceStressedVolumeCompMainPropPage::OnUpdateDeleteBound(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_VolumesList.GetSelectedCount() > 0);
}

void CFEMInterfaceStressedVolumeCompMainPropPage::OnOK()
{
    RebuildFromRows(m_VolumesList, m_MainData.m_StressedVolumes);
    CPropertyPage::OnOK();
}
