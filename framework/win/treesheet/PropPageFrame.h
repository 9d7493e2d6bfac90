#pragma once
#include "wnd/Wnd.h"

namespace TreePropSheet {

// The frame around the pages of a tree property sheet or wizard: a caption band
// with a text and an icon above the pages, and a message shown when no page is.
class ORVFRAME_API CPropPageFrame
{
public:
    CPropPageFrame();
    virtual ~CPropPageFrame();

    virtual BOOL Create(DWORD dwWindowStyle, const RECT& rect, CWnd* pwndParent, UINT nID) = 0;
    virtual CWnd* GetWnd() = 0;

    virtual void ShowCaption(BOOL bEnable);
    BOOL GetShowCaption() const { return m_bShowCaption; }
    virtual void SetCaptionHeight(int nCaptionHeight);
    int GetCaptionHeight() const { return m_nCaptionHeight; }
    // The frame owns the icon: it is destroyed when another comes or the frame goes.
    virtual void SetCaption(LPCSTR lpszCaption, HICON hIcon = nullptr);
    CString GetCaption(HICON* pIcon = nullptr) const;
    virtual void SetMsgText(LPCSTR lpszMsg);
    CString GetMsgText() const { return m_strMsg; }
    // Returns the previous DrawText format of the message.
    virtual DWORD SetMsgFormat(DWORD dwFormat);
    DWORD GetMsgFormat() const { return m_dwMsgFormat; }

    // The caption band and the area below it, in the frame's client coordinates.
    CRect CalcCaptionArea() const;
    CRect CalcMsgArea() const;

protected:
    virtual void Draw(CDC* pDC);
    void Repaint();

    BOOL m_bShowCaption;
    int m_nCaptionHeight;
    CString m_strCaption;
    HICON m_hCaptionIcon;
    CString m_strMsg;
    DWORD m_dwMsgFormat;
};

} // namespace TreePropSheet
