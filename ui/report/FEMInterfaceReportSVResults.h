#pragma once

#include "FEMInterfaceReportItemGroup.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceStressedVolumeCompData.h"

// The result group of the stressed-volume computation: its settings, units, caption and option
// flag; it holds texts, its own pictures and its own tables.
class PELLWICK_API CFEMInterfaceReportSVResults : public CFEMInterfaceReportItemGroup
{
    DECLARE_SERIAL(CFEMInterfaceReportSVResults)
public:
    explicit CFEMInterfaceReportSVResults(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportSVResults(const CFEMInterfaceReportSVResults* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportSVResults() override;

    void Serialize(CArchive& ar) override;
    CFEMInterfaceReportItem* Clone(CFEMInterfaceReportItem* pParent) override;
    CPropertyPage* GetPropertyPage(CFEMInterfaceProjectData* pProjectData) override;
    CString GetItemLabel() override;
    void Initialize(CFEMInterfaceProjectData* pProjectData) override;
    CFEMInterfaceReportItem* CreateReportItem(unsigned nType) override;

    // One picture per entry of the settings' main part, appended at the end.
    void AddPictures();
    // Initialize with the project of the window showing the group; 0 without one.
    int ApplyCurrentProjectSettings();
    int OnChangeStressedVolumeData();

    CFEMInterfaceStressedVolumeCompData m_StressedVolumeCompData;
    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;
    CString m_strCaption;
    int m_nOptions;
};
