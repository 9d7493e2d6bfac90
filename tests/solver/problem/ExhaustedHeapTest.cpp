// Memory that really runs out while the facade meshes, on a thread that has thrown no
// exception before: the facade reports it and works again once memory is back. The heap
// is filled up to a small headroom (natively under an address-space limit of its own
// process; on Windows the 32-bit address space is the limit).

#include "Soltrane.h"

#include "AddressSpaceLimit.h"
#include "FEMGridSizeFunction1ord.h"
#include "SolverTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>


// The sanitizer's allocator and shadow memory do not fit a filled heap.
#if !defined(__SANITIZE_ADDRESS__)
namespace
{
// Takes every block the heap gives, largest first, then hands back a few small ones.
class HeapFill
{
public:
    HeapFill()
    {
        m_blocks.reserve(1u << 20);
        for (size_t size : {size_t(1) << 20, size_t(4096), size_t(64)})
            while (m_blocks.size() < m_blocks.capacity())
            {
                void* p = std::malloc(size);
                if (!p)
                    break;
                m_blocks.push_back(p);
            }
        for (int i = 0; i < 64 && !m_blocks.empty(); ++i)
        {
            std::free(m_blocks.back());
            m_blocks.pop_back();
        }
    }
    ~HeapFill() { Release(); }
    HeapFill(const HeapFill&) = delete;
    HeapFill& operator=(const HeapFill&) = delete;

    void Release()
    {
        for (void* p : m_blocks)
            std::free(p);
        m_blocks.clear();
    }

private:
    std::vector<void*> m_blocks;
};

// The unit square with a fine constant size: tens of thousands of elements.
CFEMInputData* MakeFineSquareModel()
{
    CFEMInputData* model = MakeSquareModel();
    model->MeshData.SetGridSizeMode(1);
    model->RegionGridSizeList.push_back(new CFEMGridSizeFunction1ord(0, 0.5, 0.5, 1.0, 0.006, 0.0));
    return model;
}

// Meshes with a full heap on a fresh thread, then again with the memory back; the
// results are 1 when they are as wanted.
int MeshWithFullHeap()
{
    std::unique_ptr<CFEMInputData> model(MakeFineSquareModel());
    CSoltrane facade;
    if (facade.CreateNewProblem(model.get()) != 1)
        return 0;
    int starved = 0, fed = 0;
    std::thread worker([&] {
        HeapFill fill;
        starved = facade.CreateMesh(0);
        fill.Release();
        fed = facade.CreateMesh(0);
    });
    worker.join();
    std::printf("full heap %d, then %d\n", starved, fed);
    return starved == CFEMProblem::OutOfMemory && (fed == 1 || fed == -1) ? 1 : 0;
}
}  // namespace

class ExhaustedHeapTest : public ::testing::Test
{
protected:
    TempFolder folder;
};

#if defined(_WIN32)
TEST_F(ExhaustedHeapTest, MeshingReportsOutOfMemoryAndWorksAgainAfterwards)
{
    EXPECT_EQ(1, MeshWithFullHeap());
}
#else
TEST_F(ExhaustedHeapTest, MeshingReportsOutOfMemoryAndWorksAgainAfterwards)
{
    EXPECT_EXIT(
        {
            if (!LimitAddressSpace(256ul << 20))
                std::exit(2);
            std::exit(MeshWithFullHeap() == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
#endif
#endif
