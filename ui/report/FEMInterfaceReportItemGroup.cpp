/*
 * Manages an ordered list of owned report items, in which a child may itself be a group, so the
 * whole forms a tree. CreateReportItem builds a child and AddItem places it, while CanHoldType
 * decides which children are accepted on loading. Deleting searches down through the subgroups,
 * whereas moving follows the item's parent link. Copying takes the group's own state first and
 * then clones the children. The window and project pointers are passed down the tree but not
 * owned.
 */
#include "FEMInterfaceReportItemGroup.h"

#include "FEMInterfaceReportGraph2D.h"
#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceReportPicture.h"
#include "FEMInterfaceReportResource.h"
#include "FEMInterfaceReportSVResults.h"
#include "FEMInterfaceReportTable.h"
#include "FEMInterfaceReportText.h"
#include "FEMInterfaceReportWIResults.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportItemGroup, CFEMInterfaceReportItem, 1)

CFEMInterfaceReportItemGroup::CFEMInterfaceReportItemGroup() : CFEMInterfaceReportItemGroup(REPORT_ITEM_ROOT, nullptr) {}

CFEMInterfaceReportItemGroup::CFEMInterfaceReportItemGroup(unsigned nType, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItem(nType, pParent), m_pParentWnd(nullptr), m_pProjectData(nullptr)
{
}

CFEMInterfaceReportItemGroup::CFEMInterfaceReportItemGroup(const CFEMInterfaceReportItemGroup* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItem(pSource, pParent), m_pParentWnd(pSource->m_pParentWnd),
      m_pProjectData(pSource->m_pProjectData)
{
}

CFEMInterfaceReportItemGroup::~CFEMInterfaceReportItemGroup()
{
    // The list owns its children; a subgroup's destructor does the same for the next level.
    DeleteAllItems(0);
}

void CFEMInterfaceReportItemGroup::Serialize(CArchive& ar)
{
    CFEMInterfaceReportItem::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.WriteCount(static_cast<DWORD>(m_Items.GetCount()));
        for (POSITION pos = m_Items.GetHeadPosition(); pos;)
            ar << m_Items.GetNext(pos);
        return;
    }
    // Loading replaces the present children. The base call above has already restored m_nType, on
    // which CanHoldType depends.
    DeleteAllItems(0);
    const DWORD nCount = ar.ReadCount();
    for (DWORD i = 0; i < nCount; ++i)
    {
        // A null tag, a back-reference or another class raises here.
        CFEMInterfaceReportItem* pItem = static_cast<CFEMInterfaceReportItem*>(
            ar.ReadOwnedObject(RUNTIME_CLASS(CFEMInterfaceReportItem), FALSE));
        // The read accepts any report item class; this narrows it to what fits this group. A
        // REPORT_GRAPH_2D passes under the root but is refused under REPORT_ITEM_MI_RESULTS.
        if (!CanHoldType(pItem->GetType()))
        {
            // The item is not in the list yet, so nothing else would free it once the exception
            // leaves. Items accepted earlier stay in the list and are freed with the group.
            delete pItem;
            ar.ThrowArchiveException(CArchiveException::badClass);
        }
        m_Items.AddTail(pItem);
    }
    // The archive holds no parent links, so they are rebuilt from the list.
    for (POSITION pos = m_Items.GetHeadPosition(); pos;)
        static_cast<CFEMInterfaceReportItem*>(m_Items.GetNext(pos))->SetParentItem(this);
}

CFEMInterfaceReportItem* CFEMInterfaceReportItemGroup::Clone(CFEMInterfaceReportItem* pParent)
{
    // Creates exactly this class, so a derived group has to override Clone to keep its own.
    auto* pGroup = new CFEMInterfaceReportItemGroup(this, pParent);
    pGroup->AppendClones(this);
    return pGroup;
}

void CFEMInterfaceReportItemGroup::Enable(int nEnable)
{
    CFEMInterfaceReportItem::Enable(nEnable);
    for (POSITION pos = m_Items.GetHeadPosition(); pos;)
        static_cast<CFEMInterfaceReportItem*>(m_Items.GetNext(pos))->Enable(nEnable);
}

CString CFEMInterfaceReportItemGroup::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_ITEM);
    return label;
}

