/*
 * Allocate stores the requested size in a header in front of each block and Release reads it back,
 * so both counters move by requested bytes, without the header or malloc's own overhead. All forms
 * of new and delete below go through this pair, because Release steps back by kHeader on whatever
 * non-null pointer it gets. To measure a step, a program stores g_current into g_peak before it
 * and reads g_peak after it.
 */
#pragma once

// Heap accounting for the bench programs: current and peak bytes held through operator new.
// Replaces the global allocation functions, so a program includes this from one file only.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace
{
std::atomic<long long> g_current{0};
std::atomic<long long> g_peak{0};
// Larger than the size_t it holds, so that the returned pointer keeps a 16-byte alignment wherever
// malloc gives one.
const size_t kHeader = 16;

void* Allocate(size_t size)
{
    void* p = std::malloc(size + kHeader);
    if (!p)
        throw std::bad_alloc();
    *static_cast<size_t*>(p) = size;
    const long long now = g_current += static_cast<long long>(size);
    long long peak = g_peak.load();
    // A failed exchange reloads peak, so the loop ends once another thread has recorded a value at
    // least as high.
    while (now > peak && !g_peak.compare_exchange_weak(peak, now))
    {
    }
    return static_cast<char*>(p) + kHeader;
}

void Release(void* p)
{
    if (!p)
        return;
    char* base = static_cast<char*>(p) - kHeader;
    g_current -= static_cast<long long>(*reinterpret_cast<size_t*>(base));
    std::free(base);
}
}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept
{
    try { return Allocate(size); } catch (...) { return nullptr; }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept
{
    try { return Allocate(size); } catch (...) { return nullptr; }
}
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }
