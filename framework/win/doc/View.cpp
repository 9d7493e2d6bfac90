/*
 * Ties a child window to a document and draws both screen and paper through OnDraw. OnCreate joins
 * the document named in the creation context, and the destructor leaves it. Printing starts in
 * OnFilePrint: OnPreparePrinting must supply a printer DC, which an override can get from
 * DoPreparePrinting, and DoPrint then walks the page range. The preview calls the same
 * overridables but keeps the DC in its own window. OnDestroy and the destructor both close an open
 * preview and drop the view from its frame, since each holds a pointer to it.
 */
#include "doc/View.h"

#include "app/MessageBox.h"
#include "app/ThreadState.h"
#include "app/WinApp.h"
#include "doc/CommandLineInfo.h"
#include "doc/Document.h"
#include "doc/FrameWnd.h"
#include "doc/PreviewView.h"
#include "gdi/DC.h"
#include "gdi/PaintDC.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_MOUSEACTIVATE()
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdateMessage)
    ON_COMMAND(ID_FILE_PRINT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {

AFX_PRINTDLG_SEAM& PrintDialogSeam()
{
    static AFX_PRINTDLG_SEAM seam = nullptr;
    return seam;
}

} // namespace

// The function set here stands in for the system print dialog in DoPreparePrinting, for direct
// printing and previews too; null brings the dialog back. The previous one is returned so that a
// caller can restore it.
AFX_PRINTDLG_SEAM AfxSetPrintDialogSeam(AFX_PRINTDLG_SEAM pfnSeam)
{
    AFX_PRINTDLG_SEAM previous = PrintDialogSeam();
    PrintDialogSeam() = pfnSeam;
    return previous;
}

CView::CView() : m_pDocument(nullptr)
{
}

CView::~CView()
{
    if (CPreviewView* preview = CPreviewView::GetPreviewOf(this))
        preview->ClosePreview();
    CFrameWnd* frame = m_hWnd ? GetParentFrame() : nullptr;
    if (frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    if (m_pDocument)
    {
        // The last view of a document going away closes the document.
        CDocument* document = m_pDocument;
        document->RemoveView(this);
        document->OnChangedViewList();
    }
}

BOOL CView::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                   UINT nID, void* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    cs.style |= WS_CLIPSIBLINGS;
    return TRUE;
}

void CView::PostNcDestroy()
{
    // Views must be created with new, since they delete themselves once the window is gone.
    delete this;
}

int CView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // This is the pContext given to Create. Without it the view joins no document here.
    CCreateContext* context = static_cast<CCreateContext*>(lpcs->lpCreateParams);
    if (context && context->m_pCurrentDoc)
        context->m_pCurrentDoc->AddView(this);
    return 0;
}

void CView::OnDestroy()
{
    // Closed here while the object is whole, so an overridden OnEndPrinting still runs. From the
    // destructor the call would reach only CView's version.
    if (CPreviewView* preview = CPreviewView::GetPreviewOf(this))
        preview->ClosePreview();
    CFrameWnd* frame = GetParentFrame();
    if (frame && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    CWnd::OnDestroy();
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc);
    OnDraw(&dc);
}

int CView::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
{
    const int result = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT)
        return result;
    if (CFrameWnd* frame = GetParentFrame())
        frame->SetActiveView(this);
    return result;
}

LRESULT CView::OnInitialUpdateMessage(WPARAM, LPARAM)
{
    OnInitialUpdate();
    return 0;
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnPrepareDC(CDC*, CPrintInfo*)
{
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView* pSender, LPARAM, CObject*)
{
    // The sender is taken to show its change already. A null sender matches no view, so
    // OnInitialUpdate invalidates the whole window.
    if (pSender != this && m_hWnd)
        Invalidate(TRUE);
}

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView*)
{
    if (bActivate && pActivateView == this && m_hWnd)
    {
        CFrameWnd* frame = GetParentFrame();
        // The focus follows the view when its frame is the active window.
        if (frame && ::GetActiveWindow() == frame->m_hWnd && ::GetFocus() != m_hWnd)
            ::SetFocus(m_hWnd);
    }
}

void CView::OnActivateFrame(UINT, CFrameWnd*)
{
}

