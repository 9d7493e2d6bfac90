#include "FEMInterfaceReportMIPicture.h"

#include "FEMInterfaceReportMIResults.h"
#include "FEMInterfaceReportResource.h"

#if defined(_WIN32)
#include "FEMInterfaceProjectData.h"
#include "win/FEMInterfaceReportMIPicturePage.h"
#endif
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

CPropertyPage* CFEMInterfaceReportMIPicture::GetPropertyPage(CFEMInterfaceProjectData* pProjectData)
{
#if defined(_WIN32)
    auto* pPage = new CFEMInterfaceReportMIPicturePage;
    pPage->m_pItem = this;
    if (pProjectData)
    {
        pPage->m_pUnitsData = &pProjectData->m_GlobalUnitsData;
        pPage->m_pBoundData = &pProjectData->m_BoundCondData;
    }
    return pPage;
#else
    (void)pProjectData;
    return nullptr;
#endif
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
