#pragma once

#include "FenwrightExport.h"
#include "OrvWin.h"
#include "ctrl/Button.h"
#include "ZeltMouseManager.h"

// A button drawn as an underlined hyperlink: a click opens prefix + address (or
// prefix + caption without an address) with the shell, shows the target as a
// tooltip and marks the link visited.
class FENWRIGHT_API CZeltURLLinkButton : public CButton
{
public:
    CZeltURLLinkButton();
    ~CZeltURLLinkButton() override;

    void SetURL(CString strURL);
    void SetURLPrefix(CString strPrefix);
    CSize SizeToContent(BOOL bVCenter, BOOL bHCenter);

    void PreSubclassWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    void OnClicked();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnMouseLeave();
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);

    CFont* GetUnderlineFont();
    CString GetTarget() const;
    void InitToolTip();

    CString m_strURL;
    CString m_strPrefix;
    int m_bKeyDown;
    int m_bVisited;
    CFont m_UnderlineFont;
    CZeltMouseManager m_MouseManager;
    COLORREF m_clrLink;
    COLORREF m_clrVisited;
    COLORREF m_clrDisabled;
    COLORREF m_clrHover;
    CToolTipCtrl m_ToolTip;

    static HCURSOR s_hLinkCursor;

    DECLARE_MESSAGE_MAP()
};
