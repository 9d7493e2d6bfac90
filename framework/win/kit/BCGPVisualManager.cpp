/*
 * Supplies the kit's colours, here straight from the system colours, through one default manager
 * that is shared by its callers. GetInstance makes a plain manager on first need, and
 * SetDefaultManager swaps in an object of a derived class.
 */
#include "kit/BCGPVisualManager.h"

IMPLEMENT_DYNCREATE(CBCGPVisualManager, CObject)

namespace {

CBCGPVisualManager* defaultManager = nullptr;

} // namespace

CBCGPVisualManager::CBCGPVisualManager() = default;

CBCGPVisualManager::~CBCGPVisualManager()
{
    // Only the default manager clears the pointer; deleting another one leaves it.
    if (defaultManager == this)
        defaultManager = nullptr;
}

void PASCAL CBCGPVisualManager::SetDefaultManager(CRuntimeClass* pRTI)
{
    CObject* made = pRTI ? pRTI->CreateObject() : nullptr;
    CBCGPVisualManager* manager = dynamic_cast<CBCGPVisualManager*>(made);
    if (!manager)
    {
        // An object of an unrelated class is dropped, and the current manager stays.
        delete made;
        return;
    }
    // The old manager's destructor nulls the pointer, so the new one must be stored afterwards.
    delete defaultManager;
    defaultManager = manager;
}

CBCGPVisualManager* PASCAL CBCGPVisualManager::GetInstance()
{
    if (!defaultManager)
        defaultManager = new CBCGPVisualManager;
    return defaultManager;
}

void PASCAL CBCGPVisualManager::DestroyInstance()
{
    delete defaultManager;
    defaultManager = nullptr;
}

COLORREF CBCGPVisualManager::GetBarFaceColor() const { return ::GetSysColor(COLOR_BTNFACE); }
COLORREF CBCGPVisualManager::GetCaptionBarFaceColor() const { return ::GetSysColor(COLOR_BTNSHADOW); }
COLORREF CBCGPVisualManager::GetCaptionBarTextColor() const { return ::GetSysColor(COLOR_BTNHIGHLIGHT); }

COLORREF CBCGPVisualManager::GetPaneCaptionFaceColor(BOOL bActive) const
{
    return ::GetSysColor(bActive ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION);
}

COLORREF CBCGPVisualManager::GetPaneCaptionTextColor(BOOL bActive) const
{
    return ::GetSysColor(bActive ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
}

COLORREF CBCGPVisualManager::GetMenuFaceColor() const { return ::GetSysColor(COLOR_MENU); }
