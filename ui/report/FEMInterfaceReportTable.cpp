/*
 * Implements the report tables of project records, whose type code picks the label, the first
 * caption and the default column set. The archive record is the base item's part, then the caption
 * and the column bits. Clone copies the item under another parent, and CReportPageFactory supplies
 * the property page.
 */
#include "FEMInterfaceReportTable.h"

#include "FEMInterfaceReportResource.h"

#include "ReportPageFactory.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportTable, CFEMInterfaceReportItem, 1)

CFEMInterfaceReportTable::CFEMInterfaceReportTable() : CFEMInterfaceReportTable(REPORT_TABLE_MATERIALS, nullptr) {}

// The column defaults are bit sets: subdomains start with 11 (bits 0x1, 0x2 and 0x8), boundaries
// with 7 (0x1, 0x2 and 0x4), and a materials table keeps 0.
CFEMInterfaceReportTable::CFEMInterfaceReportTable(unsigned nType, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItem(nType, pParent), m_nColumns(0)
{
    // Works because the base constructor has the type before GetItemLabel switches on it.
    m_strCaption = GetItemLabel();
    if (nType == REPORT_TABLE_SUBDOMAINS)
        m_nColumns = 11;
    else if (nType == REPORT_TABLE_BOUNDARIES)
        m_nColumns = 7;
}

CFEMInterfaceReportTable::CFEMInterfaceReportTable(const CFEMInterfaceReportTable* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItem(pSource, pParent), m_strCaption(pSource->m_strCaption), m_nColumns(pSource->m_nColumns)
{
}

CFEMInterfaceReportTable::~CFEMInterfaceReportTable() = default;

void CFEMInterfaceReportTable::Serialize(CArchive& ar)
{
    CFEMInterfaceReportItem::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << m_strCaption << static_cast<LONG>(m_nColumns);
        return;
    }
    LONG nColumns = 0;
    ar >> m_strCaption >> nColumns;
    // A negative value is no valid column set and raises an archive exception. m_nColumns keeps
    // its old value then, but the caption has been replaced already.
    if (nColumns < 0)
        ar.ThrowArchiveException(CArchiveException::generic);
    m_nColumns = nColumns;
}

CFEMInterfaceReportItem* CFEMInterfaceReportTable::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportTable(this, pParent);
}

CPropertyPage* CFEMInterfaceReportTable::GetPropertyPage(CFEMInterfaceProjectData* pProjectData)
{
    return CReportPageFactory::CreatePage(*this, pProjectData);
}

CString CFEMInterfaceReportTable::GetItemLabel()
{
    // Stays in use for a type that has no case below.
    UINT nID = IDS_REPORT_ITEM;
    switch (m_nType)
    {
    case REPORT_TABLE_MATERIALS: nID = IDS_REPORT_TABLE_MATERIALS; break;
    case REPORT_TABLE_SUBDOMAINS: nID = IDS_REPORT_TABLE_SUBDOMAINS; break;
    case REPORT_TABLE_BOUNDARIES: nID = IDS_REPORT_TABLE_BOUNDARIES; break;
    default: break;
    }
    CString label;
    label.LoadString(nID);
    return label;
}
