/*
 * Gives each thread its own framework state through one TLS slot shared by the process, created at
 * the thread's first request and freed by AfxTermThreadState.
 */
#include "app/ThreadState.h"

#include "wnd/HandleMap.h"

namespace {

DWORD& StateSlot()
{
    static DWORD slot = TlsAlloc();
    return slot;
}

} // namespace

AFX_THREAD_STATE::AFX_THREAD_STATE() = default;

AFX_THREAD_STATE::~AFX_THREAD_STATE()
{
    DeleteMaps();
}

void AFX_THREAD_STATE::DeleteMaps()
{
    CHandleMap** maps[] = {&m_pmapHWND, &m_pmapHDC, &m_pmapHGDIOBJ, &m_pmapHMENU, &m_pmapHIMAGELIST};
    for (CHandleMap** map : maps)
    {
        // A wrapper's destructor may look into its map: the map stays until it is empty.
        if (*map)
            (*map)->DeleteTemp();
    }
    for (CHandleMap** map : maps)
    {
        // The pointers are cleared as well, so the destructor's later call finds nothing left to
        // free.
        delete *map;
        *map = nullptr;
    }
}

AFX_THREAD_STATE* AfxGetThreadState()
{
    const DWORD slot = StateSlot();
    AFX_THREAD_STATE* state = static_cast<AFX_THREAD_STATE*>(TlsGetValue(slot));
    if (!state)
    {
        state = new AFX_THREAD_STATE;
        TlsSetValue(slot, state);
    }
    return state;
}

void AfxTermThreadState()
{
    const DWORD slot = StateSlot();
    AFX_THREAD_STATE* state = static_cast<AFX_THREAD_STATE*>(TlsGetValue(slot));
    if (state)
    {
        // The maps go while the slot still points to this state; a wrapper's destructor asking for
        // the thread state would otherwise be given a newly made one.
        state->DeleteMaps();
        TlsSetValue(slot, nullptr);
        delete state;
    }
}
