/*
 * A second set of kit colours, partly blended from pairs of system colours by Mix. The colours are
 * worked out anew at each call, so a change of the system colours shows at the next request. The
 * run-time class lets SetDefaultManager create it.
 */
#include "kit/BCGPVisualManagerXP.h"

IMPLEMENT_DYNCREATE(CBCGPVisualManagerXP, CBCGPVisualManager)

namespace {

// The colours a and b mixed, a weighing percent per cent.
COLORREF Mix(COLORREF a, COLORREF b, int percent)
{
    // Integer arithmetic, remainder dropped: x = 200, y = 100 at 80 per cent gives (16000 + 2000)
    // / 100 = 180.
    auto channel = [percent](int x, int y) { return (x * percent + y * (100 - percent)) / 100; };
    return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
               channel(GetBValue(a), GetBValue(b)));
}

} // namespace

CBCGPVisualManagerXP::CBCGPVisualManagerXP() = default;
CBCGPVisualManagerXP::~CBCGPVisualManagerXP() = default;

COLORREF CBCGPVisualManagerXP::GetBarFaceColor() const
{
    return Mix(::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_WINDOW), 80);
}

COLORREF CBCGPVisualManagerXP::GetCaptionBarFaceColor() const { return ::GetSysColor(COLOR_BTNSHADOW); }
COLORREF CBCGPVisualManagerXP::GetCaptionBarTextColor() const { return ::GetSysColor(COLOR_WINDOW); }

COLORREF CBCGPVisualManagerXP::GetPaneCaptionFaceColor(BOOL bActive) const
{
    // Only the inactive caption is blended.
    return bActive ? ::GetSysColor(COLOR_HIGHLIGHT) : Mix(::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNSHADOW), 70);
}

COLORREF CBCGPVisualManagerXP::GetPaneCaptionTextColor(BOOL bActive) const
{
    return ::GetSysColor(bActive ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT);
}

COLORREF CBCGPVisualManagerXP::GetMenuFaceColor() const
{
    return Mix(::GetSysColor(COLOR_WINDOW), ::GetSysColor(COLOR_BTNFACE), 85);
}
