/*
 * Ties CWnd objects to native windows and carries their messages. A CBT hook on the calling thread
 * attaches the object waiting in m_pWndInit and installs AfxWndProc, which then finds the object
 * by handle and lets AfxCallWndProc run its WindowProc inside a catch-all. The thread state holds
 * the waiting object, the last message, a chain of dispatch frames and the single tooltip control.
 * AfxHookWindowCreate must come before the create call and AfxUnhookWindowCreate after it.
 */
#include "wnd/Wnd.h"

#include "app/MessageBox.h"
#include "app/ThreadState.h"
#include "app/WinApp.h"
#include "ctrl/ToolTipCtrl.h"
#include "wnd/HandleMap.h"

#include <exception>

namespace {

LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (code == HCBT_CREATEWND && state->m_pWndInit)
    {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        CWnd* wnd = state->m_pWndInit;
        // Cleared before any further call, so that a window created from PreSubclassWindow is not
        // attached to the same object. The null also tells AfxUnhookWindowCreate that the attach
        // took place.
        state->m_pWndInit = nullptr;
        wnd->Attach(hWnd);
        wnd->PreSubclassWindow();
        WNDPROC old = reinterpret_cast<WNDPROC>(::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
        // If the window already ran AfxWndProc, m_pfnSuper is left alone, since storing it would
        // make AfxWndProc its own super procedure.
        if (old != AfxWndProc)
            wnd->m_pfnSuper = old;
    }
    return ::CallNextHookEx(state->m_hHookOldCbtFilter, code, wParam, lParam);
}

} // namespace

void AfxHookWindowCreate(CWnd* pWnd)
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (!state->m_hHookOldCbtFilter)
        state->m_hHookOldCbtFilter = ::SetWindowsHookExA(WH_CBT, CbtFilterHook, nullptr, ::GetCurrentThreadId());
    state->m_pWndInit = pWnd;
}

// Returns FALSE when the object is still waiting, meaning that no window creation reached the hook
// since AfxHookWindowCreate.
BOOL AfxUnhookWindowCreate()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (state->m_hHookOldCbtFilter)
    {
        ::UnhookWindowsHookEx(state->m_hHookOldCbtFilter);
        state->m_hHookOldCbtFilter = nullptr;
    }
    if (state->m_pWndInit)
    {
        state->m_pWndInit = nullptr;
        return FALSE;
    }
    return TRUE;
}

void AfxReportCaughtException(const char* what)
{
    char text[600];
    CString prompt;
    if (!prompt.LoadString(AFX_IDP_INTERNAL_FAILURE))
        prompt = "An internal error occurred.";
    if (what && *what)
        wsprintfA(text, "%s\n%.500s", static_cast<LPCSTR>(prompt), what);
    else
        lstrcpynA(text, prompt, sizeof text);
    AfxMessageBox(text, MB_OK | MB_ICONSTOP);
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (!wnd)
        return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    return AfxCallWndProc(wnd, hWnd, nMsg, wParam, lParam);
}

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    // Handlers can send further messages and re-enter this function, so the outer message is kept
    // here and put back on both ways out.
    const MSG saved = state->m_lastSentMsg;
    state->m_lastSentMsg.hwnd = hWnd;
    state->m_lastSentMsg.message = nMsg;
    state->m_lastSentMsg.wParam = wParam;
    state->m_lastSentMsg.lParam = lParam;
    // The frame lives on this stack and must be unlinked before each return. A handler may delete
    // the object, so bDeleted is tested before pWnd is used again.
    AFX_DISPATCH_FRAME frame = {pWnd, FALSE, state->m_pDispatchFrame};
    state->m_pDispatchFrame = &frame;

    LRESULT result = 0;
    // No exception leaves through the system's frames: it is reported here.
    try
    {
        result = pWnd->WindowProc(nMsg, wParam, lParam);
    }
    catch (CException* e)
    {
        // A result of -1 from WM_CREATE makes the system destroy the window and fail the create
        // call; other messages yield 0.
        result = nMsg == WM_CREATE ? -1 : 0;
        char text[512] = "";
        // The text is copied out before Delete, after which e must not be used.
        e->GetErrorMessage(text, sizeof text);
        e->Delete();
        AfxReportCaughtException(text);
    }
    catch (const std::exception& e)
    {
        result = nMsg == WM_CREATE ? -1 : 0;
        AfxReportCaughtException(e.what());
    }
    catch (...)
    {
        result = nMsg == WM_CREATE ? -1 : 0;
        AfxReportCaughtException(nullptr);
    }

    // A window whose handler chain skipped the base clean-up still lets go here.
    if (nMsg == WM_NCDESTROY && !frame.bDeleted && CWnd::FromHandlePermanent(hWnd) == pWnd)
    {
        // The earlier procedure goes back only while AfxWndProc is still the installed one;
        // otherwise a later subclass would be cut out of the chain.
        if (pWnd->m_pfnSuper && reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hWnd, GWLP_WNDPROC)) == AfxWndProc)
            ::SetWindowLongPtr(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pWnd->m_pfnSuper));
        pWnd->Detach();
        AfxReleaseMainWnd(pWnd);
        // The thread state is restored before PostNcDestroy, because an override may delete the
        // object there. Nothing touches pWnd after that call.
        state->m_pDispatchFrame = frame.pPrev;
        state->m_lastSentMsg = saved;
        pWnd->PostNcDestroy();
        return result;
    }
    state->m_pDispatchFrame = frame.pPrev;
    state->m_lastSentMsg = saved;
    return result;
}

