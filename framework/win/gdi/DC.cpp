/*
 * Implements the device context wrapper: the map from HDC to CDC object, attaching and detaching,
 * and the calls that must keep two handles in step. Attach registers an object in a map held by
 * the thread state, FromHandle looks handles up there, and Detach removes the entry before the
 * handle is given up. State setters run on the output DC and then on the attribute DC, or just
 * once when both are the same handle. Getters here mostly read the attribute DC, while drawing
 * goes to the output DC.
 */
#include "gdi/DC.h"

#include "app/ThreadState.h"
#include "wnd/HandleMap.h"
#include "wnd/Wnd.h"

IMPLEMENT_DYNCREATE(CDC, CObject)

namespace {

// The map is built on first use and belongs to the thread state, so an object attached on one
// thread is not found through another thread's map.
CHandleMap* DCMap()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (!state->m_pmapHDC)
        state->m_pmapHDC = new CHandleMap([]() -> CObject* { return new CDC; },
                                          [](CObject* object, HANDLE handle) {
                                              // Writes both fields directly instead of calling
                                              // Attach, which would register a temporary wrapper
                                              // as a permanent one.
                                              CDC* dc = static_cast<CDC*>(object);
                                              dc->m_hDC = dc->m_hAttribDC = static_cast<HDC>(handle);
                                          });
    return state->m_pmapHDC;
}

// Must match the exported function exactly, as the pointer from GetProcAddress is cast to it
// without any check.
typedef BOOL(WINAPI* PFN_GRADIENTFILL)(HDC, PTRIVERTEX, ULONG, PVOID, ULONG, ULONG);

} // namespace

CDC* AfxDCFromHandle(HDC hDC)
{
    return CDC::FromHandle(hDC);
}

CDC::CDC() : m_hDC(nullptr), m_hAttribDC(nullptr), m_bPrinting(FALSE)
{
}

// Virtual calls made here reach CDC's own versions. A derived class whose handle must not go to
// DeleteDC has to detach it in its own destructor, as CClientDC does.
CDC::~CDC()
{
    if (m_hDC)
        ::DeleteDC(Detach());
}

// Use the result briefly: a temporary wrapper does not outlive DeleteTempMap.
CDC* PASCAL CDC::FromHandle(HDC hDC)
{
    return static_cast<CDC*>(DCMap()->FromHandle(hDC));
}

void PASCAL CDC::DeleteTempMap()
{
    DCMap()->DeleteTemp();
}

// A null handle changes nothing and returns FALSE, which lets the Create methods pass a GDI result
// straight in. A handle already held is overwritten without being deleted, so detach or delete it
// first.
BOOL CDC::Attach(HDC hDC)
{
    if (!hDC)
        return FALSE;
    m_hDC = hDC;
    // Goes through the virtual setter, so a derived class can decide what becomes of the attribute
    // handle.
    SetAttribDC(hDC);
    DCMap()->SetPermanent(hDC, this);
    return TRUE;
}

// Hands ownership of the output handle to the caller and leaves both fields null. The handle is
// saved first because ReleaseOutputDC clears it.
HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    // Another object may be registered for the same handle; its entry must stay.
    if (hDC && DCMap()->LookupPermanent(hDC) == this)
        DCMap()->RemoveHandle(hDC);
    ReleaseAttribDC();
    ReleaseOutputDC();
    return hDC;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    return ::DeleteDC(Detach());
}

CWnd* CDC::GetWindow() const
{
    return CWnd::FromHandle(::WindowFromDC(m_hDC));
}

// Returns 0 on failure. With two handles, a successful save of the output DC returns -1, because
// the save levels may differ, say 3 on one and 1 on the other, and RestoreDC reads -1 as the
// latest save on either.
int CDC::SaveDC()
{
    int saved = 0;
    if (m_hAttribDC)
        saved = ::SaveDC(m_hAttribDC);
    if (m_hDC != m_hAttribDC && ::SaveDC(m_hDC))
        saved = -1;
    return saved;
}

// With two handles both restores are attempted, and the result is TRUE when both succeed.
BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL result = TRUE;
    if (m_hDC != m_hAttribDC)
        result = ::RestoreDC(m_hDC, nSavedDC);
    if (m_hAttribDC)
        result = ::RestoreDC(m_hAttribDC, nSavedDC) && result;
    // The call stands before the && so that the attribute DC is restored even after the output DC
    // failed.
    return result;
}

