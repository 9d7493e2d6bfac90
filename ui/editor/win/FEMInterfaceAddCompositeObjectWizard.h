#pragma once

#include "FEMInterfaceAddCompositeObjectData.h"
#include "FEMInterfaceGlobalUnitsData.h"
#include "OrvWinDlg.h"
#include "win/FEMInterfacePropertySheet.h"
#include "PellwickExport.h"

// The add-shape wizard: the choice of one of seven shapes, then the chosen shape's page, which
// writes the result record on Finish.
class PELLWICK_API CFEMInterfaceAddCompositeObjectWizard : public CFEMInterfacePropertySheet
{
    DECLARE_DYNAMIC(CFEMInterfaceAddCompositeObjectWizard)

public:
    explicit CFEMInterfaceAddCompositeObjectWizard(UINT captionId, CWnd* parent = nullptr, UINT firstPage = 0);
    explicit CFEMInterfaceAddCompositeObjectWizard(LPCSTR caption, CWnd* parent = nullptr, UINT firstPage = 0);
    ~CFEMInterfaceAddCompositeObjectWizard() override;

    // The pages live only during this call; ID_WIZFINISH when the user finished.
    INT_PTR DoModal() override;
    void ShowNextButton(BOOL show);

    int m_nCoordinateMode;
    int m_nChosenKind;
    CFEMInterfaceAddCompositeObjectData m_result;
    CFEMInterfaceGlobalUnitsData m_units;
};
