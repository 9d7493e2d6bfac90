/*
 * Shows a view's printed pages on screen by running the view's own printing calls into metafiles.
 * DoPrintPreview has the view choose a printer, then CreatePreview takes over the print info and
 * its DC, opens the window and begins the printing. A paint asks GetPageMetaFile for the current
 * page, which is recorded at first need and then kept. Closing ends in OnDestroy, which tells the
 * view that printing is over, and in PostNcDestroy, which deletes the object. A shared list of
 * open previews lets a view being destroyed find its own.
 */
#include "doc/PreviewView.h"

#include "app/MessageBox.h"
#include "app/ResourceChain.h"
#include "doc/Document.h"
#include "doc/FrameWnd.h"
#include "doc/View.h"
#include "gdi/DC.h"
#include "gdi/PaintDC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPreviewView, CWnd)

BEGIN_MESSAGE_MAP(CPreviewView, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

const int kButtonHeight = 24;
const int kMargin = 8;

std::vector<CPreviewView*>& OpenPreviews()
{
    static std::vector<CPreviewView*> previews;
    return previews;
}

CString Text(UINT nID, LPCSTR fallback)
{
    CString text;
    if (!AfxLoadString(nID, text))
        text = fallback;
    return text;
}

} // namespace

CPreviewView::CPreviewView()
    : m_pPrintView(nullptr), m_pPreviewInfo(nullptr), m_hPrinterDC(nullptr), m_nCurrentPage(1), m_hButtons{}
{
}

CPreviewView::~CPreviewView()
{
    FreePages();
    auto& previews = OpenPreviews();
    previews.erase(std::remove(previews.begin(), previews.end(), this), previews.end());
    if (m_hPrinterDC)
        ::DeleteDC(m_hPrinterDC);
    delete m_pPreviewInfo;
}

CPreviewView* CPreviewView::GetPreviewOf(const CView* pView)
{
    for (CPreviewView* preview : OpenPreviews())
        if (preview->m_pPrintView == pView)
            return preview;
    return nullptr;
}

BOOL CPreviewView::DoPrintPreview(CView* pView)
{
    if (!pView)
        return FALSE;
    if (CPreviewView* open = GetPreviewOf(pView))
    {
        ::BringWindowToTop(open->m_hWnd);
        return TRUE;
    }
    CPrintInfo* info = new CPrintInfo;
    info->m_bPreview = TRUE;
    info->SetMaxPage(1);
    // The view may agree and still leave no DC, as CView's own OnPreparePrinting does, so both are
    // checked. Deleting info also frees a DC it may hold.
    if (!pView->OnPreparePrinting(info) || !info->m_pPD->hDC)
    {
        delete info;
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return FALSE;
    }
    // CreatePreview stores info at once and the preview's destructor deletes it, so info is not
    // deleted here after a failure.
    CPreviewView* preview = new CPreviewView;
    if (!preview->CreatePreview(pView, info))
    {
        AfxMessageBox(AFX_IDP_COMMAND_FAILURE);
        return FALSE;
    }
    return TRUE;
}

BOOL CPreviewView::CreatePreview(CView* pView, CPrintInfo* pInfo)
{
    m_pPrintView = pView;
    m_pPreviewInfo = pInfo;
    m_hPrinterDC = pInfo->m_pPD->hDC;
    // Ownership moves to m_hPrinterDC; left in place, the handle would be deleted twice.
    pInfo->m_pPD->hDC = nullptr;
    m_nCurrentPage = pInfo->GetFromPage() ? pInfo->GetFromPage() : 1;
    OpenPreviews().push_back(this);

    CFrameWnd* frame = pView->GetParentFrame();
    HWND owner = frame ? frame->m_hWnd : nullptr;
    CRect rect(CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
    if (owner)
        ::GetWindowRect(owner, &rect);
    LPCSTR windowClass = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursor(nullptr, IDC_ARROW),
                                             reinterpret_cast<HBRUSH>(COLOR_APPWORKSPACE + 1));
    const CString caption = Text(AFX_IDS_PREVIEWPAGEDESC, "Print Preview");
    // The default rectangle has four equal values, so its Width() and Height() would be 0; the
    // marker itself is passed on instead.
    const int width = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.Width();
    const int height = rect.left == CW_USEDEFAULT ? CW_USEDEFAULT : rect.Height();
    if (!CreateEx(0, windowClass, caption, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, rect.left, rect.top, width, height,
                  owner, nullptr))
    {
        delete this;
        return FALSE;
    }
    // The window is still hidden, so OnBeginPrinting runs before the first paint records a page.
    // Detach then gives the DC back for the recordings and for OnEndPrintPreview.
    CDC printer;
    printer.Attach(m_hPrinterDC);
    printer.m_bPrinting = TRUE;
    pView->OnBeginPrinting(&printer, pInfo);
    printer.Detach();
    ShowWindow(SW_SHOW);
    UpdateButtons();
    return TRUE;
}

