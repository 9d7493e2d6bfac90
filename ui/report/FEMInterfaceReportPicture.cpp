/*
 * Implements the report pictures whose type code picks the label, the first caption and the
 * default display options. Storing and loading put the option bits after the figure's own record,
 * and Clone copies the item under another parent. The property page comes from CReportPageFactory.
 */
#include "FEMInterfaceReportPicture.h"

#include "FEMInterfaceReportResource.h"

#include "ReportPageFactory.h"
#include "FEMInterfaceProjectData.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportPicture, CFEMInterfaceReportFigure, 1)

CFEMInterfaceReportPicture::CFEMInterfaceReportPicture() : CFEMInterfaceReportPicture(REPORT_PICTURE_FIELD, nullptr) {}

// The defaults follow the type: 0x11 and 0x14 start with option 1, 0x18 with option 8, and 0x12
// keeps 0.
CFEMInterfaceReportPicture::CFEMInterfaceReportPicture(unsigned nType, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(nType, pParent), m_nOptions(0)
{
    // GetItemLabel reads m_nType, so the base must have been constructed with the type first. The
    // caption starts as that label and is separate from it afterwards.
    m_strCaption = GetItemLabel();
    if (nType == REPORT_PICTURE_FIELD || nType == REPORT_PICTURE_POTENTIALS)
        m_nOptions = 1;
    else if (nType == REPORT_PICTURE_MESH)
        m_nOptions = 8;
}

CFEMInterfaceReportPicture::CFEMInterfaceReportPicture(const CFEMInterfaceReportPicture* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(pSource, pParent), m_nOptions(pSource->m_nOptions)
{
}

CFEMInterfaceReportPicture::~CFEMInterfaceReportPicture() = default;

void CFEMInterfaceReportPicture::Serialize(CArchive& ar)
{
    // The figure's part comes first in both directions; changing the order makes stored templates
    // unreadable.
    CFEMInterfaceReportFigure::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << static_cast<LONG>(m_nOptions);
        return;
    }
    LONG nOptions = 0;
    ar >> nOptions;
    m_nOptions = nOptions;
}

CFEMInterfaceReportItem* CFEMInterfaceReportPicture::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportPicture(this, pParent);
}

CPropertyPage* CFEMInterfaceReportPicture::GetPropertyPage(CFEMInterfaceProjectData* pProjectData)
{
    return CReportPageFactory::CreatePage(*this, pProjectData);
}

CString CFEMInterfaceReportPicture::GetItemLabel()
{
    // A type without a case below gets this general label.
    UINT nID = IDS_REPORT_ITEM;
    switch (m_nType)
    {
    case REPORT_PICTURE_FIELD: nID = IDS_REPORT_PICTURE_FIELD; break;
    case REPORT_PICTURE_MATERIALS: nID = IDS_REPORT_PICTURE_MATERIALS; break;
    case REPORT_PICTURE_POTENTIALS: nID = IDS_REPORT_PICTURE_POTENTIALS; break;
    case REPORT_PICTURE_MESH: nID = IDS_REPORT_PICTURE_MESH; break;
    default: break;
    }
    CString label;
    label.LoadString(nID);
    return label;
}
