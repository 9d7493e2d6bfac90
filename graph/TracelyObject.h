#pragma once

#include "OrvCore.h"
#include "PlumeriaExport.h"
#include "TracelyPlatform.h"

class CDC;
class CWnd;

// Base of everything the graph draws and lets the user select.
class PLUMERIA_API CTracelyObject : public CObject
{
    DECLARE_SERIAL(CTracelyObject)

public:
    CTracelyObject();
    ~CTracelyObject() override;
    void Serialize(CArchive& ar) override;

    virtual BOOL SetFont(int nHeight, CString strFace);
    virtual BOOL SetFont(const LOGFONT* pFont);
    virtual int GetLogFont(LOGFONT* pFont);
    virtual int GetFontHeight();
    virtual CRect GetRect();
    virtual CString GetText();
    virtual BOOL IsVisible();
    virtual BOOL IsSelected();
    virtual COLORREF GetColor();
    virtual COLORREF GetBackColor();
    virtual void SetRect(CRect rect);
    virtual void SetRect(int left, int top, int right, int bottom);
    virtual void SetText(CString strText);
    virtual void SetVisible(BOOL bVisible);
    virtual void SetSelected(BOOL bSelected);
    virtual void SetColor(COLORREF color);
    virtual void SetBackColor(COLORREF color);
    virtual BOOL PtInRect(CPoint point);
    virtual BOOL HitTest(CPoint point);
    virtual BOOL Select(CPoint point);
    // The window side: the classes' bodies in graph/win, their native stand-ins in graph/posix.
    virtual CSize GetNeededSize(CDC* pDC);
    virtual void Draw(CDC* pDC);
    virtual BOOL ShowProperty(CWnd* pParent);
    virtual CString GetPropertyLabel();

    BOOL HasFont() const { return m_bHasFont; }
    // Whether the drawing shows this object selected: never in a saved or copied figure.
    BOOL ShowsSelection() const { return m_bSelected && !s_bDrawingFigure; }
    static void SetDrawingFigure(BOOL bFigure) { s_bDrawingFigure = bFigure; }
    int GetLastPage() const { return m_nLastPage; }
    void SetLastPage(int nPage) { m_nLastPage = nPage; }

    // Pixel positions read from an archive: any beyond a million pixels either way is damage.
    static void CheckPixels(CArchive& ar, const LONG* pValues, int nCount);
    // Values read from an archive that must be finite.
    static void CheckFinite(CArchive& ar, const double* pValues, int nCount);
    // A line width or marker size read from an archive: outside 0 to the limit is damage.
    static void CheckSize(CArchive& ar, LONG nValue, LONG nLimit);

    // Widest line and largest marker in pixels.
    static const LONG MaxLineWidth = 100;
    static const LONG MaxMarkerSize = 1000;

    // The LOGFONT of SetFont (height, face): Times-like roman face, normal weight.
    static void MakeLogFont(LOGFONT* pFont, int nHeight, const char* pszFace);

protected:
    void DeleteFont();

    CRect m_rect;
    CString m_strText;
    BOOL m_bVisible;
    BOOL m_bSelected;
    COLORREF m_color;
    COLORREF m_backColor;
    BOOL m_bHasFont;
    LOGFONT m_logFont;
    CFont m_font;
    int m_nLastPage;

private:
    static BOOL s_bDrawingFigure;
};
