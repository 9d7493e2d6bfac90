/*
 * Allows the wedge page, and shows its option row, when the low four bits of m_nReportMode equal
 * 2, and runs the three wedge settings pages in one sheet.
 */
#include "FEMInterfaceReportWIMainPage.h"

#include "win/FEMInterfaceWedgeCompAdvancedPropPage.h"
#include "win/FEMInterfaceWedgeCompCoefPropPage.h"
#include "win/FEMInterfaceWedgeCompMainPropPage.h"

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
    CFEMInterfaceWedgeCompMainPropPage main;
    CFEMInterfaceWedgeCompAdvancedPropPage advanced;
    CFEMInterfaceWedgeCompCoefPropPage coef;
    advanced.m_bEnableReport = 0;
    // The lambda is how the item hears of changed settings; the three pages live on this stack
    // frame for the length of the call.
    RunSettingsSheet(m_pItem->m_WedgeCompData, main, advanced, coef, [this] { m_pItem->OnChangeWedgeInsulationData(); });
}
