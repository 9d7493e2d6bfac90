#include "FEMInterfaceReportMIResults.h"

#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportMIPicture.h"
#include "FEMInterfaceReportMITable.h"
#include "FEMInterfaceReportResource.h"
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
    if (ar.IsStoring())
    {
        ar << m_strCaption << static_cast<LONG>(m_nOptions);
    }
    else
    {
        LONG nOptions = 0;
        ar >> m_strCaption >> nOptions;
        m_nOptions = nOptions;
        m_FieldLinesCompData.SetDefault();
    }
    m_FieldLinesCompData.Serialize(ar);
    m_GlobalUnitsData.Serialize(ar);
}

CFEMInterfaceReportItem* CFEMInterfaceReportMIResults::Clone(CFEMInterfaceReportItem* pParent)
{
    auto* pGroup = new CFEMInterfaceReportMIResults(this, pParent);
    pGroup->AppendClones(this);
    return pGroup;
}

CPropertyPage* CFEMInterfaceReportMIResults::GetPropertyPage(CFEMInterfaceProjectData*)
{
    return nullptr;
}

CString CFEMInterfaceReportMIResults::GetItemLabel()
{
    CString label;
    label.LoadString(IDS_REPORT_MI_RESULTS);
    return label;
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
    if (nType == REPORT_ITEM_TEXT)
        return new CFEMInterfaceReportText(this);
    if (nType == (REPORT_ITEM_MI_RESULTS | REPORT_ITEM_PICTURE))
        return new CFEMInterfaceReportMIPicture(this);
    if (nType == (REPORT_ITEM_MI_RESULTS | REPORT_ITEM_TABLE))
        return new CFEMInterfaceReportMITable(this);
    return nullptr;
}

void CFEMInterfaceReportMIResults::AddPictures()
{
    for (const auto& entry : m_FieldLinesCompData.m_MainData.m_FieldLines)
    {
        CFEMInterfaceReportMIPicture* pPicture = new CFEMInterfaceReportMIPicture(this);
        pPicture->m_BoundNames.AddTail(entry.GetBoundLabel());
        m_Items.AddTail(pPicture);
    }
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
