#include "FEMInterfaceReportSVResults.h"

#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportSVPicture.h"
#include "FEMInterfaceReportSVTable.h"
#include "FEMInterfaceReportResource.h"

#if defined(_WIN32)
#include "win/FEMInterfaceReportSVMainPage.h"
#endif
#include "FEMInterfaceReportResultItems.h"
#include "FEMInterfaceReportText.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportSVResults, CFEMInterfaceReportItemGroup, 1)

CFEMInterfaceReportSVResults::CFEMInterfaceReportSVResults(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItemGroup(REPORT_ITEM_SV_RESULTS, pParent), m_GlobalUnitsData(1), m_nOptions(1)
{
    m_strCaption.LoadString(IDS_REPORT_SV_RESULTS);
}

CFEMInterfaceReportSVResults::CFEMInterfaceReportSVResults(const CFEMInterfaceReportSVResults* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItemGroup(pSource, pParent), m_StressedVolumeCompData(&pSource->m_StressedVolumeCompData),
      m_GlobalUnitsData(1), m_strCaption(pSource->m_strCaption), m_nOptions(pSource->m_nOptions)
{
    m_GlobalUnitsData = pSource->m_GlobalUnitsData;
}

CFEMInterfaceReportSVResults::~CFEMInterfaceReportSVResults() = default;

void CFEMInterfaceReportSVResults::Serialize(CArchive& ar)
{
    CFEMInterfaceReportItemGroup::Serialize(ar);
    if (SerializeResultCaption(ar, m_strCaption, m_nOptions))
        m_StressedVolumeCompData.SetDefault();
    m_StressedVolumeCompData.Serialize(ar);
    m_GlobalUnitsData.Serialize(ar);
}

CFEMInterfaceReportItem* CFEMInterfaceReportSVResults::Clone(CFEMInterfaceReportItem* pParent)
{
    auto* pGroup = new CFEMInterfaceReportSVResults(this, pParent);
    pGroup->AppendClones(this);
    return pGroup;
}

CPropertyPage* CFEMInterfaceReportSVResults::GetPropertyPage(CFEMInterfaceProjectData* pProjectData)
{
#if defined(_WIN32)
    auto* pPage = new CFEMInterfaceReportSVMainPage;
    pPage->m_pItem = this;
    pPage->SetProjectData(pProjectData, &m_GlobalUnitsData);
    return pPage;
#else
    (void)pProjectData;
    return nullptr;
#endif
}

CString CFEMInterfaceReportSVResults::GetItemLabel()
{
    return LoadReportLabel(IDS_REPORT_SV_RESULTS);
}

void CFEMInterfaceReportSVResults::Initialize(CFEMInterfaceProjectData* pProjectData)
{
    if (!pProjectData)
        return;
    m_StressedVolumeCompData = pProjectData->m_StressedVolumeCompData;
    m_GlobalUnitsData = pProjectData->m_GlobalUnitsData;
    m_StressedVolumeCompData.m_ReportData.m_nCreateReport = 0;
}

CFEMInterfaceReportItem* CFEMInterfaceReportSVResults::CreateReportItem(unsigned nType)
{
    return CreateResultItem<CFEMInterfaceReportText, CFEMInterfaceReportSVPicture, CFEMInterfaceReportSVTable>(this, REPORT_ITEM_SV_RESULTS, nType);
}

void CFEMInterfaceReportSVResults::AddPictures()
{
    AddResultPictures<CFEMInterfaceReportSVPicture>(this, m_StressedVolumeCompData.m_MainData.m_StressedVolumes, m_Items);
}

int CFEMInterfaceReportSVResults::ApplyCurrentProjectSettings()
{
    CFEMInterfaceProjectData* pProjectData = GetWndProjectData();
    if (!pProjectData)
        return 0;
    Initialize(pProjectData);
    return 1;
}

int CFEMInterfaceReportSVResults::OnChangeStressedVolumeData()
{
    return 1;
}
