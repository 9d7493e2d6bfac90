#pragma once

#include "OrvWinDlg.h"
#include "ProgressWnd.h"

#include <atomic>

class CFEMSolverProgressData;

// The second user-interface thread: it owns the progress window, polls the
// solver's progress record every 10 ms, turns Cancel or Esc into the record's
// cancel flag and keeps the record's peak working set. It deletes itself when
// it ends; it never sends to windows of other threads.
class CProgressWndThread : public CWinThread
{
    DECLARE_DYNCREATE(CProgressWndThread)

public:
    CProgressWndThread();
    ~CProgressWndThread() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    int Run() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnIdle(LONG lCount) override;

    // Called under the record's lock.
    void UpdateProgress();
    void UpdateMemoryUsage();

    // The starter's side: a suspended thread gets the record and the finish
    // flag, which the starter owns, then runs; the starter goes on once the window
    // shows. The handle stays valid after the thread object has gone; nullptr when
    // the thread could not be started.
    static HANDLE Start(CFEMSolverProgressData* pProgress, std::atomic<int>* pFinish);
    // Sets the finish flag and waits until the thread has ended, still taking
    // messages sent to this thread meanwhile; closes the handle.
    static void Finish(HANDLE hThread, std::atomic<int>* pFinish);

    CProgressWnd m_wndProgress;
    CFEMSolverProgressData* m_pProgressData;
    std::atomic<int>* m_pFinish;
    CString m_strStages[8];
    int m_nLastStage;
    int m_nLastItem;
    int m_nLastIteration;
    int m_nWorkingSet;
    bool m_bEscapeDown;
    // Set once the window shows (the starter waits for it); the thread's own copy.
    HANDLE m_hShown;

protected:
    BOOL IsFinished() const;
    void CheckEscape();
    void Finish();
};