CFEMInterfaceReportItem* CFEMInterfaceReportItemGroup::CreateReportItem(unsigned nType)
{
    CFEMInterfaceReportItemGroup* pGroup = nullptr;
    switch (nType)
    {
    case REPORT_PICTURE_FIELD:
    case REPORT_PICTURE_MATERIALS:
    case REPORT_PICTURE_POTENTIALS:
    case REPORT_PICTURE_MESH:
        return new CFEMInterfaceReportPicture(nType, this);
    case REPORT_GRAPH_2D:
        return new CFEMInterfaceReportGraph2D(this);
    case REPORT_TABLE_MATERIALS:
    case REPORT_TABLE_SUBDOMAINS:
    case REPORT_TABLE_BOUNDARIES:
        return new CFEMInterfaceReportTable(nType, this);
    case REPORT_ITEM_TEXT:
        return new CFEMInterfaceReportText(this);
    case REPORT_ITEM_MI_RESULTS:
        pGroup = new CFEMInterfaceReportMIResults(this);
        break;
    case REPORT_ITEM_WI_RESULTS:
        pGroup = new CFEMInterfaceReportWIResults(this);
        break;
    case REPORT_ITEM_SV_RESULTS:
        pGroup = new CFEMInterfaceReportSVResults(this);
        break;
    // REPORT_GRAPH_LP ends here too: the root accepts it on loading, but this method does not
    // create it.
    default:
        return nullptr;
    }
    // Only the result groups get this far. They take over the window binding now, as SetParentWnd
    // reaches just the subgroups present when it runs.
    pGroup->m_pParentWnd = m_pParentWnd;
    pGroup->m_pProjectData = m_pProjectData;
    return pGroup;
}

BOOL CFEMInterfaceReportItemGroup::CanHoldType(unsigned nType) const
{
    switch (m_nType)
    {
    case REPORT_ITEM_ROOT:
        switch (nType)
        {
        case REPORT_PICTURE_FIELD:
        case REPORT_PICTURE_MATERIALS:
        case REPORT_PICTURE_POTENTIALS:
        case REPORT_PICTURE_MESH:
        case REPORT_GRAPH_2D:
        case REPORT_GRAPH_LP:
        case REPORT_TABLE_MATERIALS:
        case REPORT_TABLE_SUBDOMAINS:
        case REPORT_TABLE_BOUNDARIES:
        case REPORT_ITEM_TEXT:
        case REPORT_ITEM_MI_RESULTS:
        case REPORT_ITEM_WI_RESULTS:
        case REPORT_ITEM_SV_RESULTS:
            return TRUE;
        default:
            return FALSE;
        }
    case REPORT_ITEM_MI_RESULTS:
    case REPORT_ITEM_WI_RESULTS:
    case REPORT_ITEM_SV_RESULTS:
        // A group of type REPORT_ITEM_MI_RESULTS accepts text and its own picture and table; a WI
        // picture matches none of the three codes.
        return nType == REPORT_ITEM_TEXT || nType == (m_nType | REPORT_ITEM_PICTURE) ||
               nType == (m_nType | REPORT_ITEM_TABLE);
    default:
        return FALSE;
    }
}

CFEMInterfaceReportItem* CFEMInterfaceReportItemGroup::AddItem(unsigned nType, CFEMInterfaceReportItem* pAfter, int bTail)
{
    CFEMInterfaceReportItem* pItem = CreateReportItem(nType);
    if (!pItem)
        return nullptr;
    // Find sees direct children only. With A and B held and pAfter set to A, the order becomes A,
    // new, B; if pAfter is not found, bTail decides.
    POSITION pos = pAfter ? m_Items.Find(pAfter) : nullptr;
    if (pos)
        m_Items.InsertAfter(pos, pItem);
    else if (bTail)
        m_Items.AddTail(pItem);
    else
        m_Items.AddHead(pItem);
    return pItem;
}

int CFEMInterfaceReportItemGroup::DeleteItem(CFEMInterfaceReportItem* pItem)
{
    if (!pItem)
        return 0;
    if (POSITION pos = m_Items.Find(pItem))
    {
        // Taken out before it is deleted, so the list never keeps a dangling pointer. After a
        // return of 1 the caller's pItem is no longer valid.
        m_Items.RemoveAt(pos);
        delete pItem;
        return 1;
    }
    // Not a direct child, so each subgroup is asked in turn until one reports success.
    for (POSITION pos = m_Items.GetHeadPosition(); pos;)
    {
        CObject* pChild = m_Items.GetNext(pos);
        if (pChild->IsKindOf(RUNTIME_CLASS(CFEMInterfaceReportItemGroup)) &&
            static_cast<CFEMInterfaceReportItemGroup*>(pChild)->DeleteItem(pItem))
            return 1;
    }
    return 0;
}

