#pragma once

#include "FEMInterfaceReportItemGroup.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceWedgeCompData.h"

// The result group of the wedge computation: its settings, units, caption and option
// flag; it holds texts, its own pictures and its own tables.
class PELLWICK_API CFEMInterfaceReportWIResults : public CFEMInterfaceReportItemGroup
{
    DECLARE_SERIAL(CFEMInterfaceReportWIResults)
public:
    explicit CFEMInterfaceReportWIResults(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportWIResults(const CFEMInterfaceReportWIResults* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportWIResults() override;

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
    int OnChangeWedgeInsulationData();

    CFEMInterfaceWedgeCompData m_WedgeCompData;
    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;
    CString m_strCaption;
    int m_nOptions;
};