// A null handle returns null and leaves the DC as it was. With two handles the object is selected
// into both, and the attribute DC's previous object is the one returned.
CGdiObject* CDC::SelectGdiObject(HGDIOBJ hObject)
{
    if (!hObject)
        return nullptr;
    HGDIOBJ old = nullptr;
    if (m_hDC != m_hAttribDC)
        old = ::SelectObject(m_hDC, hObject);
    if (m_hAttribDC)
        old = ::SelectObject(m_hAttribDC, hObject);
    return CGdiObject::FromHandle(old);
}

// Same selection with raw handles: no wrapper is made, and null is passed on to GDI.
HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    HGDIOBJ old = nullptr;
    if (m_hDC != m_hAttribDC)
        old = ::SelectObject(m_hDC, hObject);
    if (m_hAttribDC)
        old = ::SelectObject(m_hAttribDC, hObject);
    return old;
}

// Runs call on a separate output DC, then attribCall on the attribute DC. When both assign the old
// value, the attribute DC's wins; with equal handles just attribCall runs, so the old value is not
// overwritten by the new one. It expands to two if statements and must stand inside braces.
#define ORV_BOTH_DC(call, attribCall) \
    if (m_hDC != m_hAttribDC) \
        call; \
    if (m_hAttribDC) \
        attribCall;

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    // Stays as the result when both handles are null or the call fails.
    COLORREF old = CLR_INVALID;
    ORV_BOTH_DC(old = ::SetBkColor(m_hDC, crColor), old = ::SetBkColor(m_hAttribDC, crColor))
    return old;
}

int CDC::SetBkMode(int nBkMode)
{
    int old = 0;
    ORV_BOTH_DC(old = ::SetBkMode(m_hDC, nBkMode), old = ::SetBkMode(m_hAttribDC, nBkMode))
    return old;
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    COLORREF old = CLR_INVALID;
    ORV_BOTH_DC(old = ::SetTextColor(m_hDC, crColor), old = ::SetTextColor(m_hAttribDC, crColor))
    return old;
}

int CDC::SetROP2(int nDrawMode)
{
    int old = 0;
    ORV_BOTH_DC(old = ::SetROP2(m_hDC, nDrawMode), old = ::SetROP2(m_hAttribDC, nDrawMode))
    return old;
}

int CDC::SetPolyFillMode(int nPolyFillMode)
{
    int old = 0;
    ORV_BOTH_DC(old = ::SetPolyFillMode(m_hDC, nPolyFillMode), old = ::SetPolyFillMode(m_hAttribDC, nPolyFillMode))
    return old;
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    int old = 0;
    ORV_BOTH_DC(old = ::SetStretchBltMode(m_hDC, nStretchMode), old = ::SetStretchBltMode(m_hAttribDC, nStretchMode))
    return old;
}

UINT CDC::SetTextAlign(UINT nFlags)
{
    UINT old = 0;
    ORV_BOTH_DC(old = ::SetTextAlign(m_hDC, nFlags), old = ::SetTextAlign(m_hAttribDC, nFlags))
    return old;
}

int CDC::SetMapMode(int nMapMode)
{
    int old = 0;
    ORV_BOTH_DC(old = ::SetMapMode(m_hDC, nMapMode), old = ::SetMapMode(m_hAttribDC, nMapMode))
    return old;
}

CPoint CDC::GetViewportOrg() const
{
    POINT point = {0, 0};
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return point;
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    // Both calls write here, so with two handles the caller gets the attribute DC's former origin.
    POINT old = {0, 0};
    ORV_BOTH_DC(::SetViewportOrgEx(m_hDC, x, y, &old), ::SetViewportOrgEx(m_hAttribDC, x, y, &old))
    return old;
}

CPoint CDC::OffsetViewportOrg(int nWidth, int nHeight)
{
    POINT old = {0, 0};
    ORV_BOTH_DC(::OffsetViewportOrgEx(m_hDC, nWidth, nHeight, &old), ::OffsetViewportOrgEx(m_hAttribDC, nWidth, nHeight, &old))
    return old;
}

CSize CDC::GetViewportExt() const
{
    SIZE size = {0, 0};
    ::GetViewportExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE old = {0, 0};
    ORV_BOTH_DC(::SetViewportExtEx(m_hDC, cx, cy, &old), ::SetViewportExtEx(m_hAttribDC, cx, cy, &old))
    return old;
}

CPoint CDC::GetWindowOrg() const
{
    POINT point = {0, 0};
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return point;
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT old = {0, 0};
    ORV_BOTH_DC(::SetWindowOrgEx(m_hDC, x, y, &old), ::SetWindowOrgEx(m_hAttribDC, x, y, &old))
    return old;
}

CPoint CDC::OffsetWindowOrg(int nWidth, int nHeight)
{
    POINT old = {0, 0};
    ORV_BOTH_DC(::OffsetWindowOrgEx(m_hDC, nWidth, nHeight, &old), ::OffsetWindowOrgEx(m_hAttribDC, nWidth, nHeight, &old))
    return old;
}

