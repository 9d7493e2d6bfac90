#pragma once
#include "kit/BCGPBaseControlBar.h"

// Where the caption bar puts its text or bitmap.
enum BarElementAlignment
{
    ALIGN_INVALID = 0,
    ALIGN_LEFT = 1,
    ALIGN_RIGHT = 2,
    ALIGN_CENTER = 3
};

#ifndef AFX_IDW_CAPTIONBAR
#define AFX_IDW_CAPTIONBAR 0xE807
#endif

// A bar across the frame below the toolbars with a line of text and a bitmap.
// The text is the bar's window text, so it can be read from outside.
class ORVFRAME_API CBCGPCaptionBar : public CBCGPBaseControlBar
{
    DECLARE_DYNAMIC(CBCGPCaptionBar)
public:
    CBCGPCaptionBar();
    ~CBCGPCaptionBar() override;

    // nHeight -1: as high as the text or the bitmap needs.
    BOOL Create(DWORD dwStyle, CWnd* pParentWnd, UINT uID, int nHeight = -1);

    void SetText(const CString& strText, BarElementAlignment bTextAlignment = ALIGN_LEFT);
    CString GetText() const;
    // The bar draws the bitmap but does not own it.
    void SetBitmap(HBITMAP hBitmap, COLORREF clrTransparent, BOOL bStretch = FALSE,
                   BarElementAlignment bmpAlignment = ALIGN_RIGHT);
    // The bitmap resource, found through the resource chain; the bar owns it.
    void SetBitmap(UINT uiBmpResID, COLORREF clrTransparent, BOOL bStretch = FALSE,
                   BarElementAlignment bmpAlignment = ALIGN_RIGHT);
    void RemoveBitmap();

    BarElementAlignment GetTextAlignment() const { return m_textAlignment; }
    BarElementAlignment GetBitmapAlignment() const { return m_bitmapAlignment; }
    HBITMAP GetBitmap() const { return m_hBitmap; }
    // Where the text and the bitmap are drawn, in client coordinates.
    CRect GetTextRect() const;
    CRect GetBitmapRect() const;

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

    int m_nMargin;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnSize(UINT nType, int cx, int cy);
    CSize GetBitmapSize() const;
    void DrawTransparentBitmap(HDC hDC, const CRect& target) const;

    BarElementAlignment m_textAlignment;
    BarElementAlignment m_bitmapAlignment;
    HBITMAP m_hBitmap;
    BOOL m_bOwnBitmap;
    COLORREF m_clrTransparent;
    BOOL m_bStretch;
    int m_nDefaultHeight;

    DECLARE_MESSAGE_MAP()
};
