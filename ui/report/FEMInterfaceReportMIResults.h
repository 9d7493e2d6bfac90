#pragma once

#include "FEMInterfaceReportItemGroup.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceFieldLinesCompData.h"

// The result group of the insulation-strength (field-line) computation: its settings, units, caption and option
// flag; it holds texts, its own pictures and its own tables.
class PELLWICK_API CFEMInterfaceReportMIResults : public CFEMInterfaceReportItemGroup
{
    DECLARE_SERIAL(CFEMInterfaceReportMIResults)
public:
    explicit CFEMInterfaceReportMIResults(CFEMInterfaceReportItem* pParent = nullptr);
    CFEMInterfaceReportMIResults(const CFEMInterfaceReportMIResults* pSource, CFEMInterfaceReportItem* pParent);
    ~CFEMInterfaceReportMIResults() override;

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
    int OnChangeMajorInsulationData();

    CFEMInterfaceFieldLinesCompData m_FieldLinesCompData;
    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;
    CString m_strCaption;
    int m_nOptions;
};
