/*
 * Runs a progress window on its own user-interface thread while another thread computes. Start
 * creates the thread suspended, hands it the shared progress record and the finish flag, then
 * resumes it and waits for the window; the static Finish raises the flag and waits for the thread
 * to end. In between, Run copies the record to the window and writes the cancel request and peak
 * memory back, holding the record's lock for each exchange. The record and the flag must outlive
 * the thread, so the starter calls Finish before it releases them.
 */
#include "ProgressWndThread.h"

#include "OrvantaResource.h"

#include "FEMProgressLock.h"
#include "FEMSolverProgressData.h"

#include <psapi.h>

namespace {

// First bar by stage; the stressed-volume evaluation (7) comes after the solve.
const int kStagePos[8] = {0, 10, 20, 80, 90, 95, 100, 100};

typedef BOOL(WINAPI* MemoryInfoProc)(HANDLE, PPROCESS_MEMORY_COUNTERS, DWORD);

// The search runs once and its result is kept, a null one too, so the polling loop does not repeat
// it. Callers must test for null.
MemoryInfoProc MemoryInfo()
{
    static MemoryInfoProc proc = nullptr;
    static bool looked = false;
    if (!looked)
    {
        looked = true;
        if (HMODULE kernel = ::GetModuleHandleA("kernel32.dll"))
            proc = reinterpret_cast<MemoryInfoProc>(reinterpret_cast<void (*)()>(::GetProcAddress(kernel, "K32GetProcessMemoryInfo")));
        // psapi.dll stays loaded because the stored pointer leads into it.
        if (!proc)
            if (HMODULE psapi = ::LoadLibraryA("psapi.dll"))
                proc = reinterpret_cast<MemoryInfoProc>(reinterpret_cast<void (*)()>(::GetProcAddress(psapi, "GetProcessMemoryInfo")));
    }
    return proc;
}

// One of this process's windows is in front (or none is): a key pressed now is the program's.
bool ProgramInFront()
{
    HWND front = ::GetForegroundWindow();
    if (!front)
        return true;
    DWORD process = 0;
    ::GetWindowThreadProcessId(front, &process);
    // Compares processes, not threads, so that windows of the main thread count as well.
    return process == ::GetCurrentProcessId();
}

} // namespace

IMPLEMENT_DYNCREATE(CProgressWndThread, CWinThread)

CProgressWndThread::CProgressWndThread()
    : m_pProgressData(nullptr), m_pFinish(nullptr), m_nLastStage(-1), m_nLastItem(-1), m_nLastIteration(-1),
      m_nWorkingSet(0), m_bEscapeDown(false), m_hShown(nullptr)
{
    // MFC deletes the object when the thread ends, so after ResumeThread the starter may use only
    // its own duplicated handle.
    m_bAutoDelete = TRUE;
}

CProgressWndThread::~CProgressWndThread()
{
    // Destroying the window stores its position.
    m_wndProgress.DestroyWindow();
    if (m_hShown)
        ::CloseHandle(m_hShown);
}

BOOL CProgressWndThread::InitInstance()
{
    CString title;
    title.LoadString(IDS_SOLVE_PROGRESS_TITLE);
    m_wndProgress.Create(nullptr, title, FALSE, TRUE);
    m_wndProgress.SetRange(0, 100, 1);
    CString button;
    button.LoadString(IDS_SOLVE_PROGRESS_CANCEL);
    m_wndProgress.SetButtonText(button);
    // Handles what is waiting so far, giving the window a chance to paint before Start is
    // released.
    m_wndProgress.PumpMessages(TRUE);
    if (m_wndProgress.GetSafeHwnd())
    {
        // MFC posts a quit message when a thread's main window is destroyed; Run handles it in its
        // WM_QUIT branch.
        m_pMainWnd = &m_wndProgress;
        m_pActiveWnd = &m_wndProgress;
    }
    // Stages 0 to 6 have consecutive string ids; stage 7 has an id of its own.
    for (int stage = 0; stage < 7; ++stage)
        m_strStages[stage].LoadString(IDS_SOLVE_STAGE0 + stage);
    m_strStages[7].LoadString(IDS_SOLVE_STAGE7);
    // Signalled even if the window could not be created, so that Start need not sit out its
    // timeout. The handle is cleared so the destructor does not close it again.
    if (m_hShown)
    {
        ::SetEvent(m_hShown);
        ::CloseHandle(m_hShown);
        m_hShown = nullptr;
    }
    return TRUE;
}

int CProgressWndThread::ExitInstance()
{
    m_wndProgress.DestroyWindow();
    m_pMainWnd = nullptr;
    m_pActiveWnd = nullptr;
    return CWinThread::ExitInstance();
}

