/*
 * Puts the page frame into a real child window and routes its painting to the inherited Draw.
 */
#include "treesheet/PropPageFrameEx.h"

#include "gdi/DC.h"

namespace TreePropSheet {

BEGIN_MESSAGE_MAP(CPropPageFrameEx, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CPropPageFrameEx::CPropPageFrameEx() = default;

CPropPageFrameEx::~CPropPageFrameEx()
{
    // Done before the base destructors run, while this class's handlers can still take the
    // messages.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CPropPageFrameEx::Create(DWORD dwWindowStyle, const RECT& rect, CWnd* pwndParent, UINT nID)
{
    // The redraw styles repaint the whole window on resize, as a centred message moves with the
    // size.
    LPCSTR className = AfxRegisterWndClass(CS_HREDRAW | CS_VREDRAW, ::LoadCursorA(nullptr, IDC_ARROW),
                                           (HBRUSH)(COLOR_BTNFACE + 1));
    return CWnd::Create(className, "Page Frame", dwWindowStyle, rect, pwndParent, nID);
}

// Draw fills the whole client area, so erasing first would just flicker.
BOOL CPropPageFrameEx::OnEraseBkgnd(CDC*) { return TRUE; }

void CPropPageFrameEx::OnPaint()
{
    PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    Draw(pDC);
    EndPaint(&ps);
}

} // namespace TreePropSheet
