#pragma once
#include "app/AfxCore.h"
#include "Rect.h"

class CWnd;
class CBCGPToolBar;

// One button of a kit toolbar: its command, image and text. Toolbars keep
// their own copies (made through the run-time class and CopyFrom).
class ORVFRAME_API CBCGPToolbarButton : public CObject
{
    DECLARE_DYNCREATE(CBCGPToolbarButton)
public:
    CBCGPToolbarButton();
    CBCGPToolbarButton(UINT uiID, int iImage, LPCSTR lpszText = nullptr, BOOL bUserButton = FALSE,
                       BOOL bLocked = FALSE);
    ~CBCGPToolbarButton() override;

    virtual void CopyFrom(const CBCGPToolbarButton& src);
    // A click on the button; FALSE lets its command go to the bar's owner.
    virtual BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE);
    // The button opens a list or menu from its arrow.
    virtual BOOL HasDropDown() const { return FALSE; }

    int GetImage() const { return m_iImage; }
    void SetImage(int iImage) { m_iImage = iImage; }
    const CRect& Rect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    CBCGPToolBar* GetParentBar() const { return m_pParentBar; }
    void SetParentBar(CBCGPToolBar* pBar) { m_pParentBar = pBar; }

    UINT m_nID;
    int m_iImage;
    CString m_strText;
    UINT m_nStyle;
    BOOL m_bUserButton;
    BOOL m_bLocked;
    BOOL m_bText;
    BOOL m_bImage;

protected:
    CRect m_rect;
    CBCGPToolBar* m_pParentBar;
};
