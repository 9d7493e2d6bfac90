#pragma once

#include "FEMInterfaceGlobalUnitsData.h"
#include "FEMInterfaceLinePlotData.h"
#include "PellwickExport.h"
#include "ZeltButton.h"
#include "ZeltCheckBox.h"
#include "ZeltComboBox.h"
#include "ZeltGroupBox.h"
#include "ZeltPropertyPage.h"
#include "ZeltRadioButton.h"
#include "ZeltStatic.h"

// Line-plot settings: the quantity, the display switch and the path, either boundaries
// picked in the field view or the user's path of lines and arcs.
class PELLWICK_API CFEMInterfaceLinePlotPropPage : public CZeltPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceLinePlotPropPage)

public:
    CFEMInterfaceLinePlotPropPage();
    ~CFEMInterfaceLinePlotPropPage() override;

    CFEMInterfaceLinePlotData m_LinePlotData;
    CFEMInterfaceGlobalUnitsData m_GlobalUnitsData;
    // 1 after the sheet closed because the user asked to pick boundaries.
    int m_nSelectBounds;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void ShowProperty();
    void OnLineplotContourType();
    void OnLineplotSelectBounds();
    void OnLineplotUnselectBounds();
    void OnLineplotEditContour();
    void OnLineplotDeleteContour();
    void OnUpdateUnselectBounds(CCmdUI* pCmdUI);
    void OnUpdateDeleteContour(CCmdUI* pCmdUI);
    LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);

    int m_nPathMode;
    int m_nShow;
    CZeltComboBox m_comboQuantity;
    CZeltCheckBox m_checkShow;
    CZeltRadioButton m_radioBounds;
    CZeltRadioButton m_radioPath;
    CZeltButton m_btnSelect;
    CZeltButton m_btnUnselect;
    CZeltButton m_btnEditPath;
    CZeltButton m_btnDeletePath;
    CZeltGroupBox m_group1;
    CZeltGroupBox m_group2;
    CZeltStatic m_label;

    DECLARE_MESSAGE_MAP()
};
