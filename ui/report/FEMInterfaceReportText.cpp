/*
 * Implements the free text item: its archive record is the base item's part followed by the text,
 * and Clone copies both under another parent.
 */
#include "FEMInterfaceReportText.h"

#include "FEMInterfaceReportResource.h"

#include "ReportPageFactory.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportText, CFEMInterfaceReportItem, 1)

CFEMInterfaceReportText::CFEMInterfaceReportText(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItem(REPORT_ITEM_TEXT, pParent)
{
}

CFEMInterfaceReportText::CFEMInterfaceReportText(const CFEMInterfaceReportText* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItem(pSource, pParent), m_strText(pSource->m_strText)
{
}

CFEMInterfaceReportText::~CFEMInterfaceReportText() = default;

void CFEMInterfaceReportText::Serialize(CArchive& ar)
{
    // Keep the base part first, as storing and loading share this order.
    CFEMInterfaceReportItem::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strText;
    else
        ar >> m_strText;
}

// Returns this class's own type, so copying through a base pointer keeps the text.
CFEMInterfaceReportItem* CFEMInterfaceReportText::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportText(this, pParent);
}

CPropertyPage* CFEMInterfaceReportText::GetPropertyPage(CFEMInterfaceProjectData* pProjectData)
{
    return CReportPageFactory::CreatePage(*this, pProjectData);
}

// The label names the kind of item and comes from the resources; it does not depend on m_strText.
CString CFEMInterfaceReportText::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_TEXT);
    return label;
}
