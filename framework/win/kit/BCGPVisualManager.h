#pragma once
#include "app/AfxCore.h"

// Colours of the kit's bars, captions and menus. One manager is the default;
// SetDefaultManager replaces it by a new object of the given class.
class ORVFRAME_API CBCGPVisualManager : public CObject
{
    DECLARE_DYNCREATE(CBCGPVisualManager)
public:
    CBCGPVisualManager();
    ~CBCGPVisualManager() override;

    static void PASCAL SetDefaultManager(CRuntimeClass* pRTI);
    static CBCGPVisualManager* PASCAL GetInstance();
    // Deletes the default manager (the kit's clean-up).
    static void PASCAL DestroyInstance();

    virtual COLORREF GetBarFaceColor() const;
    virtual COLORREF GetCaptionBarFaceColor() const;
    virtual COLORREF GetCaptionBarTextColor() const;
    virtual COLORREF GetPaneCaptionFaceColor(BOOL bActive) const;
    virtual COLORREF GetPaneCaptionTextColor(BOOL bActive) const;
    virtual COLORREF GetMenuFaceColor() const;
};
