#include "LegendBar.h"

#include "OrvantaResource.h"

CLegendBar::CLegendBar()
{
}

CLegendBar::~CLegendBar()
{
}

BOOL CLegendBar::CreatePane(CWnd* pParent, UINT nID, const CRect& rect)
{
    return CFramedPane::CreatePane(pParent, nID, IDS_LEGEND_CAPTION, rect, CBRS_RIGHT);
}
