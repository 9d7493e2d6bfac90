#pragma once

#include "ZeltButtonBase.h"

// A radio button drawn flat in the flat look; its radio number is what the group
// exchange and GetRadioCheck report for it.
class FENWRIGHT_API CZeltRadioButton : public CZeltButtonBase
{
    DECLARE_DYNCREATE(CZeltRadioButton)
public:
    CZeltRadioButton();
    ~CZeltRadioButton() override;

    int GetRadioNumber() const { return m_nRadioNumber; }
    void SetRadioNumber(int nNumber) { m_nRadioNumber = nNumber; }
    int GetRadioCheck();
    void SetRadioCheck(int nNumber);

    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void SetXPStyle(BOOL bXPStyle) override;

protected:
    UINT OnGetDlgCode();

    int m_nRadioNumber;

    DECLARE_MESSAGE_MAP()
};
