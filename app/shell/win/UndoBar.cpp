/*
 * Fills the undo or redo popup and carries out the choice made in it. OnCreate copies the action
 * names and the direction from the parent button, which must therefore have collected them before
 * this window is created. The list box reports back through m_pBar: SetStatusText while the mouse
 * moves, UndoSelected or RedoSelected on a click, both ending in DoSelected.
 */
#include "UndoBar.h"

#include "UndoButton.h"

#include "GeometryEditorView.h"

IMPLEMENT_DYNAMIC(CUndoBar, CBCGPPopupMenuBar)

BEGIN_MESSAGE_MAP(CUndoBar, CBCGPPopupMenuBar)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CUndoBar::CUndoBar() : m_nLineHeight(0) {}

CUndoBar::~CUndoBar() = default;

int CUndoBar::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CBCGPPopupMenuBar::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_nLineHeight = globalData.GetTextHeight() + 2;
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOINTEGRALHEIGHT | LBS_MULTIPLESEL | LBS_NOTIFY;
    if (!m_wndList.Create(style, CRect(0, 0, 10, 10), this, 1))
        return -1;
    m_wndList.ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
    m_wndList.ModifyStyle(0, WS_BORDER, SWP_FRAMECHANGED);
    m_wndList.SetFont(globalData.GetRegularFont());
    // Without this pointer the list box can neither update the status line nor start the undo.
    m_wndList.m_pBar = this;
    if (CUndoButton* button = GetParentButton())
    {
        for (POSITION pos = button->m_lstActions.GetHeadPosition(); pos;)
            m_wndList.AddString(button->m_lstActions.GetNext(pos));
        m_wndList.m_bUndo = button->m_bUndo;
    }
    return 0;
}

void CUndoBar::OnSize(UINT, int cx, int cy)
{
    m_rectStatus.SetRect(0, cy - m_nLineHeight, cx, cy);
    // A size message can arrive before the list exists; the status rectangle is still recorded
    // then.
    if (m_wndList.m_hWnd)
        m_wndList.MoveWindow(0, 0, cx, cy - m_nLineHeight);
}

CSize CUndoBar::CalcSize(BOOL)
{
    int widest = 0;
    if (m_wndList.m_hWnd)
    {
        CClientDC dc(&m_wndList);
        // Text has to be measured in the list's own font, as the device context starts with
        // another one.
        CFont* old = dc.SelectObject(m_wndList.GetFont());
        for (int i = 0; i < m_wndList.GetCount(); ++i)
        {
            CString text;
            m_wndList.GetText(i, text);
            const int width = dc.GetTextExtent(text).cx + 3 * ::GetSystemMetrics(SM_CXBORDER) + 4;
            if (width > widest)
                widest = width;
        }
        dc.SelectObject(old);
    }
    const int width = widest + ::GetSystemMetrics(SM_CXVSCROLL);
    // The height is fixed and longer lists scroll. A widest entry of 100 plus a scroll bar of 17
    // gives 117, which is raised to the minimum of 160.
    return CSize(width < 160 ? 160 : width, 120);
}

void CUndoBar::OnFillBackground(CDC* pDC)
{
    DrawStatus(pDC);
}

void CUndoBar::DrawStatus(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_BTNFACE));
    CFont* old = pDC->SelectObject(globalData.GetRegularFont());
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = pDC->SetTextColor(::GetSysColor(COLOR_BTNTEXT));
    CRect text = m_rectStatus;
    text.DeflateRect(1, 1);
    pDC->DrawText(m_strStatus, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    pDC->SetTextColor(oldColor);
    pDC->SetBkMode(oldMode);
    pDC->SelectObject(old);
}

void CUndoBar::SetStatusText(LPCSTR lpszText)
{
    m_strStatus = lpszText ? lpszText : "";
    if (!m_hWnd)
        return;
    InvalidateRect(&m_rectStatus);
    UpdateWindow();
}

CUndoButton* CUndoBar::GetParentButton() const
{
    CBCGPPopupMenu* menu = GetParentMenu();
    // Null when there is no parent menu or the popup was opened by another kind of button; callers
    // check for it.
    return menu ? dynamic_cast<CUndoButton*>(menu->GetParentButton()) : nullptr;
}

void CUndoBar::UndoSelected()
{
    DoSelected(1);
}

void CUndoBar::RedoSelected()
{
    DoSelected(0);
}

void CUndoBar::DoSelected(int bUndo)
{
    // Hovering selects an unbroken run from the top, so the number of selected entries is also the
    // number of steps.
    const int count = m_wndList.GetSelCount();
    if (CUndoButton* button = GetParentButton())
        button->m_nSelNum = count;
    if (CGeometryEditorView* editor = CUndoButton::GetActiveEditorView())
    {
        if (bUndo)
            editor->Undo(count);
        else
            editor->Redo(count);
    }
    // Posted: the list box that asked is still inside its own message.
    if (CBCGPPopupMenu* menu = GetParentMenu())
        menu->PostMessage(WM_CLOSE);
}
