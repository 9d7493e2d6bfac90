/*
 * Implements one recursive lock on two platforms, with the native object owned through the untyped
 * m_impl so that the header needs no system include. A thread may lock again while it holds the
 * lock, and must unlock as many times.
 */
#include "CriticalSection.h"

#if defined(_WIN32)
#include <windows.h>

CCriticalSection::CCriticalSection() : m_impl(new CRITICAL_SECTION)
{
    InitializeCriticalSection(static_cast<CRITICAL_SECTION*>(m_impl));
}

CCriticalSection::~CCriticalSection()
{
    // Must come before the memory is freed, and no thread may still hold the lock.
    DeleteCriticalSection(static_cast<CRITICAL_SECTION*>(m_impl));
    delete static_cast<CRITICAL_SECTION*>(m_impl);
}

bool CCriticalSection::Lock()
{
    EnterCriticalSection(static_cast<CRITICAL_SECTION*>(m_impl));
    return true;
}

bool CCriticalSection::Unlock()
{
    LeaveCriticalSection(static_cast<CRITICAL_SECTION*>(m_impl));
    return true;
}

#else
#include <mutex>

CCriticalSection::CCriticalSection() : m_impl(new std::recursive_mutex) {}

CCriticalSection::~CCriticalSection() { delete static_cast<std::recursive_mutex*>(m_impl); }

bool CCriticalSection::Lock()
{
    static_cast<std::recursive_mutex*>(m_impl)->lock();
    return true;
}

bool CCriticalSection::Unlock()
{
    static_cast<std::recursive_mutex*>(m_impl)->unlock();
    return true;
}
#endif