BOOL CWnd::EnableToolTips(BOOL bEnable)
{
    const BOOL old = (m_nFlags & WF_TOOLTIPS) != 0;
    if (bEnable)
    {
        m_nFlags |= WF_TOOLTIPS;
    }
    else
    {
        m_nFlags &= ~WF_TOOLTIPS;
        AFX_THREAD_STATE* state = AfxGetThreadState();
        if (state->m_pLastHit == this)
            CancelToolTips();
    }
    return old;
}

INT_PTR CWnd::OnToolHitTest(CPoint point, TOOLINFOA* pTI) const
{
    HWND child = ::ChildWindowFromPointEx(m_hWnd, point, CWP_SKIPINVISIBLE);
    if (!child || child == m_hWnd)
        return -1;
    // GetDlgCtrlID gives 0 on failure, and -1 is the usual id of static controls, so neither
    // counts as a tool.
    const int id = ::GetDlgCtrlID(child);
    if (id == 0 || id == -1)
        return -1;
    if (pTI)
    {
        pTI->hwnd = m_hWnd;
        // With TTF_IDISHWND the child's handle identifies the tool, and the callback text makes
        // the tooltip ask m_hWnd for the string when it is needed.
        pTI->uId = reinterpret_cast<UINT_PTR>(child);
        pTI->uFlags |= TTF_IDISHWND;
        pTI->lpszText = LPSTR_TEXTCALLBACKA;
    }
    return id;
}

void PASCAL CWnd::CancelToolTips(BOOL)
{
    // Switching the control off and on hides a visible tip but leaves it usable. Forgetting the
    // last hit makes the next mouse message register its tool again.
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (state->m_pToolTip && state->m_pToolTip->m_hWnd)
    {
        ::SendMessageA(state->m_pToolTip->m_hWnd, TTM_ACTIVATE, FALSE, 0);
        ::SendMessageA(state->m_pToolTip->m_hWnd, TTM_ACTIVATE, TRUE, 0);
    }
    state->m_pLastHit = nullptr;
    state->m_nLastHit = -1;
}

void CWnd::FilterToolTipMessage(MSG* pMsg)
{
    const UINT message = pMsg->message;
    if (message != WM_MOUSEMOVE && message != WM_LBUTTONDOWN && message != WM_LBUTTONUP &&
        message != WM_RBUTTONDOWN && message != WM_RBUTTONUP && message != WM_MBUTTONDOWN && message != WM_MBUTTONUP)
        return;
    AFX_THREAD_STATE* state = AfxGetThreadState();
    // A reference, so that creation and the reset after a failed Create both change the thread's
    // own pointer.
    CToolTipCtrl*& tip = state->m_pToolTip;
    if (!tip)
    {
        tip = new CToolTipCtrl;
        if (!tip->Create(this, TTS_ALWAYSTIP))
        {
            delete tip;
            tip = nullptr;
            return;
        }
        tip->SendMessage(TTM_ACTIVATE, TRUE);
    }
    POINT point = pMsg->pt;
    ::ScreenToClient(m_hWnd, &point);
    TOOLINFOA info = {};
    info.cbSize = sizeof info;
    const INT_PTR hit = OnToolHitTest(point, &info);
    // While the mouse stays on the same tool of the same window, the registered tool is kept and
    // only the event is relayed.
    if (state->m_pLastHit != this || state->m_nLastHit != hit)
    {
        // Replace the one tool the thread's tooltip holds.
        TOOLINFOA old = {};
        old.cbSize = sizeof old;
        if (tip->SendMessage(TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&old)))
            tip->SendMessage(TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&old));
        if (hit != -1)
        {
            // A tool that is not a child window covers the whole client area, whatever rectangle
            // the hit test left in info.
            if (!(info.uFlags & TTF_IDISHWND))
                ::GetClientRect(m_hWnd, &info.rect);
            info.uFlags |= TTF_TRANSPARENT;
            tip->SendMessage(TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
        }
        state->m_pLastHit = hit == -1 ? nullptr : this;
        state->m_nLastHit = hit;
    }
    MSG relay = *pMsg;
    tip->SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relay));
}
