#include "OrvantaSurfacePlotView.h"

IMPLEMENT_DYNCREATE(COrvantaSurfacePlotView, CBlankView)

COrvantaSurfacePlotView::COrvantaSurfacePlotView()
{
}

COrvantaSurfacePlotView::~COrvantaSurfacePlotView()
{
}
