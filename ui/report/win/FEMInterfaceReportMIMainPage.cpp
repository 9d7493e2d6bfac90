#include "FEMInterfaceReportMIMainPage.h"

#include "win/FEMInterfaceFieldLinesCompAdvancedPropPage.h"
#include "win/FEMInterfaceFieldLinesCompCoefPropPage.h"
#include "win/FEMInterfaceFieldLinesCompMainPropPage.h"
#include "win/FEMInterfaceFieldLinesCompShowPropPage.h"
#include "ReportTakeChanged.h"
#include "ReportTreeSheet.h"

#include "PellwickResource.h"

namespace
{
const UINT kPageIcon = 2111;
const UINT kSheetCaption = 62427;
const ReportResultMainIds kIds = {IDC_REPORT_MI_MAIN_SHOW,
                                   IDC_REPORT_MI_MAIN_SET,
                                   IDC_REPORT_MI_MAIN_ADD,
                                   IDC_REPORT_MI_MAIN_AUTO,
                                   IDC_REPORT_MI_MAIN_CAPTION,
                                   IDC_REPORT_MI_MAIN_OPTIONS,
                                   {IDC_REPORT_MI_MAIN_GROUP1, IDC_REPORT_MI_MAIN_GROUP2, IDC_REPORT_MI_MAIN_GROUP3,
                                    IDC_REPORT_MI_MAIN_GROUP4},
                                   62393,
                                   1,
                                   0x101000};
} // namespace

IMPLEMENT_DYNAMIC(CFEMInterfaceReportMIMainPage, CReportResultMainPage)

CFEMInterfaceReportMIMainPage::CFEMInterfaceReportMIMainPage()
    : CReportResultMainPageT(IDD_REPORT_MI_MAIN_PAGE, kPageIcon, kIds)
{
}

CFEMInterfaceReportMIMainPage::~CFEMInterfaceReportMIMainPage() {}

BOOL CFEMInterfaceReportMIMainPage::ModeAllows() const
{
    return (m_nReportMode & 0xF) != 0;
}

BOOL CFEMInterfaceReportMIMainPage::OptionRowShown() const
{
    return (m_nReportMode & 0xF) == 2;
}

void CFEMInterfaceReportMIMainPage::EditSettings()
{
    CFEMInterfaceFieldLinesCompData& data = m_pItem->m_FieldLinesCompData;
    const unsigned kind = m_nReportMode & 0xF;
    CFEMInterfaceFieldLinesCompMainPropPage main;
    FillMainPage(main, data.m_MainData);
    main.m_bFixedSide = kind == 1;
    CFEMInterfaceFieldLinesCompShowPropPage show;
    show.m_Data = data.m_ShowData;
    show.m_UnitsData = Units();
    CFEMInterfaceFieldLinesCompAdvancedPropPage advanced;
    advanced.m_Data = data.m_AdvancedData;
    CFEMInterfaceFieldLinesCompCoefPropPage coef;
    coef.m_Data = data.m_CoefData;
    coef.m_bShowCoefs = kind == 1;
    coef.m_bMethod1 = kind == 2 && (m_nReportMode & 0x10) != 0;
    coef.m_bMethod2 = kind == 2 && (m_nReportMode & 0x20) != 0;
    int active = 0;
    if (ReportTreeSheet::Run(this, kSheetCaption, {&main, &show, &advanced, &coef}, data.m_nState, active) != IDOK)
        return;
    data.m_nState = active;
    ReportTakeChanged(data.m_MainData, main.m_MainData);
    ReportTakeChanged(data.m_ShowData, show.m_Data);
    ReportTakeChanged(data.m_AdvancedData, advanced.m_Data);
    ReportTakeChanged(data.m_CoefData, coef.m_Data);
    m_pItem->OnChangeMajorInsulationData();
}
