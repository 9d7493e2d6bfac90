#pragma once
#include "app/AfxCore.h"
#include "app/AfxDefs.h"

class CWinThread;
class CWnd;
class CHandleMap;
class CToolTipCtrl;

// A message being dispatched to a window object; the object's destructor marks
// the frames that refer to it, so the dispatch never touches a deleted object.
struct AFX_DISPATCH_FRAME
{
    CWnd* pWnd;
    BOOL bDeleted;
    AFX_DISPATCH_FRAME* pPrev;
};

// Per-thread state of the framework: the thread object, handle maps, the
// window-creation hook and the message being processed.
struct ORVFRAME_API AFX_THREAD_STATE
{
    AFX_THREAD_STATE();
    ~AFX_THREAD_STATE();
    // Frees the handle maps with their temporary wrappers.
    void DeleteMaps();

    CWinThread* m_pCurrentWinThread = nullptr;
    CHandleMap* m_pmapHWND = nullptr;
    CHandleMap* m_pmapHDC = nullptr;
    CHandleMap* m_pmapHGDIOBJ = nullptr;
    CHandleMap* m_pmapHMENU = nullptr;
    CHandleMap* m_pmapHIMAGELIST = nullptr;

    CWnd* m_pWndInit = nullptr;
    HHOOK m_hHookOldCbtFilter = nullptr;

    MSG m_msgCur = {};
    MSG m_lastSentMsg = {};
    POINT m_ptCursorLast = {-1, -1};
    UINT m_nMsgLast = 0;
    AFX_DISPATCH_FRAME* m_pDispatchFrame = nullptr;

    CToolTipCtrl* m_pToolTip = nullptr;
    CWnd* m_pLastHit = nullptr;
    INT_PTR m_nLastHit = -1;
    HWND m_hWndLastTip = nullptr;
};

ORVFRAME_API AFX_THREAD_STATE* AfxGetThreadState();
// Frees the calling thread's state (thread end).
void AfxTermThreadState();
