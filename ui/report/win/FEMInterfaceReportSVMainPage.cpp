#include "FEMInterfaceReportSVMainPage.h"

#include "win/FEMInterfaceStressedVolumeCompAdvancedPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompCoefPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompMainPropPage.h"
#include "ReportTakeChanged.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceReportSVMainPage, CReportResultMainPage)

CFEMInterfaceReportSVMainPage::CFEMInterfaceReportSVMainPage() {}

CFEMInterfaceReportSVMainPage::~CFEMInterfaceReportSVMainPage() {}

BOOL CFEMInterfaceReportSVMainPage::ModeAllows() const
{
    return (m_nReportMode & 0xF00) != 0;
}

BOOL CFEMInterfaceReportSVMainPage::OptionRowShown() const
{
    return FALSE;
}

void CFEMInterfaceReportSVMainPage::EditSettings()
{
    CFEMInterfaceStressedVolumeCompData& data = m_pItem->m_StressedVolumeCompData;
    CFEMInterfaceStressedVolumeCompMainPropPage main;
    FillMainPage(main, data.m_MainData);
    CFEMInterfaceStressedVolumeCompAdvancedPropPage advanced;
    advanced.m_Data = data.m_AdvancedData;
    CFEMInterfaceStressedVolumeCompCoefPropPage coef;
    coef.m_Data = data.m_CoefData;
    coef.m_bShowCoefs = (m_nReportMode & 0xF00) == 0x100;
    RunSettingsSheet(data, {&main, &advanced, &coef}, [&] {
        ReportTakeChanged(data.m_MainData, main.m_MainData);
        ReportTakeChanged(data.m_AdvancedData, advanced.m_Data);
        ReportTakeChanged(data.m_CoefData, coef.m_Data);
        m_pItem->OnChangeStressedVolumeData();
    });
}
