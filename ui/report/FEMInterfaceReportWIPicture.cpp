#include "FEMInterfaceReportWIPicture.h"

#include "FEMInterfaceReportWIResults.h"
#include "FEMInterfaceReportResource.h"

#if defined(_WIN32)
#include "FEMInterfaceProjectData.h"
#include "win/FEMInterfaceReportWIPicturePage.h"
#endif
#include "FEMInterfaceReportResultItems.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportWIPicture, CFEMInterfaceReportFigure, 1)

CFEMInterfaceReportWIPicture::CFEMInterfaceReportWIPicture(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(REPORT_ITEM_WI_RESULTS | REPORT_ITEM_PICTURE, pParent), m_pResultGroup(ResultGroupOf<CFEMInterfaceReportWIResults>(pParent))
{
    m_strCaption.LoadString(IDS_REPORT_WI_PICTURE_CAPTION);
    m_nAreaMode = 2;
}

CFEMInterfaceReportWIPicture::CFEMInterfaceReportWIPicture(const CFEMInterfaceReportWIPicture* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(pSource, pParent), m_pResultGroup(ResultGroupOf<CFEMInterfaceReportWIResults>(pParent))
{
    m_BoundNames.AddTail(const_cast<CStringList*>(&pSource->m_BoundNames));
}

CFEMInterfaceReportWIPicture::~CFEMInterfaceReportWIPicture() = default;

void CFEMInterfaceReportWIPicture::Serialize(CArchive& ar)
{
    CFEMInterfaceReportFigure::Serialize(ar);
    SerializeBoundNames(ar, m_BoundNames);
}

CFEMInterfaceReportItem* CFEMInterfaceReportWIPicture::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportWIPicture(this, pParent);
}

CPropertyPage* CFEMInterfaceReportWIPicture::GetPropertyPage(CFEMInterfaceProjectData* pProjectData)
{
#if defined(_WIN32)
    auto* pPage = new CFEMInterfaceReportWIPicturePage;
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

CString CFEMInterfaceReportWIPicture::GetItemLabel()
{
    return LoadReportLabel(IDS_REPORT_WI_PICTURE);
}

void CFEMInterfaceReportWIPicture::SetParentItem(CFEMInterfaceReportItem* pParent)
{
    CFEMInterfaceReportFigure::SetParentItem(pParent);
    m_pResultGroup = ResultGroupOf<CFEMInterfaceReportWIResults>(pParent);
}
