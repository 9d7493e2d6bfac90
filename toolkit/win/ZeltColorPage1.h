/*
 * Declares the page that ties the honeycomb control to its dialog. The dialog pointer is null
 * after construction and must be set with SetOwnerDialog before clicks have any effect; the page
 * does not own it.
 */
#pragma once

#include "ZeltColorHexagonCtrl.h"
#include "ZeltPropertyPage.h"

class CZeltColorDialog;

// The Standard page of the colour dialog: the honeycomb.
class CZeltColorPage1 : public CZeltPropertyPage
{
    DECLARE_DYNCREATE(CZeltColorPage1)
public:
    CZeltColorPage1();
    ~CZeltColorPage1() override;

    void SetOwnerDialog(CZeltColorDialog* pDialog) { m_pDialog = pDialog; }
    void SelectColor(COLORREF crColor);
    CZeltColorHexagonCtrl& GetHexagonCtrl() { return m_Hexagon; }

    void DoDataExchange(CDataExchange* pDX) override;

protected:
    void OnHexagonClicked();
    void OnHexagonDoubleClicked();

    CZeltColorHexagonCtrl m_Hexagon;
    CZeltColorDialog* m_pDialog;

    DECLARE_MESSAGE_MAP()
};
