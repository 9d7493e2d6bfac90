/*
 * Draws a push button entirely in DrawItem, from state the base class tracks and image lists that
 * SetImage and SetHotImage build. A list holds the picture at index 0 and a greyed copy at index
 * 1, and DrawItem picks list and index from the hover and enabled state. The button is owner-drawn
 * in both looks, so m_bXPStyle only chooses the drawing branch here. The align flags decide where
 * picture, caption and focus rectangle go.
 */
#include "ZeltButton.h"

#include "ZeltControlDraw.h"
#include "ZeltGlobalData.h"
#include "ZeltMemDC.h"

IMPLEMENT_DYNCREATE(CZeltButton, CZeltButtonBase)

BEGIN_MESSAGE_MAP(CZeltButton, CZeltButtonBase)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CZeltButton::CZeltButton() : m_dwAlign(ZBS_TEXT), m_nImageWidth(0), m_nImageHeight(0) {}

CZeltButton::~CZeltButton()
{
    m_ImageList.DeleteImageList();
    m_HotImageList.DeleteImageList();
}

void CZeltButton::PreSubclassWindow()
{
    // The type must be read before BS_OWNERDRAW replaces it. CButton is called directly because
    // the base class version turns to owner-draw only in the flat look.
    ReadTypeFlags(GetStyle());
    ModifyStyle(BS_DEFPUSHBUTTON, BS_OWNERDRAW);
    CButton::PreSubclassWindow();
}

BOOL CZeltButton::PreCreateWindow(CREATESTRUCT& cs)
{
    ReadTypeFlags(cs.style);
    cs.style = (cs.style & ~BS_DEFPUSHBUTTON) | BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

// DrawItem covers the whole item, so erasing first would only add flicker.
BOOL CZeltButton::OnEraseBkgnd(CDC*) { return TRUE; }

BOOL CZeltButton::BuildImageList(CImageList& list, UINT nBitmapID, COLORREF clrMask, int* pWidth, int* pHeight)
{
    CBitmap image;
    CBitmap grey;
    // Loaded twice because one copy goes in unchanged and the other is recoloured pixel by pixel.
    // A failed load returns before the list or the size outputs are touched.
    if (!image.LoadBitmap(nBitmapID) || !grey.LoadBitmap(nBitmapID))
        return FALSE;
    BITMAP info = {};
    ::GetObjectA(image.GetSafeHandle(), sizeof(info), &info);
    if (pWidth)
        *pWidth = info.bmWidth;
    if (pHeight)
        *pHeight = info.bmHeight;
    list.DeleteImageList();
    list.Create(info.bmWidth, info.bmHeight, ILC_COLOR24 | ILC_MASK, 0, 0);
    list.Add(&image, clrMask);
    // The greyed copy: everything that is not white, light grey or the mask
    // becomes the grey text colour, the rest white.
    const COLORREF greyText = CZeltGlobalData::GetInstance()->m_clrGrayText;
    HDC hDC = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hDC, grey.GetSafeHandle());
    for (int y = 0; y < info.bmHeight; ++y)
        for (int x = 0; x < info.bmWidth; ++x) {
            // With a grey text colour of (128,128,128), a black pixel becomes (128,128,128), while
            // a (192,192,192) pixel becomes white and is masked out by the Add below.
            const COLORREF c = ::GetPixel(hDC, x, y);
            const bool keep = c == RGB(255, 255, 255) || c == RGB(192, 192, 192) || c == clrMask;
            ::SetPixelV(hDC, x, y, keep ? RGB(255, 255, 255) : greyText);
        }
    ::SelectObject(hDC, hOld);
    ::DeleteDC(hDC);
    // The bitmap had to leave the DC first, since an image list cannot take one that is still
    // selected.
    list.Add(&grey, RGB(255, 255, 255));
    return TRUE;
}

