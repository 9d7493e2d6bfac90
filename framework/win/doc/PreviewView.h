#pragma once
#include "wnd/Wnd.h"
#include "doc/PrintInfo.h"

#include <vector>

class CView;
class CDC;

// The print preview of a view: a window over the frame with the pages drawn by
// the view's printing operations, scaled to fit, and buttons to print, turn the
// pages and close. Closing ends the view's printing (OnEndPrintPreview).
class ORVFRAME_API CPreviewView : public CWnd
{
    DECLARE_DYNAMIC(CPreviewView)
public:
    CPreviewView();
    ~CPreviewView() override;

    // Prepares printing for a preview and opens the window; a view or printer
    // that refuses gives the command-failure message and FALSE.
    static BOOL DoPrintPreview(CView* pView);
    // The preview window open for the view, or null.
    static CPreviewView* GetPreviewOf(const CView* pView);

    BOOL CreatePreview(CView* pView, CPrintInfo* pInfo);
    void SetCurrentPage(UINT nPage);
    UINT GetCurrentPage() const { return m_nCurrentPage; }
    // The page as the view printed it, recorded as an enhanced metafile.
    HENHMETAFILE GetPageMetaFile(UINT nPage);
    void ClosePreview();
    void PostNcDestroy() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CView* m_pPrintView;
    CPrintInfo* m_pPreviewInfo;
    HDC m_hPrinterDC;
    UINT m_nCurrentPage;
    std::vector<HENHMETAFILE> m_pages;

    // Message handlers.
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    void OnClose();
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

protected:
    void UpdateButtons();
    CRect PageRect() const;
    void FreePages();

    HWND m_hButtons[4];

    DECLARE_MESSAGE_MAP()
};
