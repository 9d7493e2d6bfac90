// Memory that runs out at any allocation of a refinement: the facade reports it and
// the problem keeps a whole mesh. The failure is injected through the program's own
// allocation functions, which natively serve every library (on Windows each DLL
// keeps the runtime's, so the test is built natively only).

#include "Soltrane.h"

#include "FEMBoundary.h"
#include "FEMMeshExportData.h"
#include "SolverTestModels.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <set>

namespace
{
// Allocations left before the failing one (-1: none fails).
std::atomic<long> g_allocationsLeft(-1);

bool FailsNow()
{
    long left = g_allocationsLeft.load();
    while (left >= 0 && !g_allocationsLeft.compare_exchange_weak(left, left - 1))
    {
    }
    return left == 0;
}

void* Allocate(std::size_t size)
{
    if (FailsNow())
        return nullptr;
    return std::malloc(size ? size : 1);
}

// Out of line: the compiler then cannot pair the free with a new expression it inlined.
[[gnu::noinline]] void Release(void* p) noexcept
{
    std::free(p);
}
} // namespace

void* operator new(std::size_t size)
{
    void* p = Allocate(size);
    if (!p)
        throw std::bad_alloc();
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Release(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Release(p); }

namespace
{
class Facade : public CSoltrane
{
public:
    using CSoltrane::GetCurFEMProblem;
};

// Nodes numbered as listed, elements on them, boundaries holding only nodes of the mesh
// that list the boundary back.
void ExpectWholeMesh(CFEMProblem* p)
{
    std::set<const CFEMNode*> nodes(p->m_Nodes.begin(), p->m_Nodes.end());
    for (size_t i = 0; i < p->m_Nodes.size(); ++i)
        ASSERT_EQ(static_cast<int>(i) + 1, p->m_Nodes[i]->Number);
    for (size_t i = 0; i < p->m_Elements.size(); ++i)
    {
        const CFEMElement* e = p->m_Elements[i];
        ASSERT_EQ(static_cast<int>(i) + 1, e->Number);
        for (const CFEMNode* n : {e->Node1, e->Node2, e->Node3})
            ASSERT_TRUE(nodes.count(n));
    }
    for (const CFEMBoundary* b : p->m_Boundaries)
        for (const CFEMNode* n : b->NodeList)
        {
            ASSERT_TRUE(nodes.count(n));
            bool listed = false;
            for (const CFEMBoundary* back : n->BoundaryList)
                listed = listed || back == b;
            ASSERT_TRUE(listed);
        }
}
} // namespace

TEST(RefineOutOfMemoryTest, EveryFailingAllocationLeavesAWholeMesh)
{
    TempFolder folder;
    std::unique_ptr<CFEMInputData> model(MakeNestedModel());
    int failures = 0;
    for (long at = 0; at < 6000; at += 53)
    {
        SCOPED_TRACE(at);
        Facade facade;
        ASSERT_EQ(1, facade.CreateNewProblem(model.get()));
        ASSERT_EQ(1, facade.AddNewTask(0));
        const size_t before = facade.GetCurFEMProblem()->m_Elements.size();
        std::vector<int> selected = {1, 2, 3, 5, 8};
        g_allocationsLeft = at;
        const int result = at % 2 ? facade.RefineMesh() : facade.RefineSelectedElements(&selected);
        const bool failed = g_allocationsLeft.load() < 0;
        g_allocationsLeft = -1;
        if (!failed)
        {
            EXPECT_EQ(1, result);
            continue;
        }
        ++failures;
        EXPECT_EQ(CFEMProblem::OutOfMemory, result);
        EXPECT_EQ(1u, facade.GetProblemState());
        ExpectWholeMesh(facade.GetCurFEMProblem());
        // Memory back: the mesh refines and takes a task again.
        EXPECT_EQ(1, facade.RefineMesh());
        EXPECT_GT(facade.GetCurFEMProblem()->m_Elements.size(), before);
        ExpectWholeMesh(facade.GetCurFEMProblem());
        EXPECT_EQ(1, facade.AddNewTask(0));
        EXPECT_EQ(3u, facade.GetProblemState());
    }
    EXPECT_GT(failures, 10);
}