BOOL CView::OnPreparePrinting(CPrintInfo*)
{
    // Agreeing is not enough to print: with hDC still null, OnFilePrint returns quietly and the
    // preview reports a failure.
    return TRUE;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT, CPreviewView*)
{
    OnEndPrinting(pDC, pInfo);
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    PRINTDLGA* pd = pInfo->m_pPD;
    pd->hwndOwner = GetParentFrame() ? GetParentFrame()->m_hWnd : m_hWnd;
    if (pd->nMinPage > pd->nMaxPage)
        pd->nMaxPage = pd->nMinPage;
    // The whole range is offered at first; PD_PAGENUMS further down tells whether it was narrowed.
    pd->nFromPage = pd->nMinPage;
    pd->nToPage = pd->nMaxPage;
    CWinApp* app = AfxGetApp();
    if (app)
    {
        pd->hDevMode = app->m_hDevMode;
        pd->hDevNames = app->m_hDevNames;
    }
    // Preview and direct print take the chosen or default printer without a dialog.
    const BOOL byDefault = pInfo->m_bPreview || pInfo->m_bDirect;
    if (byDefault)
        pd->Flags |= PD_RETURNDEFAULT;
    pd->Flags |= PD_RETURNDC;
    BOOL ok;
    const CCommandLineInfo* command = app ? app->m_pCmdInfo : nullptr;
    if (command && command->m_nShellCommand == CCommandLineInfo::FilePrintTo)
    {
        // Print-to from the shell names its printer: no dialog.
        pd->hDC = ::CreateDCA(command->m_strDriverName, command->m_strPrinterName, command->m_strPortName, nullptr);
        ok = pd->hDC != nullptr;
    }
    else if (PrintDialogSeam())
    {
        ok = PrintDialogSeam()(pd);
    }
    else if (byDefault && app && app->m_hDevNames)
    {
        pd->hDC = app->CreatePrinterDC();
        ok = pd->hDC != nullptr;
    }
    else
    {
        // The system asks for the default with no printer handles of its own.
        if (byDefault)
            pd->hDevMode = pd->hDevNames = nullptr;
        ok = ::PrintDlgA(pd);
    }
    pd->Flags &= ~PD_RETURNDEFAULT;
    if (app)
    {
        // The dialog can replace these handles, so the application takes back what it left, before
        // the result is checked.
        app->m_hDevMode = pd->hDevMode;
        app->m_hDevNames = pd->hDevNames;
    }
    if (!ok || !pd->hDC)
        return FALSE;
    if (pd->Flags & PD_PAGENUMS)
    {
        // The chosen range, kept inside the document's pages.
        pd->nFromPage = pd->nFromPage < pd->nMinPage ? pd->nMinPage : pd->nFromPage > pd->nMaxPage ? pd->nMaxPage : pd->nFromPage;
        // nFromPage is settled first because nToPage is measured against it. With pages 1 to 5, a
        // choice of 3 to 9 becomes 3 to 5, and 4 to 2 becomes 4 to 4.
        pd->nToPage = pd->nToPage > pd->nMaxPage ? pd->nMaxPage : pd->nToPage < pd->nFromPage ? pd->nFromPage : pd->nToPage;
    }
    else
    {
        pd->nFromPage = pd->nMinPage;
        pd->nToPage = pd->nMaxPage;
    }
    return TRUE;
}

BOOL CView::DoPrint(CDC* pDC, CPrintInfo* pInfo, LPCSTR lpszDocName)
{
    HDC hdc = pDC->m_hDC;
    // A printer gets a job with pages; a memory or metafile DC takes the pages as drawn.
    const bool job = ::GetObjectType(hdc) == OBJ_DC;
    if (job)
    {
        DOCINFOA info = {};
        info.cbSize = sizeof info;
        info.lpszDocName = lpszDocName;
        if (::StartDocA(hdc, &info) <= 0)
        {
            AfxMessageBox(AFX_IDP_FAILED_TO_START_PRINT);
            return FALSE;
        }
    }
    pDC->m_bPrinting = TRUE;
    // Nothing returns between here and OnEndPrinting, so the two calls stay paired; a job that
    // fails to start reaches neither.
    OnBeginPrinting(pDC, pInfo);
    BOOL ok = TRUE;
    // Read after OnBeginPrinting, so a range changed there counts; a change made while pages print
    // does not.
    const UINT last = pInfo->GetToPage();
    for (pInfo->m_nCurPage = pInfo->GetFromPage(); pInfo->m_nCurPage <= last && ok; ++pInfo->m_nCurPage)
    {
        pInfo->m_bContinuePrinting = TRUE;
        OnPrepareDC(pDC, pInfo);
        // A view with no page count stops by clearing the flag in OnPrepareDC.
        if (!pInfo->m_bContinuePrinting)
            break;
        ::SetRect(&pInfo->m_rectDraw, 0, 0, ::GetDeviceCaps(hdc, HORZRES), ::GetDeviceCaps(hdc, VERTRES));
        // The page starts after OnPrepareDC, so a view that stops there leaves no blank sheet.
        if (job && ::StartPage(hdc) <= 0)
        {
            ok = FALSE;
            break;
        }
        // What OnPrint changes in the DC is undone before the next page; settings from OnPrepareDC
        // are made earlier and stay.
        const int saved = ::SaveDC(hdc);
        OnPrint(pDC, pInfo);
        ::RestoreDC(hdc, saved);
        if (job && ::EndPage(hdc) <= 0)
            ok = FALSE;
        if (pInfo->m_nCurPage == 0xFFFF)
            break;
    }
    OnEndPrinting(pDC, pInfo);
    pDC->m_bPrinting = FALSE;
    if (job)
    {
        // A view that ends early by clearing the flag leaves ok TRUE, so its pages are printed; a
        // failed page abandons the job.
        if (ok)
            ::EndDoc(hdc);
        else
            ::AbortDoc(hdc);
    }
    return ok;
}

void CView::OnFilePrint()
{
    CPrintInfo info;
    // Both print commands map to this handler, so the last message sent tells whether the dialog
    // is to be skipped.
    const MSG& msg = AfxGetThreadState()->m_lastSentMsg;
    info.m_bDirect = msg.message == WM_COMMAND && LOWORD(msg.wParam) == ID_FILE_PRINT_DIRECT;
    // A view without page numbers prints one page unless it says otherwise.
    info.SetMaxPage(1);
    if (!OnPreparePrinting(&info) || !info.m_pPD->hDC)
        return;
    CDC dc;
    dc.Attach(info.m_pPD->hDC);
    // The DC leaves info before printing, since info's destructor would delete it a second time.
    info.m_pPD->hDC = nullptr;
    CString title;
    if (m_pDocument)
        title = m_pDocument->GetTitle();
    DoPrint(&dc, &info, title);
    ::DeleteDC(dc.Detach());
}

void CView::OnFilePrintPreview()
{
    CPreviewView::DoPrintPreview(this);
}