CSize CDC::GetWindowExt() const
{
    SIZE size = {0, 0};
    ::GetWindowExtEx(m_hAttribDC, &size);
    return size;
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE old = {0, 0};
    ORV_BOTH_DC(::SetWindowExtEx(m_hDC, cx, cy, &old), ::SetWindowExtEx(m_hAttribDC, cx, cy, &old))
    return old;
}

// Converts a size as the difference of two mapped points, which cancels the origins. With a
// viewport origin of (10, 10) and two pixels per unit, 100 by 50 maps to (-5, -5) and (45, 20),
// giving 50 by 25. A mode whose y axis points up turns the sign of cy.
void CDC::DPtoLP(LPSIZE lpSize) const
{
    POINT points[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::DPtoLP(m_hAttribDC, points, 2);
    lpSize->cx = points[1].x - points[0].x;
    lpSize->cy = points[1].y - points[0].y;
}

// The reverse of the above: 50 by 25 maps to (10, 10) and (110, 60), giving 100 by 50.
void CDC::LPtoDP(LPSIZE lpSize) const
{
    POINT points[2] = {{0, 0}, {lpSize->cx, lpSize->cy}};
    ::LPtoDP(m_hAttribDC, points, 2);
    lpSize->cx = points[1].x - points[0].x;
    lpSize->cy = points[1].y - points[0].y;
}

CPoint CDC::GetCurrentPosition() const
{
    POINT point = {0, 0};
    ::GetCurrentPositionEx(m_hAttribDC, &point);
    return point;
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT old = {0, 0};
    ORV_BOTH_DC(::MoveToEx(m_hDC, x, y, &old), ::MoveToEx(m_hAttribDC, x, y, &old))
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    // The attribute DC gets a move instead of a line: GetCurrentPosition reads it, and nothing may
    // be drawn there.
    if (m_hAttribDC && m_hDC != m_hAttribDC)
        ::MoveToEx(m_hAttribDC, x, y, nullptr);
    return ::LineTo(m_hDC, x, y);
}

// An opaque text call with no characters fills the rectangle with the background colour, so no
// brush is needed. The output DC keeps clr as its background colour afterwards.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    ::SetBkColor(m_hDC, clr);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft, clrBottomRight);
}

// Draws a frame one unit thick just inside the rectangle. For 10 by 10 at (0, 0), the first colour
// covers 0 to 8 of the top row and left column; the second covers column 9 and row 9 in full,
// including the corners (9, 0) and (0, 9).
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    // The extent of -1 makes the strip run back from the excluded edge: x from 10 to 9 paints
    // column 9.
    FillSolidRect(x + cx, y, -1, cy, clrBottomRight);
    FillSolidRect(x, y + cy, cx, -1, clrBottomRight);
}

BOOL CDC::GradientFill(TRIVERTEX* pVertices, ULONG nVertices, void* pMesh, ULONG nMeshElements, DWORD dwMode)
{
    // Looked up once, on the first call, and a failure is remembered too. The library stays loaded
    // because the pointer is kept.
    static PFN_GRADIENTFILL gradientFill = []() {
        HMODULE library = ::LoadLibraryA("msimg32.dll");
        return library ? reinterpret_cast<PFN_GRADIENTFILL>(reinterpret_cast<void*>(::GetProcAddress(library, "GradientFill"))) : nullptr;
    }();
    return gradientFill ? gradientFill(m_hDC, pVertices, nVertices, pMesh, nMeshElements, dwMode) : FALSE;
}

BOOL CDC::TextOut(int x, int y, LPCSTR lpszString, int nCount)
{
    return ::TextOutA(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCSTR lpszString, UINT nCount, LPINT lpDxWidths)
{
    return ::ExtTextOutA(m_hDC, x, y, nOptions, lpRect, lpszString, nCount, lpDxWidths);
}

int CDC::DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(m_hAttribDC, lpszString, nCount, &size);
    return size;
}

// Measures with the font of the output DC, which can differ from GetTextExtent when the handles
// are separate.
CSize CDC::GetOutputTextExtent(LPCSTR lpszString, int nCount) const
{
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(m_hDC, lpszString, nCount, &size);
    return size;
}

int CDC::StartDoc(LPCSTR lpszDocName)
{
    // Zeroed so that the output name and data type are null and the job goes to the DC's own
    // device.
    DOCINFOA info = {};
    info.cbSize = sizeof info;
    info.lpszDocName = lpszDocName;
    return ::StartDocA(m_hDC, &info);
}
