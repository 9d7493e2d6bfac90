/*
 * Outside Windows, replaces the global operator new and delete so that, while a probe is alive,
 * the largest requested size is kept in one shared maximum. Constructing a probe resets that
 * maximum, so a nested probe also clears what the outer one had seen.
 */
#include "AllocationProbe.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int> g_active{0};
std::atomic<std::size_t> g_largest{0};

#if !defined(_WIN32)
void Note(std::size_t size)
{
    if (g_active.load(std::memory_order_relaxed) == 0)
        return;
    std::size_t seen = g_largest.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once this size is stored or another thread
    // has recorded one at least as large.
    while (size > seen && !g_largest.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}

void* Allocate(std::size_t size)
{
    Note(size);
    // malloc(0) may return null, which would be taken for a failure here.
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}
#endif

} // namespace

#if !defined(_WIN32)
void* operator new(std::size_t size)
{
    return Allocate(size);
}

void* operator new[](std::size_t size)
{
    return Allocate(size);
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete[](void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
#endif

AllocationProbe::AllocationProbe()
{
    g_largest = 0;
    ++g_active;
}

AllocationProbe::~AllocationProbe()
{
    --g_active;
}

std::size_t AllocationProbe::Largest() const
{
    return g_largest.load();
}