BOOL CZeltButton::SetImage(UINT nBitmapID, COLORREF clrMask)
{
    // Built aside, so a failed load keeps the old picture. Detach passes the handle on; otherwise
    // fresh would destroy it on return. Nothing is invalidated, so a visible button shows the
    // picture at its next paint.
    CImageList fresh;
    int width = 0;
    int height = 0;
    if (!BuildImageList(fresh, nBitmapID, clrMask, &width, &height))
        return FALSE;
    m_ImageList.DeleteImageList();
    m_ImageList.Attach(fresh.Detach());
    m_dwAlign |= ZBS_IMAGE;
    m_nImageWidth = width;
    m_nImageHeight = height;
    return TRUE;
}

BOOL CZeltButton::SetHotImage(UINT nBitmapID, COLORREF clrMask)
{
    CImageList fresh;
    if (!BuildImageList(fresh, nBitmapID, clrMask, nullptr, nullptr))
        return FALSE;
    // The size is not kept: DrawItem places the hot picture by the size SetImage stored, and draws
    // no picture while m_ImageList has no handle.
    m_HotImageList.DeleteImageList();
    m_HotImageList.Attach(fresh.Detach());
    m_dwAlign |= ZBS_IMAGE;
    return TRUE;
}

void CZeltButton::SetAlignStyle(DWORD dwFlags)
{
    // Replaces all flags, ZBS_IMAGE included: passing just ZBS_TEXT after SetImage hides the
    // picture.
    m_dwAlign = dwFlags;
    if (m_hWnd)
        Invalidate();
}

void CZeltButton::SetXPStyle(BOOL bXPStyle)
{
    if ((bXPStyle != 0) == (m_bXPStyle != 0))
        return;
    m_bXPStyle = bXPStyle ? 1 : 0;
    if (m_hWnd)
        Invalidate();
}

void CZeltButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CZeltGlobalData* g = CZeltGlobalData::GetInstance();
    CDC* pTarget = CDC::FromHandle(lpDIS->hDC);
    CRect item(lpDIS->rcItem);
    CZeltMemDC memDC(pTarget, item);
    CDC* pDC = &memDC;
    HGDIOBJ hOldFont = ::SelectObject(pDC->m_hDC, ::GetStockObject(DEFAULT_GUI_FONT));

    const BOOL bDisabled = !IsWindowEnabled();
    const BOOL bFocus = ::GetFocus() == m_hWnd;
    const BOOL bPressed = m_bPressed != 0;
    CRect rect = item;

    // Default frame.
    HWND hParent = ::GetParent(m_hWnd);
    // The owner-draw type has overwritten the default-button style, so the parent dialog is asked
    // for its default id instead.
    BOOL bDefault = FALSE;
    if (hParent) {
        const LRESULT def = ::SendMessageA(hParent, DM_GETDEFID, 0, 0);
        bDefault = HIWORD(def) == DC_HASDEFID && LOWORD(def) == (WORD)GetDlgCtrlID();
    }
    if (bFocus || bDefault) {
        pDC->FrameRect(rect, CBrush::FromHandle((HBRUSH)::GetStockObject(BLACK_BRUSH)));
        rect.DeflateRect(1, 1);
    }

    // Image place and caption area.
    CRect caption = rect;
    CPoint imagePos(0, 0);
    const BOOL bImage = (m_dwAlign & ZBS_IMAGE) && m_ImageList.GetSafeHandle();
    if (bImage) {
        const int w = m_nImageWidth;
        const int h = m_nImageHeight;
        // Centre wins over right. For a 100 by 24 rect at the origin and a 16 by 16 picture, x is
        // 42 centred, 79 on the right and 5 on the left, and y is 4. The side placements also cut
        // the caption, to end at 79 or start at 21.
        if (m_dwAlign & ZBS_IMAGE_CENTER) {
            imagePos.x = rect.left + (rect.Width() - w) / 2;
        } else if (m_dwAlign & ZBS_IMAGE_RIGHT) {
            imagePos.x = rect.right - 5 - w;
            caption.right = rect.right - w - 5;
        } else {
            imagePos.x = rect.left + 5;
            caption.left = rect.left + w + 5;
        }
        imagePos.y = h < rect.Height() ? rect.top + (rect.Height() - h) / 2 : rect.top;
    }

    CString text;
    GetWindowText(text);
    const UINT format = DT_CENTER | DT_SINGLELINE | DT_VCENTER;
    pDC->SetBkMode(TRANSPARENT);
    if (m_bXPStyle) {
        const COLORREF darkFace = CZeltControlDraw::HLSTransform(g->m_clrBtnFace, -10, 0);
        COLORREF pen = g->m_clrBtnShadow;
        COLORREF fill = darkFace;
        COLORREF textColour = g->m_clrBtnText;
        // Disabled wins over pressed, and pressed over hover.
        if (bDisabled) {
            textColour = g->m_clrGrayText;
        } else if (bPressed) {
            pen = g->m_clrHilight;
            fill = g->m_clrXPPressedFill;
            textColour = g->m_clrPressedText;
        } else if (m_bMouseInside) {
            pen = g->m_clrHilight;
            fill = g->m_clrXPHotFill;
        }
        CPen framePen(PS_SOLID, 1, pen);
        CBrush fillBrush(fill);
        // The old pen and brush go back before framePen and fillBrush are destroyed, as GDI
        // objects must not be deleted while selected.
        CPen* pOldPen = pDC->SelectObject(&framePen);
        CBrush* pOldBrush = pDC->SelectObject(&fillBrush);
        pDC->Rectangle(rect);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
        // In the flat look a centred picture takes the place of the caption.
        if ((m_dwAlign & ZBS_TEXT) && !(m_dwAlign & ZBS_IMAGE_CENTER)) {
            pDC->SetTextColor(textColour);
            pDC->DrawText(text, caption, format);
        }
    } else {
        pDC->FillSolidRect(rect, ::GetSysColor(COLOR_BTNFACE));
        if (!bPressed) {
            CRect frame = rect;
            pDC->DrawFrameControl(frame, DFC_BUTTON, DFCS_BUTTONPUSH);
        }
        if (!bDisabled) {
            CBrush* pBlack = CBrush::FromHandle((HBRUSH)::GetStockObject(BLACK_BRUSH));
            if (bFocus)
                pDC->FrameRect(item, pBlack);
            if (bPressed)
                pDC->FrameRect(rect, pBlack);
        }
        if (bPressed)
            caption.OffsetRect(1, 1);
        // The light copy goes one pixel down and right, and the grey text must follow it to lie on
        // top, which gives the engraved look.
        if (bDisabled) {
            CRect shifted = caption;
            shifted.OffsetRect(1, 1);
            pDC->SetTextColor(::GetSysColor(COLOR_WINDOW));
            pDC->DrawText(text, shifted, format);
            pDC->SetTextColor(::GetSysColor(COLOR_GRAYTEXT));
            pDC->DrawText(text, caption, format);
        } else {
            pDC->SetTextColor(g->m_clrBtnText);
            pDC->DrawText(text, caption, format);
        }
    }

    if (bImage) {
        CImageList* pList = &m_ImageList;
        // A hot list counts only when it has both pictures; otherwise the normal list serves for
        // hover too.
        if (m_bMouseInside && m_HotImageList.GetSafeHandle() && m_HotImageList.GetImageCount() == 2)
            pList = &m_HotImageList;
        const int index = bDisabled && pList->GetImageCount() > 1 ? 1 : 0;
        pList->Draw(pDC, index, imagePos, ILD_TRANSPARENT);
    }

    if (bFocus) {
        CRect focus = (m_dwAlign & ZBS_FOCUS_TEXT) ? caption : rect;
        focus.DeflateRect(3, 3);
        pDC->DrawFocusRect(focus);
    }
    ::SelectObject(pDC->m_hDC, hOldFont);
}