void CFEMInterfaceReportItemGroup::DeleteAllItems(int)
{
    while (!m_Items.IsEmpty())
        delete m_Items.RemoveTail();
}

int CFEMInterfaceReportItemGroup::MoveItem(CFEMInterfaceReportItem* pItem, bool bUp)
{
    if (!pItem)
        return 0;
    POSITION pos = m_Items.Find(pItem);
    if (!pos)
    {
        CFEMInterfaceReportItem* pParent = pItem->GetParentItem();
        // If the parent is this group although the list lacks the item, passing the call on would
        // recurse without end.
        if (pParent == this || !pParent || !pParent->IsKindOf(RUNTIME_CLASS(CFEMInterfaceReportItemGroup)))
            return 0;
        return static_cast<CFEMInterfaceReportItemGroup*>(pParent)->MoveItem(pItem, bUp);
    }
    // GetPrev and GetNext move the position they are given, so a copy is stepped and pos still
    // marks the item. The copy becomes null at either end of the list, which means there is
    // nowhere to move.
    POSITION neighbour = pos;
    if (bUp)
        m_Items.GetPrev(neighbour);
    else
        m_Items.GetNext(neighbour);
    if (!neighbour)
        return 0;
    // Removing one node leaves the other positions valid. Moving B up in A, B, C makes A the
    // neighbour; removal leaves A, C and the insertion gives B, A, C.
    m_Items.RemoveAt(pos);
    if (bUp)
        m_Items.InsertBefore(neighbour, pItem);
    else
        m_Items.InsertAfter(neighbour, pItem);
    return 1;
}

int CFEMInterfaceReportItemGroup::MoveItemUp(CFEMInterfaceReportItem* pItem)
{
    return MoveItem(pItem, true);
}

int CFEMInterfaceReportItemGroup::MoveItemDown(CFEMInterfaceReportItem* pItem)
{
    return MoveItem(pItem, false);
}

POSITION CFEMInterfaceReportItemGroup::GetHeadPosition() const
{
    return m_Items.GetHeadPosition();
}

CFEMInterfaceReportItem* CFEMInterfaceReportItemGroup::GetNext(POSITION& rPosition) const
{
    // Moves rPosition on to the next child, or to null after the last; it must not be null on
    // entry.
    return static_cast<CFEMInterfaceReportItem*>(m_Items.GetNext(rPosition));
}

int CFEMInterfaceReportItemGroup::GetItemCount() const
{
    return m_Items.GetCount();
}

void CFEMInterfaceReportItemGroup::MakeCopy(CFEMInterfaceReportItemGroup* pSource)
{
    if (!pSource)
        return;
    // The parent link is not taken over, so this group keeps its place in its own tree.
    m_nType = pSource->m_nType;
    m_nEnabled = pSource->m_nEnabled;
    m_pParentWnd = pSource->m_pParentWnd;
    m_pProjectData = pSource->m_pProjectData;
    AppendClones(pSource);
}

void CFEMInterfaceReportItemGroup::AppendClones(const CFEMInterfaceReportItemGroup* pSource)
{
    // The source must be another group: appending to the list being walked would never reach its
    // end.
    for (POSITION pos = pSource->GetHeadPosition(); pos;)
    {
        // A null clone is left out, because the loops over m_Items use each pointer unchecked.
        CFEMInterfaceReportItem* pClone = pSource->GetNext(pos)->Clone(this);
        if (pClone)
            m_Items.AddTail(pClone);
    }
}

void CFEMInterfaceReportItemGroup::SetParentWnd(CFEMInterfaceReportWnd* pWnd, CFEMInterfaceProjectData* pProjectData)
{
    m_pParentWnd = pWnd;
    m_pProjectData = pProjectData;
    for (POSITION pos = m_Items.GetHeadPosition(); pos;)
    {
        CObject* pChild = m_Items.GetNext(pos);
        // Only groups carry the binding, so other children are passed over.
        if (pChild->IsKindOf(RUNTIME_CLASS(CFEMInterfaceReportItemGroup)))
            static_cast<CFEMInterfaceReportItemGroup*>(pChild)->SetParentWnd(pWnd, pProjectData);
    }
}

CFEMInterfaceProjectData* CFEMInterfaceReportItemGroup::GetWndProjectData() const
{
    return m_pParentWnd ? m_pProjectData : nullptr;
}
