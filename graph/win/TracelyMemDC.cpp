/*
 * Buffers painting in a bitmap shared by the whole process. The constructor makes the bitmap large
 * enough, gives a memory DC the target's mapping and fills the background; the caller paints, and
 * the destructor copies the painted area back. If no buffer can be had, the object borrows the
 * target's own handle. GDI lets a bitmap sit in one DC at a time, so buffered objects must not
 * overlap in lifetime.
 */
#include "TracelyMemDC.h"

#include <cstdlib>

namespace {

HBITMAP sharedBitmap = nullptr;
CSize sharedSize(0, 0);

} // namespace

CSize CTracelyMemDC::GetBufferSize()
{
    return sharedBitmap ? sharedSize : CSize(0, 0);
}

void CTracelyMemDC::DeleteBuffer()
{
    if (sharedBitmap)
        ::DeleteObject(sharedBitmap);
    sharedBitmap = nullptr;
    sharedSize = CSize(0, 0);
}

CRect CTracelyMemDC::DeviceClipBox(CDC* pTarget)
{
    RECT clip = {0, 0, 0, 0};
    ::GetClipBox(pTarget->m_hDC, &clip);
    POINT corners[2] = {{clip.left, clip.top}, {clip.right, clip.bottom}};
    ::LPtoDP(pTarget->m_hAttribDC ? pTarget->m_hAttribDC : pTarget->m_hDC, corners, 2);
    // Normalized because mapping modes with y pointing up deliver the corners in reverse order.
    CRect r(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    r.NormalizeRect();
    return r;
}

CSize CTracelyMemDC::TwoDevicePixels(HDC hDC)
{
    // Converts a distance, not a point: subtracting the two results cancels the origins. If 1000
    // logical units cover 500 pixels, the answer is 4.
    POINT p[2] = {{0, 0}, {2, 2}};
    ::DPtoLP(hDC, p, 2);
    return CSize(std::abs((int)(p[1].x - p[0].x)), std::abs((int)(p[1].y - p[0].y)));
}

CTracelyMemDC::CTracelyMemDC(CDC* pTarget, DWORD dwRop) : m_pTarget(pTarget), m_dwRop(dwRop), m_hOldBitmap(nullptr)
{
    HDC hTarget = pTarget->m_hDC;
    const CRect device = DeviceClipBox(pTarget);
    // Compares right and bottom, not width and height, since the bitmap starts at device (0, 0): a
    // clip from 50 to 200 needs 200 columns.
    if (!sharedBitmap || sharedSize.cx < device.right || sharedSize.cy < device.bottom) {
        DeleteBuffer();
        if (device.right > 0 && device.bottom > 0) {
            sharedBitmap = ::CreateCompatibleBitmap(hTarget, device.right, device.bottom);
            if (sharedBitmap)
                sharedSize = CSize(device.right, device.bottom);
        }
    }
    HDC hMem = sharedBitmap ? ::CreateCompatibleDC(hTarget) : nullptr;
    if (!hMem) {
        // No buffer: paint straight into the window.
        Attach(pTarget->Detach());
        // m_hOldBitmap stays null, which is how IsBuffered and the destructor recognise this case.
        // The target has no handle until then.
        return;
    }
    Attach(hMem);
    m_hOldBitmap = ::SelectObject(hMem, sharedBitmap);
    const int mode = ::GetMapMode(hTarget);
    ::SetMapMode(hMem, mode);
    // Only the isotropic and anisotropic modes have extents of their own. The window extent is set
    // first, as the isotropic mode requires.
    if (mode > MM_TWIPS) {
        SIZE ext;
        ::GetWindowExtEx(hTarget, &ext);
        ::SetWindowExtEx(hMem, ext.cx, ext.cy, nullptr);
        ::GetViewportExtEx(hTarget, &ext);
        ::SetViewportExtEx(hMem, ext.cx, ext.cy, nullptr);
    }
    POINT org;
    ::GetWindowOrgEx(hTarget, &org);
    ::SetWindowOrgEx(hMem, org.x, org.y, nullptr);
    ::GetViewportOrgEx(hTarget, &org);
    ::SetViewportOrgEx(hMem, org.x, org.y, nullptr);

    RECT clip = {0, 0, 0, 0};
    ::GetClipBox(hTarget, &clip);
    CRect logical(clip);
    logical.NormalizeRect();
    if (mode != MM_TEXT) {
        const CSize two = TwoDevicePixels(hTarget);
        // Rounding between units could lose pixels at the edge, so the area is widened by two.
        logical.InflateRect(two.cx, two.cy);
    }
    ::SetBoundsRect(hMem, nullptr, DCB_ENABLE | DCB_ACCUMULATE | DCB_RESET);
    // Bounds recording is already on, so this fill counts as painted and the background is copied
    // even where nothing else is drawn.
    HBRUSH hBack = ::CreateSolidBrush(::GetBkColor(pTarget->m_hAttribDC ? pTarget->m_hAttribDC : hTarget));
    RECT fill = {logical.left, logical.top, logical.right, logical.bottom};
    ::FillRect(hMem, &fill, hBack);
    ::DeleteObject(hBack);
}

CTracelyMemDC::~CTracelyMemDC()
{
    // Unbuffered: everything already went to the target, which just gets its handle back.
    if (!m_hOldBitmap) {
        m_pTarget->Attach(Detach());
        return;
    }
    HDC hMem = m_hDC;
    HDC hTarget = m_pTarget->m_hDC;
    RECT bounds = {0, 0, 0, 0};
    ::GetBoundsRect(hMem, &bounds, DCB_RESET);
    CRect painted(bounds);
    painted.NormalizeRect();
    RECT clip = {0, 0, 0, 0};
    ::GetClipBox(hTarget, &clip);
    CRect target(clip);
    target.NormalizeRect();
    CRect copy;
    // Both DCs share one mapping, so the same logical rectangle serves as source and destination.
    if (copy.IntersectRect(painted, target)) {
        if (::GetMapMode(hTarget) != MM_TEXT) {
            const CSize two = TwoDevicePixels(hTarget);
            copy.InflateRect(two.cx, two.cy);
        }
        ::BitBlt(hTarget, copy.left, copy.top, copy.Width(), copy.Height(), hMem, copy.left, copy.top, m_dwRop);
    }
    ::SelectObject(hMem, m_hOldBitmap);
    // Detached so that the base destructor does not delete the handle a second time.
    Detach();
    ::DeleteDC(hMem);
}
