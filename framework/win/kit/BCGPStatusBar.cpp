/*
 * Reads and sets the width of a single pane; an index out of range is ignored, or gives 0.
 */
#include "kit/BCGPStatusBar.h"

IMPLEMENT_DYNAMIC(CBCGPStatusBar, CStatusBar)

CBCGPStatusBar::CBCGPStatusBar() = default;

CBCGPStatusBar::~CBCGPStatusBar() = default;

void CBCGPStatusBar::SetPaneWidth(int nIndex, int cx)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    UINT nID = 0, nStyle = 0;
    int width = 0;
    // SetPaneInfo takes id, style and width together, so the first two are read to be kept.
    GetPaneInfo(nIndex, nID, nStyle, width);
    SetPaneInfo(nIndex, nID, nStyle, cx);
}

int CBCGPStatusBar::GetPaneWidth(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    UINT nID = 0, nStyle = 0;
    int width = 0;
    GetPaneInfo(nIndex, nID, nStyle, width);
    return width;
}
