/*
 * Holds a report template as one tree under an embedded root group and passes item editing on to
 * that group. Storing writes the version, the report file name and the root group's record;
 * loading empties the tree, reads the same sequence and then hands the window and project data to
 * the new items. GetCopy fills a second list from this one, which is how
 * CFEMInterfaceReportTemplateFile::Load brings a finished read into its target.
 */
#include "FEMInterfaceReportItemList.h"

// The class name and schema number reach an archive when the list is written as an object; a
// direct call of Serialize, as the template file code makes, stores neither for the list.
IMPLEMENT_SERIAL(CFEMInterfaceReportItemList, CObject, 1)

#define ORQ_VERSION_1_4 "ORQ 1.4. r01"

CFEMInterfaceReportItemList::CFEMInterfaceReportItemList()
    : m_pParentWnd(nullptr), m_strVersion(ORQ_VERSION_1_4), m_strReportFileName("GeneratedReport.html"),
      m_nProperties(1), m_RootGroup(REPORT_ITEM_ROOT, nullptr)
{
}

CFEMInterfaceReportItemList::~CFEMInterfaceReportItemList()
{
    m_RootGroup.DeleteAllItems(0);
}

void CFEMInterfaceReportItemList::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_strVersion << m_strReportFileName;
        m_RootGroup.Serialize(ar);
        return;
    }
    // Loading replaces the content, so the old items go before anything is read. An archive
    // exception after this point leaves the list partly filled, which the template loader avoids
    // by reading into a separate list.
    m_RootGroup.DeleteAllItems(0);
    // The chosen name is not in the archive, so without this line the name picked for the former
    // template would stay.
    m_strChosenReportFileName.Empty();
    // The version read replaces the default one and is what the next store writes.
    ar >> m_strVersion >> m_strReportFileName;
    m_RootGroup.Serialize(ar);
    // The archive holds no window or project pointers, so the items just read get them here.
    m_RootGroup.SetParentWnd(m_pParentWnd, m_pProjectData);
}

void CFEMInterfaceReportItemList::SetParentWnd(CFEMInterfaceReportWnd* pWnd, CFEMInterfaceProjectData* pProjectData)
{
    // Kept here as well as in the groups, because Serialize has to hand them out again after a
    // load.
    m_pParentWnd = pWnd;
    m_pProjectData = pProjectData;
    m_RootGroup.SetParentWnd(pWnd, pProjectData);
}

CFEMInterfaceReportItem* CFEMInterfaceReportItemList::AddItem(unsigned nType, CFEMInterfaceReportItem* pAfter, int bTail)
{
    return m_RootGroup.AddItem(nType, pAfter, bTail);
}

int CFEMInterfaceReportItemList::DeleteItem(CFEMInterfaceReportItem* pItem)
{
    return m_RootGroup.DeleteItem(pItem);
}

void CFEMInterfaceReportItemList::DeleteAllItems()
{
    m_RootGroup.DeleteAllItems(0);
}

int CFEMInterfaceReportItemList::MoveItemUp(CFEMInterfaceReportItem* pItem)
{
    return m_RootGroup.MoveItemUp(pItem);
}

int CFEMInterfaceReportItemList::MoveItemDown(CFEMInterfaceReportItem* pItem)
{
    return m_RootGroup.MoveItemDown(pItem);
}

int CFEMInterfaceReportItemList::GetItemCount() const
{
    return m_RootGroup.GetItemCount();
}

POSITION CFEMInterfaceReportItemList::GetHeadPosition() const
{
    return m_RootGroup.GetHeadPosition();
}

CFEMInterfaceReportItem* CFEMInterfaceReportItemList::GetNext(POSITION& rPosition) const
{
    return m_RootGroup.GetNext(rPosition);
}

CString CFEMInterfaceReportItemList::GetReportFileName() const
{
    return m_strReportFileName;
}

void CFEMInterfaceReportItemList::SetReportFileName(CString strFileName)
{
    m_strReportFileName = strFileName;
}

unsigned CFEMInterfaceReportItemList::GetProperties() const
{
    return m_nProperties;
}

void CFEMInterfaceReportItemList::SetProperties(unsigned nProperties)
{
    m_nProperties = nProperties;
}

// The window and project pointers are not copied: the caller binds the target again with
// SetParentWnd, as the template loader does.
int CFEMInterfaceReportItemList::GetCopy(CFEMInterfaceReportItemList* pTarget)
{
    if (!pTarget)
        return 0;
    // Copying onto itself must stop here, since emptying the target would destroy the source
    // items.
    if (pTarget == this)
        return 1;
    pTarget->DeleteAllItems();
    pTarget->m_strVersion = m_strVersion;
    pTarget->m_strReportFileName = m_strReportFileName;
    pTarget->m_strChosenReportFileName = m_strChosenReportFileName;
    // Overwrites the target's own properties; a caller that wants to keep them saves them first.
    pTarget->m_nProperties = m_nProperties;
    pTarget->m_RootGroup.MakeCopy(&m_RootGroup);
    return 1;
}
