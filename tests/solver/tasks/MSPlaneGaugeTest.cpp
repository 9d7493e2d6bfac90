/*
 * Checks how the level of A is fixed when no condition prescribes a value: one boundary node, the
 * leftmost and then the lowest, is pinned to zero. The first tests stop after MakeGlobalS and find
 * the pin by looking for identity rows in the assembled matrix. The last one solves a problem with
 * zero net current and compares A and B with a closed form under several ways of fixing the level.
 * A may shift by a constant between them, but B must not.
 */
#include "MSPlaneTestMesh.h"

#include "FEMBoundCondition1ord.h"
#include "FEMBoundCondition2ord.h"
#include "FEMBoundCondition3ord.h"
#include "FEMBoundConditionEquipotential.h"
#include "FEMPCGSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// Whether unknown u's equation was made A_u = 0 (identity row, nothing else in
// its column, zero right side).
bool IsZeroRow(const CFEMTaskMSPlane& task, int u)
{
    // The matrix and the right side are dereferenced directly, so MakeGlobalS must have run
    // before.
    const Eigen::SparseMatrix<double>& A = *task.m_Matrix;
    // Walks the stored entries of column u, since Eigen's sparse matrices are column-major by
    // default. Explicitly stored zeros are accepted, so an assembly that clears entries without
    // removing them still counts.
    for (Eigen::SparseMatrix<double>::InnerIterator it(A, u); it; ++it)
        if (it.row() == u ? it.value() != 1.0 : it.value() != 0.0)
            return false;
    // An identity row with a nonzero right side belongs to a prescribed value, not to a pin or a
    // merged node.
    return (*task.m_RightSide)[u] == 0.0;
}

std::vector<int> ZeroRows(const CFEMTaskMSPlane& task)
{
    std::vector<int> rows;
    for (int u = 0; u < task.m_UnknownCount; ++u)
        if (IsZeroRow(task, u))
            rows.push_back(u);
    return rows;
}

// Gives the nodes the reverse numbering (the list stays sorted by number).
void ReverseNodeNumbers(MSMesh& mesh)
{
    // Reversing the list and then numbering it from one keeps list order and numbers in step. The
    // node objects themselves stay in place, so pointers to them remain valid.
    std::reverse(mesh.nodes.begin(), mesh.nodes.end());
    for (size_t k = 0; k < mesh.nodes.size(); ++k)
        mesh.nodes[k]->Number = static_cast<int>(k) + 1;
}

enum Kind
{
    Flux,
    ThirdKind,
    FluxAndValueOnTop,
    EquipotentialOnTop
};

// side is the position in the order bottom, right, top, left, so 2 is the top. A null result means
// a natural boundary.
CFEMBoundCondition* MakeCondition(Kind kind, int side, int number)
{
    switch (kind)
    {
    case Flux: return new CFEMBoundCondition2ord(number, 0.0);
    case ThirdKind: return new CFEMBoundCondition3ord(number, 0.0, 1.0, 2.0);
    case FluxAndValueOnTop:
        return side == 2 ? static_cast<CFEMBoundCondition*>(new CFEMBoundCondition1ord(number, 3.0))
                         : new CFEMBoundCondition2ord(number, 0.0);
    case EquipotentialOnTop:
        return side == 2 ? static_cast<CFEMBoundCondition*>(new CFEMBoundConditionEquipotential(number))
                         : nullptr;
    }
    return nullptr;
}

struct PinCase
{
    const char* name;
    Kind kind;
    double skew;      // x is shifted by skew * |y - 0.5|
    bool pinned;      // whether the gauge applies
    // Position of the expected pin after the skew. When pinned is false, it is the node that would
    // have been chosen and must stay free.
    double pinX, pinY;
};

class MSPlaneGaugePin : public ::testing::TestWithParam<PinCase>
{
};
} // namespace

