#include "FEMInterfaceReportSVPicture.h"

#include "FEMInterfaceReportSVResults.h"
#include "FEMInterfaceReportResource.h"

#if defined(_WIN32)
#include "FEMInterfaceProjectData.h"
#include "win/FEMInterfaceReportSVPicturePage.h"
#endif
#include "FEMInterfaceReportResultItems.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportSVPicture, CFEMInterfaceReportFigure, 1)

CFEMInterfaceReportSVPicture::CFEMInterfaceReportSVPicture(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(REPORT_ITEM_SV_RESULTS | REPORT_ITEM_PICTURE, pParent), m_pResultGroup(ResultGroupOf<CFEMInterfaceReportSVResults>(pParent))
{
    m_strCaption.LoadString(IDS_REPORT_SV_PICTURE_CAPTION);
    m_nAreaMode = 2;
}

CFEMInterfaceReportSVPicture::CFEMInterfaceReportSVPicture(const CFEMInterfaceReportSVPicture* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportFigure(pSource, pParent), m_pResultGroup(ResultGroupOf<CFEMInterfaceReportSVResults>(pParent))
{
    m_BoundNames.AddTail(const_cast<CStringList*>(&pSource->m_BoundNames));
}

CFEMInterfaceReportSVPicture::~CFEMInterfaceReportSVPicture() = default;

void CFEMInterfaceReportSVPicture::Serialize(CArchive& ar)
{
    CFEMInterfaceReportFigure::Serialize(ar);
    SerializeBoundNames(ar, m_BoundNames);
}

CFEMInterfaceReportItem* CFEMInterfaceReportSVPicture::Clone(CFEMInterfaceReportItem* pParent)
{
    return new CFEMInterfaceReportSVPicture(this, pParent);
}

CPropertyPage* CFEMInterfaceReportSVPicture::GetPropertyPage(CFEMInterfaceProjectData* pProjectData)
{
#if defined(_WIN32)
    auto* pPage = new CFEMInterfaceReportSVPicturePage;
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

CString CFEMInterfaceReportSVPicture::GetItemLabel()
{
    return LoadReportLabel(IDS_REPORT_SV_PICTURE);
}

void CFEMInterfaceReportSVPicture::SetParentItem(CFEMInterfaceReportItem* pParent)
{
    CFEMInterfaceReportFigure::SetParentItem(pParent);
    m_pResultGroup = ResultGroupOf<CFEMInterfaceReportSVResults>(pParent);
}
