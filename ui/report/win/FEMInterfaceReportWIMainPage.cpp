#include "FEMInterfaceReportWIMainPage.h"

#include "win/FEMInterfaceWedgeCompAdvancedPropPage.h"
#include "win/FEMInterfaceWedgeCompCoefPropPage.h"
#include "win/FEMInterfaceWedgeCompMainPropPage.h"
#include "ReportTakeChanged.h"
#include "ReportTreeSheet.h"

#include "PellwickResource.h"

namespace
{
const UINT kPageIcon = 2111;
const UINT kSheetCaption = 62427;
const ReportResultMainIds kIds = {IDC_REPORT_WI_MAIN_SHOW,
                                   IDC_REPORT_WI_MAIN_SET,
                                   IDC_REPORT_WI_MAIN_ADD,
                                   IDC_REPORT_WI_MAIN_AUTO,
                                   IDC_REPORT_WI_MAIN_CAPTION,
                                   IDC_REPORT_WI_MAIN_OPTIONS,
                                   {IDC_REPORT_WI_MAIN_GROUP1, IDC_REPORT_WI_MAIN_GROUP2, IDC_REPORT_WI_MAIN_GROUP3,
                                    IDC_REPORT_WI_MAIN_GROUP4},
                                   62422,
                                   2,
                                   0x201000};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportWIMainPage, CReportResultMainPage)

CFEMInterfaceReportWIMainPage::CFEMInterfaceReportWIMainPage()
    : CReportResultMainPageT(IDD_REPORT_WI_MAIN_PAGE, kPageIcon, kIds)
{
}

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
    int active = 0;
    if (ReportTreeSheet::Run(this, kSheetCaption, {&main, &advanced, &coef}, data.m_nState, active) != IDOK)
        return;
    data.m_nState = active;
    ReportTakeChanged(data.m_MainData, main.m_MainData);
    ReportTakeChanged(data.m_AdvancedData, advanced.m_Data);
    ReportTakeChanged(data.m_CoefData, coef.m_Data);
    m_pItem->OnChangeWedgeInsulationData();
}
