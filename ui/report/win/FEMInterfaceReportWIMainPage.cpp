#include "FEMInterfaceReportWIMainPage.h"

#include "win/FEMInterfaceWedgeCompAdvancedPropPage.h"
#include "win/FEMInterfaceWedgeCompCoefPropPage.h"
#include "win/FEMInterfaceWedgeCompMainPropPage.h"
#include "ReportTakeChanged.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceReportWIMainPage, CReportResultMainPage)

CFEMInterfaceReportWIMainPage::CFEMInterfaceReportWIMainPage() {}

CFEMInterfaceReportWIMainPage::~CFEMInterfaceReportWIMainPage() {}

BOOL CFEMInterfaceReportWIMainPage::ModeAllows() const
{
    return (m_nReportMode & 0xF) == 2;
}

BOOL CFEMInterfaceReportWIMainPage::OptionRowShown() const
{
    return (m_nReportMode & 0xF) == 2;
}

void CFEMInterfaceReportWIMainPage::EditSettings()
{
    CFEMInterfaceWedgeCompData& data = m_pItem->m_WedgeCompData;
    CFEMInterfaceWedgeCompMainPropPage main;
    FillMainPage(main, data.m_MainData);
    CFEMInterfaceWedgeCompAdvancedPropPage advanced;
    advanced.m_Data = data.m_AdvancedData;
    advanced.m_bEnableReport = 0;
    CFEMInterfaceWedgeCompCoefPropPage coef;
    coef.m_Data = data.m_CoefData;
    RunSettingsSheet(data, {&main, &advanced, &coef}, [&] {
        ReportTakeChanged(data.m_MainData, main.m_MainData);
        ReportTakeChanged(data.m_AdvancedData, advanced.m_Data);
        ReportTakeChanged(data.m_CoefData, coef.m_Data);
        m_pItem->OnChangeWedgeInsulationData();
    });
}
