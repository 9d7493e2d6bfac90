#pragma once
#include "app/AfxCore.h"
#include "app/AfxDefs.h"

class CCmdTarget;
class CMenu;
class CWnd;

// The state of one user-interface item (menu item, control, toolbar button,
// status pane) that update handlers set.
class ORVFRAME_API CCmdUI
{
public:
    CCmdUI();
    virtual ~CCmdUI() {}

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCSTR lpszText);

    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Routes the update to pTarget; with bDisableIfNoHndler an item whose
    // update handler did not decide is enabled exactly when a command handler exists.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID;
    UINT m_nIndex;
    CMenu* m_pMenu;
    CMenu* m_pSubMenu;
    CMenu* m_pParentMenu;
    CWnd* m_pOther;
    UINT m_nIndexMax;
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;
};