BOOL CProgressWndThread::IsFinished() const
{
    // Without a flag the thread counts as finished and Run leaves at once.
    return !m_pFinish || m_pFinish->load() != 0;
}

// The keyboard stays with the main window while the window of this thread shows, so Esc is
// read from the key state: a press (not a key already held when the solve began) cancels.
void CProgressWndThread::CheckEscape()
{
    const bool down = (::GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
    const bool pressed = down && !m_bEscapeDown;
    // Stored before the other tests, so a press that was ignored is not acted on later. Esc held
    // for three passes gives pressed true, false, false.
    m_bEscapeDown = down;
    // The asynchronous key state covers the whole desktop; ProgramInFront keeps an Esc typed into
    // another program from cancelling.
    if (pressed && m_wndProgress.IsCancelEnabled() && ProgramInFront())
        m_wndProgress.OnCancel();
}

void CProgressWndThread::Finish()
{
    if (m_pFinish)
        m_pFinish->store(1);
}

int CProgressWndThread::Run()
{
    if (m_pProgressData)
    {
        CFEMProgressLock lock(m_pProgressData);
        // Cancel is offered by the record's state at the start: iteration 1 with item count 0
        // enables it, iteration 1 with item count 5 does not.
        m_wndProgress.EnableCancel(m_pProgressData->m_Iteration > 0 && m_pProgressData->m_ItemCount == 0);
    }
    // A cancellable run takes the keyboard: the main thread does not read it while it computes.
    if (m_wndProgress.IsCancelEnabled())
        m_wndProgress.TakeKeyboard();
    m_bEscapeDown = (::GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
    while (!IsFinished())
    {
        CheckEscape();
        if (!m_pProgressData)
        {
            Finish();
            break;
        }
        // Measured before the lock is taken, so the solver does not wait for the process query.
        UpdateMemoryUsage();
        {
            CFEMProgressLock lock(m_pProgressData);
            UpdateProgress();
            if (m_wndProgress.IsCancelled() && m_pProgressData->m_ItemCount == 0)
                m_pProgressData->m_Cancel = 1;
            if (m_nWorkingSet > m_pProgressData->m_PeakMemory)
                m_pProgressData->m_PeakMemory = m_nWorkingSet;
        }
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);

        MSG msg;
        // The message is only peeked at, so that Esc can be picked out before PumpMessage fetches
        // it. A branch that bypasses PumpMessage must remove the message itself, or the loop would
        // meet it again.
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE))
        {
            if (m_wndProgress.IsCancelEnabled() && msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
            {
                ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
                m_wndProgress.OnCancel();
                continue;
            }
            if (m_wndProgress.IsCancelEnabled() && msg.message == WM_CHAR)
            {
                ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
                if (msg.wParam == VK_ESCAPE)
                    m_wndProgress.OnCancel();
                else
                {
                    ::TranslateMessage(&msg);
                    ::DispatchMessageA(&msg);
                }
                continue;
            }
            if (msg.message == WM_QUIT)
            {
                ::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
                {
                    // Shows the record's last state before leaving. Returning here skips
                    // ExitInstance; the destructor then destroys the window, still on this thread.
                    CFEMProgressLock lock(m_pProgressData);
                    UpdateProgress();
                }
                ::PostQuitMessage(static_cast<int>(msg.wParam));
                return 0;
            }
            if (!PumpMessage())
                return ExitInstance();
        }
    }
    return 0;
}

void CProgressWndThread::UpdateProgress()
{
    CFEMSolverProgressData* record = m_pProgressData;
    if (!record)
        return;
    // The last-seen values start at -1, so the first pass fills the window; later passes touch the
    // controls only after a change. Stage 3 sets the bar to 80, an unknown stage 9 sets it to 0
    // with an empty text.
    if (record->m_Stage != m_nLastStage)
    {
        m_nLastStage = record->m_Stage;
        const bool known = m_nLastStage >= 0 && m_nLastStage <= 7;
        m_wndProgress.SetPos(known ? kStagePos[m_nLastStage] : 0);
        m_wndProgress.SetText(known ? static_cast<LPCSTR>(m_strStages[m_nLastStage]) : "");
    }
    if (record->m_CurrentItem != m_nLastItem || record->m_Iteration != m_nLastIteration)
    {
        m_nLastItem = record->m_CurrentItem;
        m_nLastIteration = record->m_Iteration;
        m_wndProgress.SetSecondPos(record->m_Percent);
        CString item;
        if (record->m_ItemCount > 0)
        {
            CString format;
            format.LoadString(IDS_SOLVE_PROGRESS_ITEM);
            item.Format(format, record->m_CurrentItem, record->m_ItemCount);
        }
        CString iteration;
        if (record->m_Iteration > 0)
        {
            CString format;
            format.LoadString(IDS_SOLVE_PROGRESS_ITERATION);
            iteration.Format(format, record->m_Iteration);
        }
        // The line break stays even when the item text is empty, which keeps the iteration on the
        // second line.
        m_wndProgress.SetSecondText(item + "\n" + iteration);
    }
}

