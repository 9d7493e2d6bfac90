/*
 * Implements the shared part of the pages that pair a list of boundaries with a list of chosen
 * entries. The derived page supplies the resource IDs, the entry vector and the adding; the code
 * here fills the lists, removes entries and keeps icons and buttons current. Boundary names link
 * rows to entries.
 */
#include "FEMInterfaceVolumeCompMainPropPage.h"

#include "ComputeBoundLists.h"
#include "ComputePageIcon.h"
#include "FEMInterfaceStressedVolumeData.h"
#include "FEMInterfaceWedgeData.h"

#include "PellwickResource.h"

using namespace ComputeBoundLists;

// The resource set is copied because derived pages pass a temporary, while DoDataExchange and
// OnInitDialog need it later.
template <class TEntry>
CFEMInterfaceVolumeCompMainPropPage<TEntry>::CFEMInterfaceVolumeCompMainPropPage(const SResources& resources)
    : CPropertyPage(resources.nTemplate), m_nMaxBounds(0), m_Resources(resources)
{
    ComputePageIcon::Attach(*this, resources.nIcon);
}

template <class TEntry> CFEMInterfaceVolumeCompMainPropPage<TEntry>::~CFEMInterfaceVolumeCompMainPropPage() {}

template <class TEntry> void CFEMInterfaceVolumeCompMainPropPage<TEntry>::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, m_Resources.nBoundsList, m_BoundsList);
    DDX_Control(pDX, m_Resources.nEntriesList, m_EntriesList);
    DDX_Control(pDX, m_Resources.nAddButton, m_AddButton);
    DDX_Control(pDX, m_Resources.nRemoveButton, m_RemoveButton);
    DDX_Control(pDX, m_Resources.nFrame, m_Frame);
}

template <class TEntry> BOOL CFEMInterfaceVolumeCompMainPropPage<TEntry>::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_AddButton.SetImage(IDB_COMPUTE_ADD, RGB(192, 192, 192));
    m_RemoveButton.SetImage(IDB_COMPUTE_REMOVE, RGB(192, 192, 192));
    SetUp(m_BoundsList, m_Resources.nBoundsTitle, m_BoundsImages, IDB_COMPUTE_BOUND_ICONS, CLR_NONE);
    SetUp(m_EntriesList, m_Resources.nEntriesTitle, m_EntriesImages, IDB_COMPUTE_BOUND_ICONS, CLR_NONE);
    FillBoundList(m_BoundsList, m_BoundData, m_EntriesList);
    FillChosenList(m_EntriesList, Entries(), m_BoundData, kAddedImage);
    FitColumn(m_BoundsList);
    FitColumn(m_EntriesList);
    // Runs last because it works from both lists, which must be filled by then.
    UpdateBoundListIcons();
    return TRUE;
}

template <class TEntry> void CFEMInterfaceVolumeCompMainPropPage<TEntry>::UpdateBoundListIcons()
{
    // The qualification is required: inside the class the bare name finds this member, which takes
    // no arguments, and hides the namespace function.
    ComputeBoundLists::UpdateBoundListIcons(m_BoundsList, m_EntriesList);
}

template <class TEntry> void CFEMInterfaceVolumeCompMainPropPage<TEntry>::OnDeleteBound()
{
    std::vector<TEntry>& entries = Entries();
    RemoveSelected(m_EntriesList, [&entries](const CString& name) {
        // The index is looked up afresh for each name, since erasing shifts later entries: with A,
        // B, C, erasing A moves C from 2 to 1.
        const int index = FindEntry(entries, name);
        if (index >= 0)
            entries.erase(entries.begin() + index);
    });
    FitColumn(m_EntriesList);
    UpdateBoundListIcons();
}

template <class TEntry> void CFEMInterfaceVolumeCompMainPropPage<TEntry>::OnDblclkBoundsList(NMHDR*, LRESULT* pResult)
{
    OnAddBound();
    *pResult = 0;
}

template <class TEntry> LRESULT CFEMInterfaceVolumeCompMainPropPage<TEntry>::OnKickIdle(WPARAM, LPARAM)
{
    // MFC does not run update handlers for dialog controls by itself, so idle time is used. FALSE
    // leaves controls without a handler enabled.
    UpdateDialogControls(this, FALSE);
    return 0;
}

template <class TEntry> void CFEMInterfaceVolumeCompMainPropPage<TEntry>::OnUpdateAddBound(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_BoundsList.GetSelectedCount() > 0);
}

template <class TEntry> void CFEMInterfaceVolumeCompMainPropPage<TEntry>::OnUpdateDeleteBound(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_EntriesList.GetSelectedCount() > 0);
}

template <class TEntry> void CFEMInterfaceVolumeCompMainPropPage<TEntry>::OnOK()
{
    // The rows may have been sorted since entries were added, so the vector need not be in row
    // order before this call.
    RebuildFromRows(m_EntriesList, Entries());
    CPropertyPage::OnOK();
}

// The member definitions are in this source file, so a page with another entry type needs its own
// instantiation here to link.
template class CFEMInterfaceVolumeCompMainPropPage<CFEMInterfaceStressedVolumeData>;
template class CFEMInterfaceVolumeCompMainPropPage<CFEMInterfaceWedgeData>;
