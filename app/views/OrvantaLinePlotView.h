#pragma once

#include "BlankView.h"

// Stand-in for the line-plot view (view 4): an empty page until the view itself exists.
class COrvantaLinePlotView : public CBlankView
{
    DECLARE_DYNCREATE(COrvantaLinePlotView)

public:
    COrvantaLinePlotView();
    ~COrvantaLinePlotView() override;
};
