#pragma once
#include "wnd/Wnd.h"

class CBCGPPopupMenu;

// The content window of a kit popup: derived bars put their own controls in
// it, give its size and paint its background.
class ORVFRAME_API CBCGPPopupMenuBar : public CWnd
{
    DECLARE_DYNAMIC(CBCGPPopupMenuBar)
public:
    CBCGPPopupMenuBar();
    ~CBCGPPopupMenuBar() override;

    // Makes the bar's window inside its popup.
    virtual BOOL Create(CBCGPPopupMenu* pParentMenu, UINT nID = 1);
    // The size the popup gives the bar's client area.
    virtual CSize CalcSize(BOOL bVertDock);
    // Paints the whole client area before any child draws.
    virtual void OnFillBackground(CDC* pDC);
    // The popup menu that holds the bar.
    CBCGPPopupMenu* GetParentMenu() const;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()
};
