/*
 * Starts threads through the C runtime and runs them, either as a worker function or as a message
 * loop with idle work. A new thread enters ThreadEntry, which records its object in the per-thread
 * state, runs it and then cleans up. In the loop, Run alternates between OnIdle while the queue is
 * empty and PumpMessage while it is not, and IsIdleMessage decides which messages earn another
 * round of idle work. The free functions look up the current thread's object in that state and
 * fall back to simpler handling when there is none.
 */
#include "app/WinThread.h"

#include "app/ThreadState.h"
#include "wnd/HandleMap.h"
#include "wnd/Wnd.h"

#include <process.h>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread()
    : m_pMainWnd(nullptr), m_pActiveWnd(nullptr), m_bAutoDelete(TRUE), m_hThread(nullptr), m_nThreadID(0),
      m_msgCur(), m_pfnThreadProc(nullptr), m_pThreadParams(nullptr)
{
}

// A non-null function makes this a worker: ThreadEntry calls it and skips InitInstance and Run.
CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam) : CWinThread()
{
    m_pfnThreadProc = pfnThreadProc;
    m_pThreadParams = pParam;
}

// Closing the handle does not stop the thread. The state belongs to the thread running the
// destructor, so the comparison keeps an object deleted from elsewhere from clearing another
// object's entry.
CWinThread::~CWinThread()
{
    if (m_hThread)
        ::CloseHandle(m_hThread);
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (state->m_pCurrentWinThread == this)
        state->m_pCurrentWinThread = nullptr;
}

unsigned __stdcall CWinThread::ThreadEntry(void* param)
{
    CWinThread* thread = static_cast<CWinThread*>(param);
    // Must come before the thread's own code, since AfxGetThread and message pumping rely on it.
    AfxGetThreadState()->m_pCurrentWinThread = thread;
    UINT result = 0;
    try
    {
        if (thread->m_pfnThreadProc)
            result = thread->m_pfnThreadProc(thread->m_pThreadParams);
        else if (thread->InitInstance())
            result = thread->Run();
        else
            result = thread->ExitInstance();
    }
    catch (...)
    {
        // An exception must not leave the thread's entry function, so it becomes exit code
        // 0xFFFFFFFF.
        result = static_cast<UINT>(-1);
    }
    // The object may be gone after this, so result is held in a local. The thread state is
    // released afterwards because the destructor still uses it.
    if (thread->m_bAutoDelete)
        thread->Delete();
    AfxTermThreadState();
    return result;
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT nStackSize, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    unsigned id = 0;
    // Started suspended so the object knows its handle and id before it runs.
    HANDLE handle = reinterpret_cast<HANDLE>(_beginthreadex(lpSecurityAttrs, nStackSize, ThreadEntry, this,
                                                            dwCreateFlags | CREATE_SUSPENDED, &id));
    if (!handle)
        return FALSE;
    m_hThread = handle;
    m_nThreadID = id;
    // A caller that asked for a suspended start must resume the thread itself.
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        ::ResumeThread(handle);
    return TRUE;
}

CWnd* CWinThread::GetMainWnd()
{
    // The active window, when set, takes precedence over the main window, which also changes where
    // PreTranslateMessage looks.
    return m_pActiveWnd ? m_pActiveWnd : m_pMainWnd;
}

BOOL CWinThread::InitInstance()
{
    // A user-interface thread must override this and return TRUE, or ThreadEntry goes straight to
    // ExitInstance.
    return FALSE;
}

int CWinThread::ExitInstance()
{
    // After WM_QUIT the last message still holds the code given to PostQuitMessage.
    return static_cast<int>(m_msgCur.wParam);
}

void CWinThread::Delete()
{
    if (m_bAutoDelete)
        delete this;
}

