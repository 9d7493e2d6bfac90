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
    delete m_pmapHWND;
    delete m_pmapHDC;
    delete m_pmapHGDIOBJ;
    delete m_pmapHMENU;
    delete m_pmapHIMAGELIST;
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
        TlsSetValue(slot, nullptr);
        delete state;
    }
}
