// Geometry analysis of generated drawings of about 1,000, 10,000 and 100,000 segments: time,
// peak memory and the time per n log n.
//
// The drawing is an m x m grid of unit cells, every cell side and both diagonals of every cell
// drawn as separate segments on nodes of their own (as a drawing conversion delivers them), the
// nodes shaken by up to 1e-7: the analysis merges the nodes, splits every diagonal pair at its
// crossing, and finds 4 m^2 triangular faces.

#include "FEMCurve.h"
#include "FEMGeometryAnalyser.h"
#include "FEMGeometryAnalyserData.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"
#include "FEMSegment.h"
#include "FEMSegmentLine.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/resource.h>
#endif

// Heap bytes in use and their peak, counted by the program's own operator new. Natively every
// library's allocations pass through it. On Windows each DLL keeps the runtime's operator new, and
// objects made here are deleted in the library, so the count stays off there and only the
// process's peak working set is reported.
namespace
{
std::atomic<long long> g_heapInUse(0);
std::atomic<long long> g_heapPeak(0);

#if !defined(_WIN32)
void* CountedAllocate(std::size_t size)
{
    void* block = std::malloc(size + 16);
    if (block == nullptr)
        throw std::bad_alloc();
    *static_cast<std::size_t*>(block) = size;
    const long long now = g_heapInUse += static_cast<long long>(size);
    long long peak = g_heapPeak.load();
    while (now > peak && !g_heapPeak.compare_exchange_weak(peak, now))
    {
    }
    return static_cast<char*>(block) + 16;
}

void CountedRelease(void* pointer)
{
    if (pointer == nullptr)
        return;
    void* block = static_cast<char*>(pointer) - 16;
    g_heapInUse -= static_cast<long long>(*static_cast<std::size_t*>(block));
    std::free(block);
}
#endif
}  // namespace

#if !defined(_WIN32)
void* operator new(std::size_t size) { return CountedAllocate(size); }
void* operator new[](std::size_t size) { return CountedAllocate(size); }
void operator delete(void* pointer) noexcept { CountedRelease(pointer); }
void operator delete[](void* pointer) noexcept { CountedRelease(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { CountedRelease(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { CountedRelease(pointer); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return CountedAllocate(size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { CountedRelease(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { CountedRelease(pointer); }
#endif

namespace
{

// Peak memory of the whole process in MB (the largest run so far, as runs go up in size).
double ProcessPeakMB()
{
#if defined(_WIN32)
    struct Counters
    {
        DWORD cb;
        DWORD PageFaultCount;
        SIZE_T PeakWorkingSetSize;
        SIZE_T WorkingSetSize;
        SIZE_T QuotaPeakPagedPoolUsage;
        SIZE_T QuotaPagedPoolUsage;
        SIZE_T QuotaPeakNonPagedPoolUsage;
        SIZE_T QuotaNonPagedPoolUsage;
        SIZE_T PagefileUsage;
        SIZE_T PeakPagefileUsage;
    } counters = {};
    counters.cb = sizeof(counters);
    typedef BOOL(WINAPI * Query)(HANDLE, Counters*, DWORD);
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    FARPROC proc = kernel ? GetProcAddress(kernel, "K32GetProcessMemoryInfo") : nullptr;
    Query query = proc ? reinterpret_cast<Query>(reinterpret_cast<void (*)()>(proc)) : nullptr;
    if (query != nullptr && query(GetCurrentProcess(), &counters, sizeof(counters)))
        return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
    return -1.0;
#else
    struct rusage usage;
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
#endif
}

int AddNode(CFEMInputData& model, double x, double y, std::mt19937& random)
{
    std::uniform_real_distribution<double> shake(-1e-7, 1e-7);
    const int number = static_cast<int>(model.NodeList.size()) + 1;
    model.NodeList.push_back(new CFEMNodeHelper(number, x + shake(random), y + shake(random)));
    return number;
}

void AddLine(CFEMInputData& model, double x1, double y1, double x2, double y2, std::mt19937& random)
{
    const int a = AddNode(model, x1, y1, random);
    const int b = AddNode(model, x2, y2, random);
    const int number = static_cast<int>(model.SegmentList.size()) + 1;
    model.SegmentList.push_back(new CFEMSegmentLine(number, model.NodeList[a - 1], model.NodeList[b - 1]));
}

void Generate(CFEMInputData& model, int m)
{
    std::mt19937 random(12345);
    for (int j = 0; j <= m; ++j)
        for (int i = 0; i < m; ++i)
        {
            AddLine(model, i, j, i + 1, j, random);  // horizontal side
            AddLine(model, j, i, j, i + 1, random);  // vertical side
        }
    for (int j = 0; j < m; ++j)
        for (int i = 0; i < m; ++i)
        {
            AddLine(model, i, j, i + 1, j + 1, random);
            AddLine(model, i + 1, j, i, j + 1, random);
        }
}

}  // namespace

int main()
{
    const int targets[] = {1000, 10000, 100000};
    std::printf("%10s %8s %10s %10s %8s %10s %12s %12s %14s\n", "segments", "grid", "nodes", "pieces", "curves",
                "time s", "heap peak MB", "proc peak MB", "us/(n log2 n)");
    for (int target : targets)
    {
        // 2 m (m + 1) sides and 2 m^2 diagonals: about 4 m^2 segments.
        int m = 1;
        while (2 * (m + 1) * (m + 2) + 2 * (m + 1) * (m + 1) <= target)
            ++m;
        CFEMInputData* model = new CFEMInputData();
        Generate(*model, m);
        const size_t segments = model->SegmentList.size();

        CFEMGeometryAnalyserData settings;
        settings.Tolerance = 1e-6;
        settings.RemoveOpenSegments = true;
        std::vector<int> marked, origin;
        CFEMGeometryAnalyser analyser(&settings, &marked, &origin);

        const long long heapBefore = g_heapInUse.load();
        g_heapPeak.store(heapBefore);
        const auto start = std::chrono::steady_clock::now();
        const int result = analyser.AnalyseGeometry(model);
        const auto stop = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(stop - start).count();
#if defined(_WIN32)
        const double heapPeakMB = -1.0;  // not counted there
#else
        const double heapPeakMB = static_cast<double>(g_heapPeak.load() - heapBefore) / (1024.0 * 1024.0);
#endif

        const double n = static_cast<double>(segments);
        const double perNLogN = seconds * 1e6 / (n * std::log2(n));
        std::printf("%10zu %5dx%-3d %10zu %10zu %8zu %10.3f %12.1f %12.1f %14.4f\n", segments, m, m,
                    model->NodeList.size(), model->SegmentList.size(), model->CurveList.size(), seconds, heapPeakMB,
                    ProcessPeakMB(), perNLogN);
        if (result != 0 || model->CurveList.size() != static_cast<size_t>(4 * m * m))
            std::printf("  unexpected: result %d, %zu curves instead of %d\n", result, model->CurveList.size(),
                        4 * m * m);
        delete model;
    }
    return 0;
}
