#pragma once

#include "BlankView.h"

// Stand-in for the result plot view (view 3): an empty page until the view itself exists.
class COrvantaSurfacePlotView : public CBlankView
{
    DECLARE_DYNCREATE(COrvantaSurfacePlotView)

public:
    COrvantaSurfacePlotView();
    ~COrvantaSurfacePlotView() override;
};
