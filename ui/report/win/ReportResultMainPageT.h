#pragma once

#include "ReportResultMainPage.h"
#include "ReportTakeChanged.h"
#include "ReportTreeSheet.h"
#include "../FEMInterfaceReportResource.h"

#include <initializer_list>

// The main page bound to a group of one family: the group's caption, option flag, pictures and settings. The
// family's controls are TPages::kMain.
template <class TGroup, class TPages>
class CReportResultMainPageT : public CReportResultMainPage
{
public:
    CReportResultMainPageT() : CReportResultMainPage(TPages::kMain), m_pItem(nullptr) {}

    TGroup* m_pItem;

protected:
    CFEMInterfaceReportItemGroup* GetGroup() const override { return m_pItem; }
    void ReadGroup(CString& strCaption, int& nOptions) const override
    {
        strCaption = m_pItem->m_strCaption;
        nOptions = m_pItem->m_nOptions;
    }
    void WriteGroup(const CString& strCaption, int nOptions) override
    {
        m_pItem->m_strCaption = strCaption;
        m_pItem->m_nOptions = nOptions;
    }
    void AddPictures() override { m_pItem->AddPictures(); }
    int ApplyCurrentProjectSettings() override { return m_pItem->ApplyCurrentProjectSettings(); }
    // The units the computation's pages show: the group's own copy.
    const CFEMInterfaceGlobalUnitsData& Units() const
    {
        return m_pUnitsData != nullptr ? *m_pUnitsData : m_pItem->m_GlobalUnitsData;
    }
    // The computation's main page: its part of the settings, the project's boundaries and the units.
    template <class TPage, class TMainData>
    void FillMainPage(TPage& page, const TMainData& data) const
    {
        page.m_MainData = data;
        if (m_pBoundData != nullptr)
            page.m_BoundData = *m_pBoundData;
        page.m_UnitsData = Units();
    }
    // The computation's sheet on the pages, opened at the settings' page index; after OK the active index goes back
    // into the settings and TakeBack copies back the changed parts.
    template <class TData, class TTakeBack>
    void RunSettingsSheet(TData& data, std::initializer_list<CPropertyPage*> pages, TTakeBack takeBack)
    {
        int active = 0;
        if (ReportTreeSheet::Run(this, kSettingsCaption, pages, data.m_nState, active) != IDOK)
            return;
        data.m_nState = active;
        takeBack();
    }
    // The sheet of a computation with a main, an advanced and a coefficient page, filled from the settings' parts;
    // after OK the changed parts go back and OnChange tells the group.
    template <class TData, class TMain, class TAdvanced, class TCoef, class TOnChange>
    void RunSettingsSheet(TData& data, TMain& main, TAdvanced& advanced, TCoef& coef, TOnChange onChange)
    {
        FillMainPage(main, data.m_MainData);
        advanced.m_Data = data.m_AdvancedData;
        coef.m_Data = data.m_CoefData;
        RunSettingsSheet(data, {&main, &advanced, &coef}, [&] {
            ReportTakeChanged(data.m_MainData, main.m_MainData);
            ReportTakeChanged(data.m_AdvancedData, advanced.m_Data);
            ReportTakeChanged(data.m_CoefData, coef.m_Data);
            onChange();
        });
    }

private:
    static const UINT kSettingsCaption = IDS_REPORT_COMPUTATION_SHEET;
};
