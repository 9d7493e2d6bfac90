#pragma once
#include "kit/BCGPVisualManager.h"

// The flat look: light bar faces and captions mixed from the system colours.
class ORVFRAME_API CBCGPVisualManagerXP : public CBCGPVisualManager
{
    DECLARE_DYNCREATE(CBCGPVisualManagerXP)
public:
    CBCGPVisualManagerXP();
    ~CBCGPVisualManagerXP() override;

    COLORREF GetBarFaceColor() const override;
    COLORREF GetCaptionBarFaceColor() const override;
    COLORREF GetCaptionBarTextColor() const override;
    COLORREF GetPaneCaptionFaceColor(BOOL bActive) const override;
    COLORREF GetPaneCaptionTextColor(BOOL bActive) const override;
    COLORREF GetMenuFaceColor() const override;
};
