// The lock on a Win32 critical section.
#include "CriticalSection.h"

#include <windows.h>

// The system needs the section initialised before its first use and kept at one address, which the
// heap object provides.
CCriticalSection::CCriticalSection() : m_impl(new CRITICAL_SECTION)
{
    InitializeCriticalSection(static_cast<CRITICAL_SECTION*>(m_impl));
}

CCriticalSection::~CCriticalSection()
{
    DeleteCriticalSection(static_cast<CRITICAL_SECTION*>(m_impl));
    delete static_cast<CRITICAL_SECTION*>(m_impl);
}

bool CCriticalSection::Lock()
{
    // The owning thread may enter again; each entry needs its own leave.
    EnterCriticalSection(static_cast<CRITICAL_SECTION*>(m_impl));
    return true;
}

bool CCriticalSection::Unlock()
{
    LeaveCriticalSection(static_cast<CRITICAL_SECTION*>(m_impl));
    return true;
}
