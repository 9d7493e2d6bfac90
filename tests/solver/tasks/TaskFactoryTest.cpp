/*
 * Checks which task the factory makes for a kind and element order, and that the result works
 * through the CFEMTask base. Tasks are built on a one-cell mesh and held in unique_ptr, since the
 * caller owns what CreateTask returns. None of them is solved here.
 */
#include "FEMTask.h"
#include "FEMTaskFactory.h"

#include "TaskTestMesh.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

TEST(TaskFactory, EveryKindAndOrderGetsItsTaskClass)
{
    TaskTestMesh mesh(1, 1, 0, 0, 1, 1);
    struct Case
    {
        int kind, order, madeKind, madeOrder, nodes;
    };
    // Kind 1 stops at order 3 and kind 2 stays at order 2, so a higher request is lowered rather
    // than refused. A triangle of order n has (n + 1)(n + 2) / 2 nodes: 6, 10 and 15.
    const Case cases[] = {
        {0, 2, 0, 2, 6},  {0, 3, 0, 3, 10}, {0, 4, 0, 4, 15}, {1, 2, 1, 2, 6},  {1, 3, 1, 3, 10},
        {1, 4, 1, 3, 10}, {2, 2, 2, 2, 6},  {2, 3, 2, 2, 6},  {2, 4, 2, 2, 6},  {4, 2, 4, 2, 6},
        {4, 3, 4, 3, 10}, {4, 4, 4, 4, 15},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<CFEMTask> task(CFEMTaskFactory::CreateTask(
            c.kind, c.order, &mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions,
            &mesh.boundaries, &mesh.units));
        ASSERT_NE(task, nullptr) << c.kind << "/" << c.order;
        EXPECT_EQ(task->m_TaskKind, c.madeKind) << c.kind << "/" << c.order;
        EXPECT_EQ(task->m_Order, c.madeOrder) << c.kind << "/" << c.order;
        EXPECT_EQ(task->m_NodesPerElement, c.nodes) << c.kind << "/" << c.order;
        EXPECT_EQ(task->m_RegionCount, 1);
    }
    // Unknown kinds, and below orders outside 2 to 4, give a null pointer instead of a fallback
    // task.
    for (int kind : {3, 5, -1})
        EXPECT_EQ(CFEMTaskFactory::CreateTask(kind, 2, &mesh.nodes, &mesh.elements, &mesh.curves,
                                              &mesh.regions, &mesh.boundaries, &mesh.units),
                  nullptr);
    for (int order : {0, 1, 5})
        EXPECT_EQ(CFEMTaskFactory::CreateTask(0, order, &mesh.nodes, &mesh.elements, &mesh.curves,
                                              &mesh.regions, &mesh.boundaries, &mesh.units),
                  nullptr);
}

TEST(TaskFactory, RootOperationsReachEveryTask)
{
    TaskTestMesh mesh(1, 1, 0, 0, 2, 2);
    for (int kind : {0, 1, 2, 4})
    {
        std::unique_ptr<CFEMTask> task(CFEMTaskFactory::CreateTask(
            kind, 2, &mesh.nodes, &mesh.elements, &mesh.curves, &mesh.regions, &mesh.boundaries,
            &mesh.units));
        ASSERT_NE(task, nullptr);
        // Quadratic numerics through the root: the middle of edge 1-3 of element 1.
        double x = -1, y = -1;
        // x and y start at -1, so outputs left unwritten would fail the checks. The diagonal of
        // the 2 x 2 square has its middle at (1, 1).
        task->GetLatticeNodeXY(mesh.elements[0], 2, x, y);
        EXPECT_DOUBLE_EQ(x, 1.0) << kind;
        EXPECT_DOUBLE_EQ(y, 1.0) << kind;
        // A shape function is 1 at its own node: here a mid-edge one, 4 * 0.5 * 0.5 = 1, and next
        // a corner one at the origin.
        EXPECT_DOUBLE_EQ(task->GetShapeValue(1, 0.5, 0.5, 0.0), 1.0) << kind;
        EXPECT_DOUBLE_EQ(task->GetShapeValueXY(mesh.elements[0], 0, 0.0, 0.0), 1.0) << kind;
        std::ostringstream out;
        // Returning 0 means success even for kind 4, whose output stays empty.
        EXPECT_EQ(task->SaveResults(out), 0) << kind;
        // Kinds 0 to 2 write their counts and flags; the complex task writes nothing.
        EXPECT_EQ(out.str().empty(), kind == 4) << kind;
    }
}
