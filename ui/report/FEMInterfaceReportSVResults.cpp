#include "FEMInterfaceReportSVResults.h"

#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportSVPicture.h"
#include "FEMInterfaceReportSVTable.h"
#include "FEMInterfaceReportResource.h"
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
    if (ar.IsStoring())
    {
        ar << m_strCaption << static_cast<LONG>(m_nOptions);
    }
    else
    {
        LONG nOptions = 0;
        ar >> m_strCaption >> nOptions;
        m_nOptions = nOptions;
        m_StressedVolumeCompData.SetDefault();
    }
    m_StressedVolumeCompData.Serialize(ar);
    m_GlobalUnitsData.Serialize(ar);
}

CFEMInterfaceReportItem* CFEMInterfaceReportSVResults::Clone(CFEMInterfaceReportItem* pParent)
{
    auto* pGroup = new CFEMInterfaceReportSVResults(this, pParent);
    pGroup->AppendClones(this);
    return pGroup;
}

CPropertyPage* CFEMInterfaceReportSVResults::GetPropertyPage(CFEMInterfaceProjectData*)
{
    return nullptr;
}

CString CFEMInterfaceReportSVResults::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_SV_RESULTS);
    return label;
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
    if (nType == REPORT_ITEM_TEXT)
        return new CFEMInterfaceReportText(this);
    if (nType == (REPORT_ITEM_SV_RESULTS | REPORT_ITEM_PICTURE))
        return new CFEMInterfaceReportSVPicture(this);
    if (nType == (REPORT_ITEM_SV_RESULTS | REPORT_ITEM_TABLE))
        return new CFEMInterfaceReportSVTable(this);
    return nullptr;
}

void CFEMInterfaceReportSVResults::AddPictures()
{
    for (const auto& entry : m_StressedVolumeCompData.m_MainData.m_StressedVolumes)
    {
        CFEMInterfaceReportSVPicture* pPicture = new CFEMInterfaceReportSVPicture(this);
        pPicture->m_BoundNames.AddTail(entry.GetBoundLabel());
        m_Items.AddTail(pPicture);
    }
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