TEST_P(MSPlaneGaugePin, LandsOnLeftmostThenLowestBoundaryNode)
{
    const PinCase c = GetParam();
    MSMesh mesh;
    CFEMRegion* region = mesh.AddRegion(1.0, 0.0);
    MSGrid g = BuildGrid(mesh, 0, 0, 1, 1, 4, 4, [&](double, double) { return region; });
    // With skew 0.6 the corners at y = 0 and y = 1 move right by 0.3 while y = 0.5 stays, so the
    // node at (0, 0.5) becomes the single leftmost one.
    for (CFEMNode* n : mesh.nodes)
        n->X += c.skew * std::fabs(n->Y - 0.5);
    // Sides listed bottom, right, top, left (the left one from the top down).
    const std::vector<CFEMNode*> sides[4] = {g.Bottom(), g.Right(), g.Top(), g.Left()};
    for (int s = 0; s < 4; ++s)
        mesh.AddBoundary(sides[s], MakeCondition(c.kind, s, s + 1));
    auto task = mesh.MakeTask();
    task->MakeGlobalS();
    ASSERT_NE(task->m_Matrix, nullptr);

    CFEMNode* expected = nullptr;
    for (CFEMNode* n : mesh.nodes)
        if (std::fabs(n->X - c.pinX) < 1e-12 && std::fabs(n->Y - c.pinY) < 1e-12)
            expected = n;
    ASSERT_NE(expected, nullptr);
    std::vector<int> rows = ZeroRows(*task);
    if (c.pinned)
    {
        // The top side of 4 cells carries 5 vertices and 4 midpoints. Tying these 9 unknowns to
        // one leaves 8 zero rows, and the pin at the lower left corner, which is not on the top,
        // adds the ninth.
        ASSERT_EQ(rows.size(), c.kind == EquipotentialOnTop ? 9u : 1u) << c.name;
        EXPECT_NE(std::find(rows.begin(), rows.end(), expected->Number - 1), rows.end()) << c.name;
        if (c.kind == Flux || c.kind == ThirdKind)
        {
            EXPECT_EQ(rows[0], expected->Number - 1);
        }
    }
    else
    {
        // The value prescribed on the top already fixes the level of A, so the corner must keep
        // its ordinary equation.
        EXPECT_FALSE(IsZeroRow(*task, expected->Number - 1)) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MSPlaneGaugePin,
    ::testing::Values(PinCase{"flux: lower of two leftmost", Flux, 0.0, true, 0.0, 0.0},
                      PinCase{"third kind", ThirdKind, 0.0, true, 0.0, 0.0},
                      PinCase{"leftmost in the middle of a side", Flux, 0.6, true, 0.0, 0.5},
                      PinCase{"a value anywhere removes the pin", FluxAndValueOnTop, 0.0, false, 0.0, 0.0},
                      PinCase{"equipotential only", EquipotentialOnTop, 0.0, true, 0.0, 0.0}));

TEST(MSPlaneGauge, EqualPositionsTakeTheFirstNodeMet)
{
    // Two separate grids whose lower left corners coincide; the second grid's
    // boundaries come first in the list.
    MSMesh mesh;
    CFEMRegion* region = mesh.AddRegion(1.0, 0.0);
    MSGrid first = BuildGrid(mesh, 0, 0, 1, 1, 2, 2, [&](double, double) { return region; });
    MSGrid second = BuildGrid(mesh, 0, 0, 1, 1, 2, 2, [&](double, double) { return region; });
    mesh.AddBoundary(second.Top(), nullptr);
    mesh.AddBoundary(second.Left(), nullptr);
    mesh.AddBoundary(first.Left(), nullptr);
    mesh.AddBoundary(first.Bottom(), nullptr);
    auto task = mesh.MakeTask();
    // Both grids have a node at (0, 0), so position cannot decide. The second grid's node is met
    // first because its sides were added first, although its nodes were created later.
    EXPECT_EQ(task->FindGaugeNode(), second.node(0, 0));
    task->MakeGlobalS();
    EXPECT_TRUE(IsZeroRow(*task, second.node(0, 0)->Number - 1));
    EXPECT_FALSE(IsZeroRow(*task, first.node(0, 0)->Number - 1));
}

TEST(MSPlaneGauge, NoBoundaryNodesNoPin)
{
    MSMesh mesh;
    CFEMRegion* region = mesh.AddRegion(1.0, 0.0);
    BuildGrid(mesh, 0, 0, 1, 1, 1, 1, [&](double, double) { return region; });
    auto task = mesh.MakeTask();
    // Candidates come from the boundary list, not from the geometry: the square has an outline,
    // but no side of it was added.
    EXPECT_EQ(task->FindGaugeNode(), nullptr);
    task->MakeGlobalS();
    EXPECT_TRUE(ZeroRows(*task).empty());
}

// Only natural or equipotential boundaries and zero net current: J in the left
// half of the unit square, -J in the right half. B = (0, mu0 J x) for x < 1/2
// and (0, mu0 J (1 - x)) beyond, whatever fixes the level of A.
namespace
{
const double kJ = 1e6;

// The branches meet at x = 0.5 with the value -MU0 kJ / 8, and their slopes agree there too. The
// level is chosen so that A = 0 at x = 0, where the pin lands; at x = 1 it gives -MU0 kJ / 4.
double HalfAndHalfPotential(double x)
{
    return x <= 0.5 ? -MU0 * kJ * x * x / 2 : MU0 * kJ * ((x - 1) * (x - 1) / 2 - 0.25);
}

double HalfAndHalfBy(double x)
{
    return x <= 0.5 ? MU0 * kJ * x : MU0 * kJ * (1 - x);
}

enum Fix
{
    PinOnly,            // no conditions at all
    ValueAtOneNode,     // a one-node boundary with A = 7 at (1, 0.5)
    LeftEquipotential,  // the pin lands on the group's carrier
    LeftEquipotentialReversed,  // ... on one of its merged nodes
    RightEquipotential
};

struct NeumannCase
{
    const char* name;
    Fix fix;
    // With the pin at x = 0 the offset is zero. For the value 7 at x = 1, where the formula gives
    // -0.25 MU0 kJ, it is 7 + 0.25 MU0 kJ.
    double offset;  // A - HalfAndHalfPotential
};

class MSPlaneNeumann : public ::testing::TestWithParam<NeumannCase>
{
};
} // namespace

TEST_P(MSPlaneNeumann, FluxDensityDoesNotDependOnTheGauge)
{
    const NeumannCase c = GetParam();
    MSMesh mesh;
    CFEMRegion* left = mesh.AddRegion(1.0, kJ);
    CFEMRegion* right = mesh.AddRegion(1.0, -kJ);
    // Four columns put a grid line at x = 0.5, so no element straddles the two currents. The
    // halves are equal in area, which makes the net current zero, as a problem with purely natural
    // sides requires.
    MSGrid g = BuildGrid(mesh, 0, 0, 1, 1, 4, 2, [&](double x, double) { return x < 0.5 ? left : right; });
    if (c.fix == LeftEquipotentialReversed)
        ReverseNodeNumbers(mesh);
    mesh.AddBoundary(g.Bottom(), nullptr);
    // An equipotential side ties its nodes together without giving them a value, so the pin is
    // still needed. The exact A depends on x alone and is constant along this side, so the tie
    // does not disturb the solution.
    mesh.AddBoundary(g.Right(), c.fix == RightEquipotential ? new CFEMBoundConditionEquipotential(1) : nullptr);
    mesh.AddBoundary(g.Top(), nullptr);
    mesh.AddBoundary(g.Left(), c.fix == LeftEquipotential || c.fix == LeftEquipotentialReversed
                                   ? new CFEMBoundConditionEquipotential(1)
                                   : nullptr);
    if (c.fix == ValueAtOneNode)
        mesh.AddBoundary({g.node(4, 1)}, new CFEMBoundCondition1ord(2, 7.0));
    auto task = mesh.MakeTask();
    SolveTask(*task);
    ASSERT_EQ(task->m_SolverStatus, CFEMPCGSolver::StatusConverged) << c.name;
    ASSERT_NE(task->m_Solution, nullptr);

    const double scale = MU0 * kJ;
    for (CFEMElement* e : mesh.elements)
        for (int k = 0; k < 6; ++k)
        {
            double x = 0, y = 0;
            task->GetLatticeNodeXY(e, k, x, y);
            int u = task->m_ElementUnknowns[e->Number - 1][k] - 1;
            EXPECT_NEAR(task->m_Solution[u], HalfAndHalfPotential(x) + c.offset, 1e-9 * scale) << c.name;
            // bx starts at 1 because its expected value is 0; a result left unwritten would
            // otherwise pass.
            double bx = 1.0, by = 0.0;
            ASSERT_EQ(task->GetValue(1, x, y, bx), 1);
            ASSERT_EQ(task->GetValue(2, x, y, by), 1);
            EXPECT_NEAR(bx, 0.0, 1e-8 * scale) << c.name;
            EXPECT_NEAR(by, HalfAndHalfBy(x), 1e-8 * scale) << c.name;
        }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MSPlaneNeumann,
    ::testing::Values(NeumannCase{"pin only", PinOnly, 0.0},
                      NeumannCase{"value at one node", ValueAtOneNode, 7.0 + MU0 * kJ * 0.25},
                      NeumannCase{"pin on the group's carrier", LeftEquipotential, 0.0},
                      NeumannCase{"pin on a merged node", LeftEquipotentialReversed, 0.0},
                      NeumannCase{"group elsewhere", RightEquipotential, 0.0}));
