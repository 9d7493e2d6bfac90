/*
 * Answers from the low four bits of m_nReportMode whether the page is allowed and its option row
 * shown, and edits the settings of an insulation-strength result group. EditSettings loads four
 * property pages from the item's data and runs them through the base class's sheet, handing it a
 * lambda that carries the pages' data back.
 */
#include "FEMInterfaceReportMIMainPage.h"

#include "win/FEMInterfaceFieldLinesCompAdvancedPropPage.h"
#include "win/FEMInterfaceFieldLinesCompCoefPropPage.h"
#include "win/FEMInterfaceFieldLinesCompMainPropPage.h"
#include "win/FEMInterfaceFieldLinesCompShowPropPage.h"
#include "ReportTakeChanged.h"

IMPLEMENT_DYNAMIC(CFEMInterfaceReportMIMainPage, CReportResultMainPage)

CFEMInterfaceReportMIMainPage::CFEMInterfaceReportMIMainPage() {}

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
    // The method bits count for kind 2 alone: mode 0x12 sets m_bMethod1, while mode 0x11 is kind 1
    // and leaves both flags false.
    coef.m_bMethod1 = kind == 2 && (m_nReportMode & 0x10) != 0;
    coef.m_bMethod2 = kind == 2 && (m_nReportMode & 0x20) != 0;
    RunSettingsSheet(data, {&main, &show, &advanced, &coef}, [&] {
        ReportTakeChanged(data.m_MainData, main.m_MainData);
        ReportTakeChanged(data.m_ShowData, show.m_Data);
        ReportTakeChanged(data.m_AdvancedData, advanced.m_Data);
        ReportTakeChanged(data.m_CoefData, coef.m_Data);
        // Comes last, so the item is told after the four parts have been passed back.
        m_pItem->OnChangeMajorInsulationData();
    });
}
