#include "FEMInterfaceReportMIResults.h"

#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportMIPicture.h"
#include "FEMInterfaceReportMITable.h"
#include "FEMInterfaceReportResource.h"

#if defined(_WIN32)
#include "win/FEMInterfaceReportMIMainPage.h"
#endif
#include "FEMInterfaceReportResultItems.h"
#include "FEMInterfaceReportText.h"

IMPLEMENT_SERIAL(CFEMInterfaceReportMIResults, CFEMInterfaceReportItemGroup, 1)

CFEMInterfaceReportMIResults::CFEMInterfaceReportMIResults(CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItemGroup(REPORT_ITEM_MI_RESULTS, pParent), m_GlobalUnitsData(1), m_nOptions(1)
{
    m_strCaption.LoadString(IDS_REPORT_MI_CAPTION);
}

CFEMInterfaceReportMIResults::CFEMInterfaceReportMIResults(const CFEMInterfaceReportMIResults* pSource, CFEMInterfaceReportItem* pParent)
    : CFEMInterfaceReportItemGroup(pSource, pParent), m_FieldLinesCompData(&pSource->m_FieldLinesCompData),
      m_GlobalUnitsData(1), m_strCaption(pSource->m_strCaption), m_nOptions(pSource->m_nOptions)
{
    m_GlobalUnitsData = pSource->m_GlobalUnitsData;
}

CFEMInterfaceReportMIResults::~CFEMInterfaceReportMIResults() = default;

void CFEMInterfaceReportMIResults::Serialize(CArchive& ar)
{
    CFEMInterfaceReportItemGroup::Serialize(ar);
    if (SerializeResultCaption(ar, m_strCaption, m_nOptions))
        m_FieldLinesCompData.SetDefault();
    m_FieldLinesCompData.Serialize(ar);
    m_GlobalUnitsData.Serialize(ar);
}

CFEMInterfaceReportItem* CFEMInterfaceReportMIResults::Clone(CFEMInterfaceReportItem* pParent)
{
    auto* pGroup = new CFEMInterfaceReportMIResults(this, pParent);
    pGroup->AppendClones(this);
    return pGroup;
}

CPropertyPage* CFEMInterfaceReportMIResults::GetPropertyPage(CFEMInterfaceProjectData* pProjectData)
{
#if defined(_WIN32)
    auto* pPage = new CFEMInterfaceReportMIMainPage;
    pPage->m_pItem = this;
    pPage->SetProjectData(pProjectData, &m_GlobalUnitsData);
    return pPage;
#else
    (void)pProjectData;
    return nullptr;
#endif
}

CString CFEMInterfaceReportMIResults::GetItemLabel()
{
    return LoadReportLabel(IDS_REPORT_MI_RESULTS);
}

void CFEMInterfaceReportMIResults::Initialize(CFEMInterfaceProjectData* pProjectData)
{
    if (!pProjectData)
        return;
    m_FieldLinesCompData = pProjectData->m_FieldLinesCompData;
    m_GlobalUnitsData = pProjectData->m_GlobalUnitsData;
    m_FieldLinesCompData.m_AdvancedData.m_nTaskType = pProjectData->m_TaskData.m_nTaskType;
    m_FieldLinesCompData.m_ReportData.m_nCreateReport = 0;
}

CFEMInterfaceReportItem* CFEMInterfaceReportMIResults::CreateReportItem(unsigned nType)
{
    return CreateResultItem<CFEMInterfaceReportText, CFEMInterfaceReportMIPicture, CFEMInterfaceReportMITable>(this, REPORT_ITEM_MI_RESULTS, nType);
}

void CFEMInterfaceReportMIResults::AddPictures()
{
    AddResultPictures<CFEMInterfaceReportMIPicture>(this, m_FieldLinesCompData.m_MainData.m_FieldLines, m_Items);
}

int CFEMInterfaceReportMIResults::ApplyCurrentProjectSettings()
{
    CFEMInterfaceProjectData* pProjectData = GetWndProjectData();
    if (!pProjectData)
        return 0;
    Initialize(pProjectData);
    return 1;
}

int CFEMInterfaceReportMIResults::OnChangeMajorInsulationData()
{
    return 1;
}
