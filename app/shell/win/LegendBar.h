#pragma once

#include "FramedPane.h"

// Stand-in for the colour-legend pane: its place on the right, empty.
class CLegendBar : public CFramedPane
{
public:
    CLegendBar();
    ~CLegendBar() override;

    BOOL CreatePane(CWnd* pParent, UINT nID, const CRect& rect);
};
