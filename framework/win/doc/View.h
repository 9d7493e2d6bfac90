#pragma once
#include "wnd/Wnd.h"
#include "doc/CreateContext.h"
#include "doc/PrintInfo.h"

class CDocument;
class CFrameWnd;
class CPreviewView;

// The print dialog, or the seam that answers it: fills pPD (hDC among it) and
// returns FALSE when the user cancelled.
typedef BOOL (*AFX_PRINTDLG_SEAM)(PRINTDLGA* pPD);
// Installs a seam (null: the system dialog again); returns the previous one.
ORVFRAME_API AFX_PRINTDLG_SEAM AfxSetPrintDialogSeam(AFX_PRINTDLG_SEAM pfnSeam);

// A child window that shows a document: drawing, updates from the document,
// activation in its frame, and printing (print dialog, the page loop, preview).
class ORVFRAME_API CView : public CWnd
{
    DECLARE_DYNAMIC(CView)
public:
    CView();
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    BOOL Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, void* pContext = nullptr) override;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // Drawing and updates.
    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);
    virtual void OnActivateFrame(UINT nState, CFrameWnd* pFrameWnd);

    // Printing.
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);
    // The print dialog (or, for a preview or a direct print, the default printer);
    // FALSE when cancelled or when no printer answers.
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // The print loop on a printer DC: document, pages, end; FALSE when it failed or was cancelled.
    BOOL DoPrint(CDC* pDC, CPrintInfo* pInfo, LPCSTR lpszDocName);

    CDocument* m_pDocument;

    // Message and command handlers.
    int OnCreate(LPCREATESTRUCT lpcs);
    void OnDestroy();
    void OnPaint();
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    LRESULT OnInitialUpdateMessage(WPARAM, LPARAM);
    void OnFilePrint();
    void OnFilePrintPreview();

protected:
    DECLARE_MESSAGE_MAP()
};
