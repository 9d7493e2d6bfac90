#include "OrvantaLinePlotView.h"

IMPLEMENT_DYNCREATE(COrvantaLinePlotView, CBlankView)

COrvantaLinePlotView::COrvantaLinePlotView()
{
}

COrvantaLinePlotView::~COrvantaLinePlotView()
{
}