void CProgressWndThread::UpdateMemoryUsage()
{
    m_nWorkingSet = 0;
    MemoryInfoProc proc = MemoryInfo();
    HANDLE process = ::OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, ::GetCurrentProcessId());
    if (!process)
        return;
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    // Bytes become kilobytes: 52428800 gives 51200. If the query fails the value stays 0 and
    // leaves the peak alone.
    if (proc && proc(process, &counters, sizeof counters))
        m_nWorkingSet = static_cast<int>(counters.WorkingSetSize / 1024);
    ::CloseHandle(process);
}

BOOL CProgressWndThread::PreTranslateMessage(MSG* pMsg)
{
    if (m_wndProgress.IsCancelEnabled() && pMsg->message == WM_CHAR && pMsg->wParam == VK_ESCAPE)
        m_wndProgress.OnCancel();
    return CWinThread::PreTranslateMessage(pMsg);
}

BOOL CProgressWndThread::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

HANDLE CProgressWndThread::Start(CFEMSolverProgressData* pProgress, std::atomic<int>* pFinish)
{
    if (!pFinish)
        return nullptr;
    // Cleared before the thread exists; a 1 left from an earlier run would end Run at once.
    pFinish->store(0);
    CProgressWndThread* thread = static_cast<CProgressWndThread*>(
        AfxBeginThread(RUNTIME_CLASS(CProgressWndThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED));
    if (!thread)
        return nullptr;
    // The thread is still suspended, so these fields are in place before InitInstance and Run read
    // them.
    thread->m_pProgressData = pProgress;
    thread->m_pFinish = pFinish;
    // Each side holds its own handle to the event, so either may close first.
    HANDLE shown = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    if (shown && !::DuplicateHandle(::GetCurrentProcess(), shown, ::GetCurrentProcess(), &thread->m_hShown, 0,
                                    FALSE, DUPLICATE_SAME_ACCESS))
        thread->m_hShown = nullptr;
    // MFC closes m_hThread together with the thread object, hence a separate handle for the wait
    // in Finish.
    HANDLE kept = nullptr;
    if (!::DuplicateHandle(::GetCurrentProcess(), thread->m_hThread, ::GetCurrentProcess(), &kept, 0, FALSE,
                           DUPLICATE_SAME_ACCESS))
        kept = nullptr;
    if (!kept)
    {
        // Without a handle the end cannot be awaited: the thread never runs.
        ::TerminateThread(thread->m_hThread, 0);
        if (thread->m_hShown)
            ::CloseHandle(thread->m_hShown);
        delete thread;
        if (shown)
            ::CloseHandle(shown);
        return nullptr;
    }
    thread->ResumeThread();
    if (shown)
    {
        // The window shows before the computation starts; a thread that ends first
        // (or a window that never comes) does not hold the starter.
        HANDLE both[2] = {shown, kept};
        for (;;)
        {
            // Waking for sent messages avoids a deadlock when the new thread's window activity
            // sends to a window of this thread. The 10 seconds start afresh after each such
            // wake-up; the event, the thread's end, a timeout or a failure leaves the loop.
            const DWORD woken = ::MsgWaitForMultipleObjects(2, both, FALSE, 10000, QS_SENDMESSAGE);
            if (woken != WAIT_OBJECT_0 + 2)
                break;
            MSG msg;
            ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        ::CloseHandle(shown);
    }
    return kept;
}

void CProgressWndThread::Finish(HANDLE hThread, std::atomic<int>* pFinish)
{
    // Raised before the wait, which has no time limit and relies on Run seeing the flag.
    if (pFinish)
        pFinish->store(1);
    if (!hThread)
        return;
    for (;;)
    {
        const DWORD woken = ::MsgWaitForMultipleObjects(1, &hThread, FALSE, INFINITE, QS_SENDMESSAGE);
        if (woken != WAIT_OBJECT_0 + 1)
            break;
        // Messages sent from other threads are handled inside the peek; posted ones wait.
        MSG msg;
        ::PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    ::CloseHandle(hThread);
}
