#include "FEMInterfaceReportWIResults.h"

#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportWIPicture.h"
#include "FEMInterfaceReportWITable.h"
#include "FEMInterfaceReportResource.h"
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
    if (ar.IsStoring())
    {
        ar << m_strCaption << static_cast<LONG>(m_nOptions);
    }
    else
    {
        LONG nOptions = 0;
        ar >> m_strCaption >> nOptions;
        m_nOptions = nOptions;
        m_WedgeCompData.SetDefault();
    }
    m_WedgeCompData.Serialize(ar);
    m_GlobalUnitsData.Serialize(ar);
}

CFEMInterfaceReportItem* CFEMInterfaceReportWIResults::Clone(CFEMInterfaceReportItem* pParent)
{
    auto* pGroup = new CFEMInterfaceReportWIResults(this, pParent);
    pGroup->AppendClones(this);
    return pGroup;
}

CPropertyPage* CFEMInterfaceReportWIResults::GetPropertyPage(CFEMInterfaceProjectData*)
{
    return nullptr;
}

CString CFEMInterfaceReportWIResults::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_WI_RESULTS);
    return label;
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
    if (nType == REPORT_ITEM_TEXT)
        return new CFEMInterfaceReportText(this);
    if (nType == (REPORT_ITEM_WI_RESULTS | REPORT_ITEM_PICTURE))
        return new CFEMInterfaceReportWIPicture(this);
    if (nType == (REPORT_ITEM_WI_RESULTS | REPORT_ITEM_TABLE))
        return new CFEMInterfaceReportWITable(this);
    return nullptr;
}

void CFEMInterfaceReportWIResults::AddPictures()
{
    for (const auto& entry : m_WedgeCompData.m_MainData.m_Wedges)
    {
        CFEMInterfaceReportWIPicture* pPicture = new CFEMInterfaceReportWIPicture(this);
        pPicture->m_BoundNames.AddTail(entry.GetBoundLabel());
        m_Items.AddTail(pPicture);
    }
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
