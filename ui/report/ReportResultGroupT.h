#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceProjectData.h"
#include "FEMInterfaceReportItemGroup.h"
#include "FEMInterfaceReportResultItems.h"
#include "FEMInterfaceReportText.h"
#include "ReportPageFactory.h"

// The result group TGroup of one computation family: the family's settings (TFamily, inherited so that they keep
// their name; kSettings), units, caption and option flag. It holds texts, the family's pictures (TPicture) and its
// tables (TTable); the family's codes and texts are its kIds.
template <class TGroup, class TFamily, class TPicture, class TTable>
class CReportResultGroupT : public CFEMInterfaceReportItemGroup, public TFamily
{
public:
    explicit CReportResultGroupT(CFEMInterfaceReportItem* pParent)
        : CFEMInterfaceReportItemGroup(TFamily::kIds.group, pParent), m_GlobalUnitsData(1), m_nOptions(1)
    {
        m_strCaption.LoadString(TFamily::kIds.groupCaption);
    }
    CReportResultGroupT(const CReportResultGroupT* pSource, CFEMInterfaceReportItem* pParent)
        : CFEMInterfaceReportItemGroup(pSource, pParent), m_GlobalUnitsData(1),
          m_strCaption(pSource->m_strCaption), m_nOptions(pSource->m_nOptions)
    {
        Settings() = pSource->*TFamily::kSettings;
        m_GlobalUnitsData = pSource->m_GlobalUnitsData;
    }

    void Serialize(CArchive& ar) override
    {
        CFEMInterfaceReportItemGroup::Serialize(ar);
        if (SerializeResultCaption(ar, m_strCaption, m_nOptions))
            Settings().SetDefault();
        Settings().Serialize(ar);
        m_GlobalUnitsData.Serialize(ar);
    }
    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override
    {
        auto* pGroup = new TGroup(static_cast<const TGroup*>(this), pParent);
        pGroup->AppendClones(this);
        return pGroup;
    }
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override
    {
        return CReportPageFactory::CreatePage(*this, pProjectData);
    }
    CString GetItemLabel() override { return LoadReportLabel(TFamily::kIds.groupLabel); }
    void Initialize(CFEMInterfaceProjectData* pProjectData) override
    {
        if (!pProjectData)
            return;
        TakeResultSettings(Settings(), *pProjectData);
        m_GlobalUnitsData = pProjectData->m_GlobalUnitsData;
    }
    CFEMInterfaceReportItem* CreateReportItem(unsigned nType) override
    {
        return CreateResultItem<CFEMInterfaceReportText, TPicture, TTable>(this, TFamily::kIds.group, nType);
    }

    // The entries of the settings' main part.
    const auto& Entries() const { return ResultEntries(this->*TFamily::kSettings); }
    // One picture per entry, appended at the end.
    void AddPictures() { AddResultPictures<TPicture>(this, Entries(), m_Items); }
    // Initialize with the project of the window showing the group; 0 without one.
    int ApplyCurrentProjectSettings()
    {
        CFEMInterfaceProjectData* pProjectData = GetWndProjectData();
        if (!pProjectData)
            return 0;
        Initialize(pProjectData);
        return 1;
    }

    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;
    CString m_strCaption;
    int m_nOptions;

private:
    auto& Settings() { return this->*TFamily::kSettings; }
};
