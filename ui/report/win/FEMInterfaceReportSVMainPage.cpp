/*
 * Answers from bits 8 to 11 of m_nReportMode whether the stressed-volume page is allowed, and runs
 * its three settings pages in one sheet that gets a lambda to notify the item.
 */
#include "FEMInterfaceReportSVMainPage.h"

#include "win/FEMInterfaceStressedVolumeCompAdvancedPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompCoefPropPage.h"
#include "win/FEMInterfaceStressedVolumeCompMainPropPage.h"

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
    CFEMInterfaceStressedVolumeCompMainPropPage main;
    CFEMInterfaceStressedVolumeCompAdvancedPropPage advanced;
    CFEMInterfaceStressedVolumeCompCoefPropPage coef;
    // The coefficients show for mode 0x100 exactly; 0x200 or 0x300 passes ModeAllows but leaves
    // them hidden.
    coef.m_bShowCoefs = (m_nReportMode & 0xF00) == 0x100;
    RunSettingsSheet(m_pItem->m_StressedVolumeCompData, main, advanced, coef, [this] { m_pItem->OnChangeStressedVolumeData(); });
}