int CPreviewView::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // UpdateButtons reaches Next and Previous as m_hButtons[1] and m_hButtons[2], so the order of
    // this table matters.
    const struct
    {
        UINT id;
        UINT text;
        LPCSTR fallback;
    } buttons[4] = {
        {AFX_ID_PREVIEW_PRINT, AFX_IDS_PREVIEW_PRINT, "&Print..."},
        {AFX_ID_PREVIEW_NEXT, AFX_IDS_PREVIEW_NEXT, "&Next Page"},
        {AFX_ID_PREVIEW_PREV, AFX_IDS_PREVIEW_PREV, "Pre&v Page"},
        {AFX_ID_PREVIEW_CLOSE, AFX_IDS_PREVIEW_CLOSE, "&Close"},
    };
    HFONT font = static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT));
    for (int i = 0; i < 4; ++i)
    {
        m_hButtons[i] = ::CreateWindowExA(0, "BUTTON", Text(buttons[i].text, buttons[i].fallback),
                                          WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, kMargin + i * 100, 4, 92,
                                          kButtonHeight, m_hWnd,
                                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(buttons[i].id)),
                                          AfxGetInstanceHandle(), nullptr);
        ::SendMessageA(m_hButtons[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    return 0;
}

void CPreviewView::UpdateButtons()
{
    const UINT last = m_pPreviewInfo ? m_pPreviewInfo->GetToPage() : 1;
    const UINT first = m_pPreviewInfo ? m_pPreviewInfo->GetFromPage() : 1;
    ::EnableWindow(m_hButtons[1], m_nCurrentPage < last);
    ::EnableWindow(m_hButtons[2], m_nCurrentPage > first);
}

CRect CPreviewView::PageRect() const
{
    CRect client;
    ::GetClientRect(m_hWnd, &client);
    client.top += kButtonHeight + 8;
    client.DeflateRect(kMargin, kMargin);
    if (client.Width() <= 0 || client.Height() <= 0 || !m_hPrinterDC)
        return CRect(0, 0, 0, 0);
    // The page keeps the printer's proportions in physical units.
    const double pageWidth = ::GetDeviceCaps(m_hPrinterDC, HORZSIZE) > 0 ? ::GetDeviceCaps(m_hPrinterDC, HORZSIZE) : 210;
    const double pageHeight = ::GetDeviceCaps(m_hPrinterDC, VERTSIZE) > 0 ? ::GetDeviceCaps(m_hPrinterDC, VERTSIZE) : 297;
    // The page fills the width first and is cut back if it gets too tall. In a 600 by 400 area a
    // 210 by 297 page would be 848 high, so the height becomes 400 and the width 282, with left
    // moved in by 158 to centre it.
    double width = client.Width();
    double height = width * pageHeight / pageWidth;
    if (height > client.Height())
    {
        height = client.Height();
        width = height * pageWidth / pageHeight;
    }
    const int left = client.left + static_cast<int>((client.Width() - width) / 2);
    const int top = client.top + static_cast<int>((client.Height() - height) / 2);
    return CRect(left, top, left + static_cast<int>(width), top + static_cast<int>(height));
}

HENHMETAFILE CPreviewView::GetPageMetaFile(UINT nPage)
{
    if (!m_pPrintView || !m_pPreviewInfo || !m_hPrinterDC || nPage == 0)
        return nullptr;
    // Pages count from 1 and slots from 0. Asking for page 3 first makes three slots and fills the
    // last; the null ones are recorded when they are asked for.
    if (m_pages.size() < nPage)
        m_pages.resize(nPage, nullptr);
    if (m_pages[nPage - 1])
        return m_pages[nPage - 1];
    HDC record = ::CreateEnhMetaFileA(m_hPrinterDC, nullptr, nullptr, nullptr);
    if (!record)
        return nullptr;
    // Drawn into the metafile, measured on the printer.
    CDC dc;
    dc.Attach(record);
    dc.SetAttribDC(m_hPrinterDC);
    dc.m_bPrinting = TRUE;
    // The view learns which page to draw from this record, so it is filled before OnPrepareDC and
    // OnPrint.
    m_pPreviewInfo->m_nCurPage = nPage;
    m_pPreviewInfo->m_bContinuePrinting = TRUE;
    ::SetRect(&m_pPreviewInfo->m_rectDraw, 0, 0, ::GetDeviceCaps(m_hPrinterDC, HORZRES), ::GetDeviceCaps(m_hPrinterDC, VERTRES));
    m_pPrintView->OnPrepareDC(&dc, m_pPreviewInfo);
    m_pPrintView->OnPrint(&dc, m_pPreviewInfo);
    // CloseEnhMetaFile ends the recording DC, so dc lets go of both handles first. If it fails,
    // the slot stays null and the next request records the page again.
    dc.ReleaseAttribDC();
    dc.Detach();
    m_pages[nPage - 1] = ::CloseEnhMetaFile(record);
    return m_pages[nPage - 1];
}

void CPreviewView::SetCurrentPage(UINT nPage)
{
    if (!m_pPreviewInfo)
        return;
    // Callers may step past either end: page 1 less 1 gives 0, which comes back as the first page.
    // With nothing changed, no repaint follows.
    nPage = std::max(m_pPreviewInfo->GetFromPage(), std::min(nPage, m_pPreviewInfo->GetToPage()));
    if (nPage == m_nCurrentPage)
        return;
    m_nCurrentPage = nPage;
    UpdateButtons();
    Invalidate(TRUE);
}

void CPreviewView::OnPaint()
{
    PAINTSTRUCT paint;
    HDC dc = ::BeginPaint(m_hWnd, &paint);
    const CRect page = PageRect();
    if (!page.IsRectEmpty())
    {
        CRect shadow(page);
        shadow.OffsetRect(3, 3);
        ::FillRect(dc, &shadow, static_cast<HBRUSH>(::GetStockObject(DKGRAY_BRUSH)));
        ::FillRect(dc, &page, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        if (HENHMETAFILE picture = GetPageMetaFile(m_nCurrentPage))
            ::PlayEnhMetaFile(dc, picture, &page);
    }
    ::EndPaint(m_hWnd, &paint);
}

void CPreviewView::OnSize(UINT, int, int)
{
    Invalidate(TRUE);
}

BOOL CPreviewView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A nonzero lParam means a control sent this, and its other notifications must not act as
    // clicks.
    if (lParam && HIWORD(wParam) != BN_CLICKED)
        return CWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case AFX_ID_PREVIEW_CLOSE:
        ClosePreview();
        return TRUE;
    case AFX_ID_PREVIEW_NEXT:
        SetCurrentPage(m_nCurrentPage + 1);
        return TRUE;
    case AFX_ID_PREVIEW_PREV:
        SetCurrentPage(m_nCurrentPage - 1);
        return TRUE;
    case AFX_ID_PREVIEW_PRINT:
    {
        // The preview ends, then the view prints as its print command does.
        CView* view = m_pPrintView;
        // This destroys the window and deletes the preview, so view was copied beforehand and no
        // member may be touched afterwards.
        ClosePreview();
        if (view && view->m_hWnd)
            view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
        return TRUE;
    }
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}

void CPreviewView::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_ESCAPE)
        ClosePreview();
    else if (nChar == VK_NEXT)
        SetCurrentPage(m_nCurrentPage + 1);
    else if (nChar == VK_PRIOR)
        SetCurrentPage(m_nCurrentPage - 1);
}

void CPreviewView::OnClose()
{
    ClosePreview();
}

// If there was a window, the object is gone when this returns, since PostNcDestroy deletes it.
void CPreviewView::ClosePreview()
{
    if (m_hWnd)
        DestroyWindow();
}

void CPreviewView::OnDestroy()
{
    // However the window goes (its button, its owner closing), the view's printing ends.
    if (m_pPrintView && m_pPreviewInfo)
    {
        CView* view = m_pPrintView;
        // Cleared before the view is called, so GetPreviewOf no longer finds this preview and
        // printing cannot be ended twice.
        m_pPrintView = nullptr;
        CDC printer;
        printer.Attach(m_hPrinterDC);
        printer.m_bPrinting = TRUE;
        POINT point = {0, 0};
        view->OnEndPrintPreview(&printer, m_pPreviewInfo, point, this);
        printer.Detach();
    }
    CWnd::OnDestroy();
}

void CPreviewView::FreePages()
{
    for (HENHMETAFILE page : m_pages)
        if (page)
            ::DeleteEnhMetaFile(page);
    m_pages.clear();
}

void CPreviewView::PostNcDestroy()
{
    // The window is gone by now, so the object made with new in DoPrintPreview frees itself.
    delete this;
}
