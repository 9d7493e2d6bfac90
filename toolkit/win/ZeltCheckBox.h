#pragma once

#include "ZeltButtonBase.h"

// A check box drawn flat in the flat look and left to the system in the classic look.
class FENWRIGHT_API CZeltCheckBox : public CZeltButtonBase
{
    DECLARE_DYNCREATE(CZeltCheckBox)
public:
    CZeltCheckBox();
    ~CZeltCheckBox() override;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void SetXPStyle(BOOL bXPStyle) override;
    void PreSubclassWindow() override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    DECLARE_MESSAGE_MAP()
};
