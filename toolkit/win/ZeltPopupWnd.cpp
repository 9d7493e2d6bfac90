/*
 * Base of the drop-down windows: it creates the popup hidden, and a derived class sizes and shows
 * it. On WM_PAINT the derived Paint draws into a memory context that is then copied to the screen
 * in one go. Objects must be allocated with new, because PostNcDestroy deletes them.
 */
#include "ZeltPopupWnd.h"

#include "ZeltGlobalData.h"
#include "ZeltMemDC.h"

BEGIN_MESSAGE_MAP(CZeltPopupWnd, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CZeltPopupWnd::CZeltPopupWnd()
{
    NONCLIENTMETRICSA metrics = {};
    // The system call checks this size, so it must be filled in beforehand.
    metrics.cbSize = sizeof(metrics);
    ::SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    metrics.lfMessageFont.lfCharSet = DEFAULT_CHARSET;
    m_Font.CreateFontIndirect(&metrics.lfMessageFont);
}

CZeltPopupWnd::~CZeltPopupWnd() { m_Font.DeleteObject(); }

BOOL CZeltPopupWnd::CreatePopup(HWND hPicker, CPoint point, CSize size)
{
    LPCSTR className = AfxRegisterWndClass(CS_CLASSDC | CS_SAVEBITS | CS_HREDRAW | CS_VREDRAW,
                                           ::LoadCursorA(nullptr, IDC_ARROW), (HBRUSH)(COLOR_BTNFACE + 1));
    // Without a picker the popup has no owner.
    HWND hOwner = hPicker ? ::GetParent(hPicker) : nullptr;
    return CreateEx(0, className, "", WS_POPUP, point.x, point.y, size.cx, size.cy, hOwner, nullptr);
}

BOOL CZeltPopupWnd::IsInWindow(CPoint point)
{
    // While the mouse is captured the point can lie outside the client area, even at negative
    // coordinates.
    CPoint screen = point;
    ClientToScreen(&screen);
    CRect window;
    GetWindowRect(&window);
    return window.PtInRect(screen);
}

void CZeltPopupWnd::DrawBackground(CDC* pDC, BOOL bFlat)
{
    CRect client;
    GetClientRect(&client);
    if (bFlat) {
        CZeltGlobalData* g = CZeltGlobalData::GetInstance();
        DrawFramedRect(pDC, client, g->m_clrXPBorder, g->m_clrXPMenuBack);
    } else {
        pDC->FillSolidRect(client, ::GetSysColor(COLOR_BTNFACE));
        pDC->DrawEdge(client, EDGE_RAISED, BF_RECT);
    }
}

void CZeltPopupWnd::DrawFramedRect(CDC* pDC, const CRect& rect, COLORREF crFrame, COLORREF crFill)
{
    CPen pen(PS_SOLID, 1, crFrame);
    CBrush brush(crFill);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Rectangle(rect);
    // The old objects go back before pen and brush are destroyed at the end of the function.
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
}

// Paint covers the background itself; reporting it as erased avoids a flash.
BOOL CZeltPopupWnd::OnEraseBkgnd(CDC*) { return TRUE; }

void CZeltPopupWnd::OnPaint()
{
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    {
        CRect client;
        GetClientRect(&client);
        // The destructor does the copying, so the inner scope must end before EndPaint gives up
        // the target context.
        CZeltMemDC memDC(pDC, client);
        Paint(&memDC);
    }
    EndPaint(&ps);
}

void CZeltPopupWnd::PostNcDestroy() { delete this; }
