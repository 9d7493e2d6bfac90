#pragma once

#include "BlankView.h"

// The field view (view 1): the model's segments.
class COrvantaView : public CBlankView
{
    DECLARE_DYNCREATE(COrvantaView)

public:
    COrvantaView();
    ~COrvantaView() override;

    void OnDraw(CDC* pDC) override;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
};
