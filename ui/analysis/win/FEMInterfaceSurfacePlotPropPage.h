/*
 * Declares a page that copies its settings into working members when it opens and writes them back
 * in OnOK.
 */
#pragma once

#include "FEMInterfaceSurfacePlotData.h"
#include "PellwickExport.h"
#include "ZeltCheckBox.h"
#include "ZeltComboBox.h"
#include "ZeltGroupBox.h"
#include "ZeltPalettePicker.h"
#include "ZeltPropertyPage.h"
#include "ZeltStatic.h"

// Colour-map settings: the quantity, its palette and two display switches.
class PELLWICK_API CFEMInterfaceSurfacePlotPropPage : public CZeltPropertyPage
{
    DECLARE_DYNAMIC(CFEMInterfaceSurfacePlotPropPage)

public:
    CFEMInterfaceSurfacePlotPropPage();
    ~CFEMInterfaceSurfacePlotPropPage() override;

    // Set m_nTaskType before the page opens: it decides which quantities are listed, and
    // m_nQuantity is an index into that list.
    CFEMInterfaceSurfacePlotData m_SurfacePlotData;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Unsigned for the picker's exchange; converted to and from the int in the settings.
    UINT m_nPalette;
    int m_nShow;
    int m_nShow2;
    CZeltCheckBox m_checkShow;
    CZeltCheckBox m_checkShow2;
    CZeltComboBox m_comboQuantity;
    CZeltPalettePicker m_pickerPalette;
    CZeltGroupBox m_group;
    CZeltStatic m_label;

    DECLARE_MESSAGE_MAP()
};
