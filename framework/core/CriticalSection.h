#pragma once

#include "OrvFrameExport.h"

// A recursive lock: a Windows critical section, a recursive mutex elsewhere.
class ORVFRAME_API CCriticalSection
{
public:
    CCriticalSection();
    ~CCriticalSection();
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

    bool Lock();
    bool Unlock();

    // Standard-library lockable names, so std::lock_guard works too.
    void lock() { Lock(); }
    void unlock() { Unlock(); }

private:
    void* m_impl;
};
