#include "FEMInterfaceReportMIPicture.h"

#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceReportResource.h"
#include "FEMInterfaceReportResultItems.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportMIPicture, CFEMInterfaceReportFigure, 1)

CFEMInterfaceReportMIPicture::CFEMInterfaceReportMIPicture(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(REPORT_ITEM_MI_RESULTS | REPORT_ITEM_PICTURE, pParent), m_pResultGroup(ResultGroupOf<CFEMInterfaceReportMIResults>(pParent))
{
    m_strCaption.LoadString(IDS_REPORT_MI_PICTURE_CAPTION);
    m_nAreaMode = 2;
}

CFEMInterfaceReportMIPicture::CFEMInterfaceReportMIPicture(const CFEMInterfaceReportMIPicture* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(pSource, pParent), m_pResultGroup(ResultGroupOf<CFEMInterfaceReportMIResults>(pParent))
{
    m_BoundNames.AddTail(const_cast<CStringList*>(&pSource->m_BoundNames));
}

CFEMInterfaceReportMIPicture::~CFEMInterfaceReportMIPicture() = default;

void CFEMInterfaceReportMIPicture::Serialize(CArchive& ar)
{
    CFEMInterfaceReportFigure::Serialize(ar);
    SerializeBoundNames(ar, m_BoundNames);
}

CFEMInterfaceReportItem* CFEMInterfaceReportMIPicture::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportMIPicture(this, pParent);
}

CPropertyPage* CFEMInterfaceReportMIPicture::GetPropertyPage(CFEMInterfaceProjectData*)
{
    return nullptr;
}

CString CFEMInterfaceReportMIPicture::GetItemLabel()
{
    return LoadReportLabel(IDS_REPORT_MI_PICTURE);
}

void CFEMInterfaceReportMIPicture::SetParentItem(CFEMInterfaceReportItem* pParent)
{
    CFEMInterfaceReportFigure::SetParentItem(pParent);
    m_pResultGroup = ResultGroupOf<CFEMInterfaceReportMIResults>(pParent);
}