// Loops until PumpMessage sees WM_QUIT. With the base OnIdle, an empty queue gives OnIdle(0),
// which asks for more, then OnIdle(1), which ends the idle phase; GetMessage then waits.
int CWinThread::Run()
{
    BOOL idle = TRUE;
    LONG idleCount = 0;
    for (;;)
    {
        // PM_NOREMOVE only looks, so the message stays queued for PumpMessage to fetch.
        while (idle && !::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (!OnIdle(idleCount++))
                idle = FALSE;
        }
        do
        {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur))
            {
                // Restarting at 0 matters, because the base OnIdle updates the command UI only on
                // that count.
                idle = TRUE;
                idleCount = 0;
            }
        } while (::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PumpMessage()
{
    if (!::GetMessageA(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    // WM_KICKIDLE only wakes the loop, so it is neither translated nor dispatched.
    if (m_msgCur.message != WM_KICKIDLE && !PreTranslateMessage(&m_msgCur))
    {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    CWnd* main = GetMainWnd();
    HWND mainHandle = main ? main->m_hWnd : nullptr;
    if (CWnd::WalkPreTranslateTree(mainHandle, pMsg))
        return TRUE;
    // A modeless window of its own still gets the main window's accelerators.
    if (mainHandle && pMsg->hwnd)
    {
        // Climbs from a child control to its top-level window. For an edit box in a modeless
        // dialog this stops at the dialog, which differs from the main window, so the main window
        // is asked as well.
        HWND top = pMsg->hwnd;
        while (top && (::GetWindowLongPtr(top, GWL_STYLE) & WS_CHILD))
            top = ::GetParent(top);
        if (top != mainHandle)
            return main->PreTranslateMessage(pMsg);
    }
    return FALSE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE)
    {
        // The same position again is no reason for another idle pass.
        if (state->m_ptCursorLast.x == pMsg->pt.x && state->m_ptCursorLast.y == pMsg->pt.y &&
            pMsg->message == state->m_nMsgLast)
            return FALSE;
        // Remembered per thread, so the next mouse message is compared with this one.
        state->m_ptCursorLast = pMsg->pt;
        state->m_nMsgLast = pMsg->message;
        return TRUE;
    }
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0)
    {
        // Uses m_pMainWnd directly, so an active window set in m_pActiveWnd does not redirect the
        // update.
        CWnd* main = m_pMainWnd;
        if (main && main->m_hWnd && ::IsWindowVisible(main->m_hWnd))
        {
            AfxCallWndProc(main, main->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            main->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
    }
    else
    {
        // Temporary wrappers die here, so a pointer to one must not be kept beyond the handling of
        // the current message.
        AfxDeleteTempMaps();
    }
    return lCount < 1;
}

void AfxDeleteTempMaps()
{
    AFX_THREAD_STATE* state = AfxGetThreadState();
    CHandleMap* maps[] = {state->m_pmapHWND, state->m_pmapHDC, state->m_pmapHGDIOBJ, state->m_pmapHMENU, state->m_pmapHIMAGELIST};
    for (CHandleMap* map : maps)
        if (map)
            map->DeleteTemp();
}

CWinThread* AfxGetThread()
{
    return AfxGetThreadState()->m_pCurrentWinThread;
}

BOOL AfxPumpMessage()
{
    if (CWinThread* thread = AfxGetThread())
        return thread->PumpMessage();
    // A thread without an object has no m_msgCur of its own, so the message is kept in the thread
    // state.
    MSG& msg = AfxGetThreadState()->m_msgCur;
    if (!::GetMessageA(&msg, nullptr, 0, 0))
        return FALSE;
    if (msg.message != WM_KICKIDLE && !CWnd::WalkPreTranslateTree(nullptr, &msg))
    {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
    return TRUE;
}

BOOL AfxIsIdleMessage(MSG* pMsg)
{
    if (CWinThread* thread = AfxGetThread())
        return thread->IsIdleMessage(pMsg);
    // No mouse position is compared here, so WM_MOUSEMOVE is left out altogether.
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118 && pMsg->message != WM_MOUSEMOVE;
}

// The thread is created suspended whatever the caller asked, so that its priority is set before it
// runs. Once resumed, an object with m_bAutoDelete set can delete itself at any moment; a caller
// that needs the pointer longer starts it suspended and clears the flag first.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority, UINT nStackSize,
                           DWORD dwCreateFlags, LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    CWinThread* thread = new CWinThread(pfnThreadProc, pParam);
    if (!thread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs))
    {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        thread->ResumeThread();
    return thread;
}

CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority, UINT nStackSize, DWORD dwCreateFlags,
                           LPSECURITY_ATTRIBUTES lpSecurityAttrs)
{
    CObject* object = pThreadClass ? pThreadClass->CreateObject() : nullptr;
    CWinThread* thread = dynamic_cast<CWinThread*>(object);
    if (!thread)
    {
        // Reached for a null class, a failed creation or an object that is not a thread; deleting
        // null does nothing.
        delete object;
        return nullptr;
    }
    if (!thread->CreateThread(dwCreateFlags | CREATE_SUSPENDED, nStackSize, lpSecurityAttrs))
    {
        delete thread;
        return nullptr;
    }
    thread->SetThreadPriority(nPriority);
    if (!(dwCreateFlags & CREATE_SUSPENDED))
        thread->ResumeThread();
    return thread;
}
