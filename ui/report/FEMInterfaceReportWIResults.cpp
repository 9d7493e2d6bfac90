#include "FEMInterfaceReportWIResults.h"

#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportWIPicture.h"
#include "FEMInterfaceReportWITable.h"
#include "FEMInterfaceReportResource.h"

#if defined(_WIN32)
#include "win/FEMInterfaceReportWIMainPage.h"
#endif
#include "FEMInterfaceReportResultItems.h"
#include "FEMInterfaceReportText.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportWIResults, CFEMInterfaceReportItemGroup, 1)

CFEMInterfaceReportWIResults::CFEMInterfaceReportWIResults(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItemGroup(REPORT_ITEM_WI_RESULTS, pParent), m_GlobalUnitsData(1), m_nOptions(1)
{
    m_strCaption.LoadString(IDS_REPORT_WI_RESULTS);
}

CFEMInterfaceReportWIResults::CFEMInterfaceReportWIResults(const CFEMInterfaceReportWIResults* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItemGroup(pSource, pParent), m_WedgeCompData(&pSource->m_WedgeCompData),
      m_GlobalUnitsData(1), m_strCaption(pSource->m_strCaption), m_nOptions(pSource->m_nOptions)
{
    m_GlobalUnitsData = pSource->m_GlobalUnitsData;
}

CFEMInterfaceReportWIResults::~CFEMInterfaceReportWIResults() = default;

void CFEMInterfaceReportWIResults::Serialize(CArchive& ar)
{
    CFEMInterfaceReportItemGroup::Serialize(ar);
    if (SerializeResultCaption(ar, m_strCaption, m_nOptions))
        m_WedgeCompData.SetDefault();
    m_WedgeCompData.Serialize(ar);
    m_GlobalUnitsData.Serialize(ar);
}

CFEMInterfaceReportItem* CFEMInterfaceReportWIResults::Clone(CFEMInterfaceReportItem* pParent)
{
    auto* pGroup = new CFEMInterfaceReportWIResults(this, pParent);
    pGroup->AppendClones(this);
    return pGroup;
}

CPropertyPage* CFEMInterfaceReportWIResults::GetPropertyPage(CFEMInterfaceProjectData* pProjectData)
{
#if defined(_WIN32)
    auto* pPage = new CFEMInterfaceReportWIMainPage;
    pPage->m_pItem = this;
    pPage->SetProjectData(pProjectData, &m_GlobalUnitsData);
    return pPage;
#else
    (void)pProjectData;
    return nullptr;
#endif
}

CString CFEMInterfaceReportWIResults::GetItemLabel()
{
    return LoadReportLabel(IDS_REPORT_WI_RESULTS);
}

void CFEMInterfaceReportWIResults::Initialize(CFEMInterfaceProjectData* pProjectData)
{
    if (!pProjectData)
        return;
    m_WedgeCompData = pProjectData->m_WedgeCompData;
    m_GlobalUnitsData = pProjectData->m_GlobalUnitsData;
    m_WedgeCompData.m_AdvancedData.m_nCreateReport = 0;
}

CFEMInterfaceReportItem* CFEMInterfaceReportWIResults::CreateReportItem(unsigned nType)
{
    return CreateResultItem<CFEMInterfaceReportText, CFEMInterfaceReportWIPicture, CFEMInterfaceReportWITable>(this, REPORT_ITEM_WI_RESULTS, nType);
}

void CFEMInterfaceReportWIResults::AddPictures()
{
    AddResultPictures<CFEMInterfaceReportWIPicture>(this, m_WedgeCompData.m_MainData.m_Wedges, m_Items);
}

int CFEMInterfaceReportWIResults::ApplyCurrentProjectSettings()
{
    CFEMInterfaceProjectData* pProjectData = GetWndProjectData();
    if (!pProjectData)
        return 0;
    Initialize(pProjectData);
    return 1;
}

int CFEMInterfaceReportWIResults::OnChangeWedgeInsulationData()
{
    return 1;
}
