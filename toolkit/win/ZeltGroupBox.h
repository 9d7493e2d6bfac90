/*
 * Lets callers restyle a group box at run time through setters that repaint an existing window at
 * once. Apart from SetXPStyle they return the box itself, so calls can be chained, as in
 * SetFontBold(TRUE).SetFontSize(9). The values are public too, but assigning them directly skips
 * the font rebuild and the repaint.
 */
#pragma once

#include "FenwrightExport.h"
#include "OrvWinDlg.h"

// A group box that in the flat look paints one of four frame styles and its caption itself.
class FENWRIGHT_API CZeltGroupBox : public CButton
{
    DECLARE_DYNAMIC(CZeltGroupBox)
public:
    enum ZeltGroupBoxStyle
    {
        ZGBS_RECT = 0,
        ZGBS_ROUNDED = 1,
        ZGBS_HEADER = 2,
        ZGBS_TITLE = 3,
    };

    CZeltGroupBox();
    ~CZeltGroupBox() override;

    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual CZeltGroupBox& SetBorderColor(COLORREF clrBorder);
    virtual CZeltGroupBox& SetCaptionTextColor(COLORREF clrText);
    virtual CZeltGroupBox& SetBackgroundColor(COLORREF clrFirst, COLORREF clrSecond);
    virtual CZeltGroupBox& SetBackgroundColor(COLORREF clrBoth);
    virtual CZeltGroupBox& SetXPGroupStyle(ZeltGroupBoxStyle eStyle);
    virtual CZeltGroupBox& SetText(LPCTSTR lpszText);
    virtual CZeltGroupBox& SetFontBold(BOOL bBold);
    virtual CZeltGroupBox& SetFontName(const CString& strFont, BYTE byCharSet = ANSI_CHARSET);
    virtual CZeltGroupBox& SetFontUnderline(BOOL bSet);
    virtual CZeltGroupBox& SetFontItalic(BOOL bSet);
    virtual CZeltGroupBox& SetFontSize(int nSize);
    virtual CZeltGroupBox& SetFont(LOGFONT lf);
    virtual CZeltGroupBox& SetAlignment(DWORD dwType);

    void SetXPStyle(BOOL bXPStyle);
    using CButton::Create;
    // Without the using-declaration above, this overload would hide the Create that CButton
    // declares.
    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                UINT nID, void* pContext = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PreSubclassWindow() override;

    // The painting of the flat look into a device context over the client rectangle.
    void Paint(CDC* pDC, const CRect& client);

    // Starts with the flag from CZeltGlobalData and is 0 or 1 after a change by SetXPStyle. Zero
    // leaves painting to the standard button.
    int m_bXPStyle;
    CString m_strTitle;
    COLORREF m_clrBorder;
    // Fills the header band, the title plate and the strip behind the caption of a rounded frame.
    COLORREF m_clrBackground;
    // Fills the strip behind the caption of a ZGBS_RECT frame.
    COLORREF m_clrClientBackground;
    COLORREF m_clrTitleText;
    ZeltGroupBoxStyle m_nType;
    // 0 is left, 1 centred and 2 right.
    DWORD m_dwAlignment;
    // The description m_font is built from; zeroed until PreSubclassWindow copies the control's
    // font or a setter changes it.
    LOGFONT m_lf;
    CFont m_font;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnEnable(BOOL bEnable);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void ReconstructFont();
    void UpdateSurface();

    DECLARE_MESSAGE_MAP()
};
