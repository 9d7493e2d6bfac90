#pragma once

#include "OrvWin.h"

// The start-up picture: a borderless, topmost tool window shaped like its bitmap,
// faded in, shown for a while and faded out. It deletes itself once destroyed.
class CSplashScreenEx : public CWnd
{
    DECLARE_DYNAMIC(CSplashScreenEx)

public:
    // Style bits.
    enum
    {
        styleFadeIn = 1,
        styleFadeOut = 2,
        styleShadow = 4,
        styleCenterScreen = 8,
        styleCenterOwner = 16,
        styleHideOnClick = 32
    };

    CSplashScreenEx();
    ~CSplashScreenEx() override;

    // Nonzero when the (hidden) window was created.
    int CreateSplash(CWnd* pOwner, LPCSTR lpszText, int nDisplayTime, int nStyle);
    // red, green, blue: the transparent colour; -1 in any of them: none. 0 when the
    // bitmap cannot be loaded.
    int LoadSplashBitmap(UINT nIDBitmap, int red, int green, int blue);
    void ShowSplash();
    // Also destroys the window and with it the object.
    void HideSplash();

    // The union of the runs of pixels of another colour than the transparent one,
    // one rectangle per run and row; null for a null bitmap.
    static HRGN RegionFromBitmap(HBITMAP hBitmap, COLORREF transparent);

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PostNcDestroy() override;
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnPaint();
    LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    void DrawSplash(CDC* pDC);

    typedef BOOL(WINAPI* AnimateWindowProc)(HWND, DWORD, DWORD);
    AnimateWindowProc m_pfnAnimateWindow;
    CWnd* m_pOwner;
    CBitmap m_bitmap;
    CFont m_font;
    HRGN m_hRegion;
    int m_nStyle;
    int m_nDisplayTime;
    CString m_strText;
    CRect m_rcText;
    UINT m_nTextFormat;
    COLORREF m_crTextColor;
    int m_nWidth;
    int m_nHeight;
    int m_nLeft;
    int m_nTop;

    DECLARE_MESSAGE_MAP()
};
