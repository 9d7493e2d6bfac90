// The lock on a recursive mutex.
#include "CriticalSection.h"

#include <mutex>

// Recursive, so the owning thread may lock again without blocking itself; each Lock needs its own
// Unlock before another thread can enter.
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
