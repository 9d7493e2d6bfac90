#include "FEMInterfaceReportSVMainPage.h"

#include "win/FEMInterfaceStressedVolumeCompAdvancedPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompCoefPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompMainPropPage.h"
#include "ReportTakeChanged.h"
#include "ReportTreeSheet.h"

#include "PellwickResource.h"

namespace
{
const UINT kPageIcon = 2119;
const UINT kSheetCaption = 62427;
const ReportResultMainIds kIds = {IDC_REPORT_SV_MAIN_SHOW,
                                   IDC_REPORT_SV_MAIN_SET,
                                   IDC_REPORT_SV_MAIN_ADD,
                                   IDC_REPORT_SV_MAIN_AUTO,
                                   IDC_REPORT_SV_MAIN_CAPTION,
                                   IDC_REPORT_SV_MAIN_OPTIONS,
                                   {IDC_REPORT_SV_MAIN_GROUP1, IDC_REPORT_SV_MAIN_GROUP2, IDC_REPORT_SV_MAIN_GROUP3,
                                    IDC_REPORT_SV_MAIN_GROUP4},
                                   0,
                                   3,
                                   0x401000};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportSVMainPage, CReportResultMainPage)

CFEMInterfaceReportSVMainPage::CFEMInterfaceReportSVMainPage()
    : CReportResultMainPageT(IDD_REPORT_SV_MAIN_PAGE, kPageIcon, kIds)
{
}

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
    int active = 0;
    if (ReportTreeSheet::Run(this, kSheetCaption, {&main, &advanced, &coef}, data.m_nState, active) != IDOK)
        return;
    data.m_nState = active;
    ReportTakeChanged(data.m_MainData, main.m_MainData);
    ReportTakeChanged(data.m_AdvancedData, advanced.m_Data);
    ReportTakeChanged(data.m_CoefData, coef.m_Data);
    m_pItem->OnChangeStressedVolumeData();
}
