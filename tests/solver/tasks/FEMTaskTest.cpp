/*
 * Exercises the helpers a task inherits from its root class and the factory that picks a task for
 * a kind and an order. A subclass with stub overrides makes the root instantiable, and empty model
 * lists satisfy its constructor. The lattice tests pass an array of row pointers to the helpers
 * and then inspect the rows, whose initial value reveals what was not written. The factory tests
 * first check the table of served orders and then that creation yields null where the table has no
 * entry or a list is missing.
 */
#include "FEMTask.h"
#include "FEMTaskFactory.h"

#include "FEMElement.h"
#include "FEMGlobalUnitsData.h"
#include "FEMNode.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// The smallest task: only the non-virtual helpers of the root are used.
class BareTask : public CFEMTask
{
public:
    // Forwards the six pointers unchanged. The tests pass addresses of members of a local Lists,
    // which is therefore declared before the task and destroyed after it.
    BareTask(std::vector<CFEMNode*>* n, std::vector<CFEMElement*>* e, std::vector<CFEMCurve*>* c,
             std::vector<CFEMRegion*>* r, std::vector<CFEMBoundary*>* b, CFEMGlobalUnitsData* u)
        : CFEMTask(n, e, c, r, b, u)
    {
    }
    int GetResultsSize() override { return 40; }
    int SaveResults(std::FILE*) override { return 0; }
    int LoadResults(std::FILE*) override { return 0; }
    void MakeGlobalS() override {}
    void Solve(int, double, int) override {}
    void SPRGradientRecovery() override {}
    void GetErrorEstimates(double, std::vector<double>*, double*) override {}
    void GetContourPlot(CFEMContourPlotData*) override {}
    void GetLinePlot(CFEMLinePlotData*) override {}
    void GetSurfacePlot(CFEMSurfacePlotData*) override {}
    void GetFieldLinesPlot(CFEMFieldLinesData*) override {}
    void GetWedgePlot(CFEMWedgeData*) override {}
    void GetStressedVolume(CFEMStressVolumeData*) override {}
    int GetValue(int, double, double, double&) override { return 0; }
    double GetEnergy(int) override { return 0.0; }
    void GetCurveMaxIntensity(int, int, double* m, int*) override { *m = -1.0; }
    void GetIntensityAtLatticePoints(int*, int*, int*, double**, double*) override {}
    // The value goes out twice, through r and as the return value, so both must agree.
    std::complex<double> GetRegionCurrent(std::complex<double>& r, int) override
    {
        r = 0.0;
        return r;
    }
};

// Supplies the containers a task is built on. They start empty, and a test fills only what it
// needs before it constructs the task.
struct Lists
{
    std::vector<CFEMNode*> nodes;
    std::vector<CFEMElement*> elements;
    std::vector<CFEMCurve*> curves;
    std::vector<CFEMRegion*> regions;
    std::vector<CFEMBoundary*> boundaries;
    CFEMGlobalUnitsData units;
};

struct Lattice
{
    // Allocates one row of three for each lattice point, 6 rows for p = 2. The fill of -1 cannot
    // be a barycentric coordinate within the triangle, so a row that was never written stays
    // recognisable.
    explicit Lattice(int p) : rows((p + 1) * (p + 2) / 2, std::vector<double>(3, -1.0))
    {
        for (auto& row : rows)
            pointers.push_back(row.data());
    }
    std::vector<std::vector<double>> rows;
    // Borrowed addresses into rows. Resizing a row, or copying the struct and then dropping the
    // source, would leave them dangling.
    std::vector<double*> pointers;
};
} // namespace

TEST(FEMTaskTest, LatticeCornersAndRows)
{
    Lists l;
    BareTask task(&l.nodes, &l.elements, &l.curves, &l.regions, &l.boundaries, &l.units);
    for (int p = 1; p <= 4; ++p)
    {
        Lattice lattice(p);
        task.MakeLatticeSimplexCoordinates(p, lattice.pointers.data());
        int k = static_cast<int>(lattice.rows.size());
        EXPECT_EQ((std::vector<double>{1, 0, 0}), lattice.rows[0]) << p;
        // The last strip, where the first coordinate is 0, holds p + 1 points and starts with the
        // second corner. For p = 3 there are 10 rows, so that corner is row 6 and the third corner
        // is row 9.
        EXPECT_EQ((std::vector<double>{0, 1, 0}), lattice.rows[k - p - 1]) << p;
        EXPECT_EQ((std::vector<double>{0, 0, 1}), lattice.rows[k - 1]) << p;
        for (const auto& row : lattice.rows)
            EXPECT_NEAR(1.0, row[0] + row[1] + row[2], 1e-15);
    }
    Lattice two(2);
    task.MakeLatticeSimplexCoordinates(2, two.pointers.data());
    EXPECT_EQ((std::vector<double>{0.5, 0.5, 0}), two.rows[1]);
    EXPECT_EQ((std::vector<double>{0.5, 0, 0.5}), two.rows[2]);
    EXPECT_EQ((std::vector<double>{0, 0.5, 0.5}), two.rows[4]);

    Lattice untouched(2);
    // Order 0 and a null target must both return without writing, so the fill value survives.
    task.MakeLatticeSimplexCoordinates(0, untouched.pointers.data());
    task.MakeLatticeSimplexCoordinates(2, nullptr);
    EXPECT_EQ(-1.0, untouched.rows[0][0]);
}

TEST(FEMTaskTest, SubTrianglesStripByStrip)
{
    Lists l;
    BareTask task(&l.nodes, &l.elements, &l.curves, &l.regions, &l.boundaries, &l.units);
    // Order p splits into p * p triangles. Nine rows fit order 3, the larger case, and order 2
    // uses the first four.
    std::vector<std::vector<int>> rows(9, std::vector<int>(3, -1));
    std::vector<int*> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    task.MakeSubTriangleIndices(2, pointers.data());
    // The points of order 2 lie in strips 0 / 1 2 / 3 4 5. The second strip of triangles
    // alternates: upright (1,3,4), inverted (1,4,2), upright (2,4,5).
    EXPECT_EQ((std::vector<int>{0, 1, 2}), rows[0]);
    EXPECT_EQ((std::vector<int>{1, 3, 4}), rows[1]);
    EXPECT_EQ((std::vector<int>{1, 4, 2}), rows[2]);
    EXPECT_EQ((std::vector<int>{2, 4, 5}), rows[3]);
    // The same rows are overwritten. The points now end with the strip 6 7 8 9, and the last strip
    // of triangles fills rows 4 to 8, with row 5 inverted and rows 6 and 8 upright.
    task.MakeSubTriangleIndices(3, pointers.data());
    EXPECT_EQ((std::vector<int>{5, 8, 9}), rows[8]);
    EXPECT_EQ((std::vector<int>{3, 7, 4}), rows[5]);
    EXPECT_EQ((std::vector<int>{4, 7, 8}), rows[6]);
}

TEST(FEMTaskTest, FindMinMaxAndLatticeToXY)
{
    Lists l;
    BareTask task(&l.nodes, &l.elements, &l.curves, &l.regions, &l.boundaries, &l.units);
    double values[] = {3.0, -2.0, 7.5, 0.0};
    // Both results start above every value. If the search used them as its starting point, the
    // maximum would stay 99 instead of 7.5.
    double low = 99, high = 99;
    task.FindMinMax(4, values, &low, &high);
    EXPECT_EQ(-2.0, low);
    EXPECT_EQ(7.5, high);
    // A count of 1 must look at the first value only, so both extremes are 3 although -2 and 7.5
    // follow in the array.
    task.FindMinMax(1, values, &low, &high);
    EXPECT_EQ(3.0, low);
    EXPECT_EQ(3.0, high);

    CFEMNode a(1.0, 1.0, 1), b(3.0, 1.0, 2), c(1.0, 5.0, 3);
    CFEMElement element(&a, &b, &c, nullptr, 1);
    Lattice lattice(2);
    task.MakeLatticeSimplexCoordinates(2, lattice.pointers.data());
    double x[6], y[6];
    // Each point is the corner positions weighted by its barycentric row. Row 4 is (0, 0.5, 0.5),
    // which gives x = (3 + 1) / 2 = 2 and y = (1 + 5) / 2 = 3.
    task.LatticeToXY(&element, 6, lattice.pointers.data(), x, y);
    EXPECT_DOUBLE_EQ(1.0, x[0]);
    EXPECT_DOUBLE_EQ(1.0, y[0]);
    EXPECT_DOUBLE_EQ(3.0, x[3]);
    EXPECT_DOUBLE_EQ(1.0, y[3]);
    EXPECT_DOUBLE_EQ(1.0, x[5]);
    EXPECT_DOUBLE_EQ(5.0, y[5]);
    EXPECT_DOUBLE_EQ(2.0, x[4]);  // midpoint of the second and third corners
    EXPECT_DOUBLE_EQ(3.0, y[4]);

    // A marker no corner can produce: it must outlast both the call with a null element and the
    // call with a count of 0.
    x[0] = -7.0;
    task.LatticeToXY(nullptr, 6, lattice.pointers.data(), x, y);
    task.LatticeToXY(&element, 0, lattice.pointers.data(), x, y);
    EXPECT_EQ(-7.0, x[0]);
}

TEST(FEMTaskTest, StatisticsAndRegionCount)
{
    Lists l;
    // The count is read from the list when the task is constructed, so the resize has to come
    // first. Null entries suffice because only their number matters here.
    l.regions.resize(3, nullptr);
    BareTask task(&l.nodes, &l.elements, &l.curves, &l.regions, &l.boundaries, &l.units);
    EXPECT_EQ(3, task.m_RegionCount);
    EXPECT_EQ(1e-6, task.m_Tolerance);
    EXPECT_EQ(&l.units, task.m_Units);
    // Four different values, so that two swapped fields would show up in the copy.
    task.m_Statistics.m_ElementCount = 5;
    task.m_Statistics.m_SubElementCount = 20;
    task.m_Statistics.m_NodeCount = 4;
    task.m_Statistics.m_UnknownCount = 9;
    CFEMTaskStatistics out;
    task.GetTaskStatistics(&out);
    // A null target is accepted and must leave the earlier copy in out intact.
    task.GetTaskStatistics(nullptr);
    EXPECT_EQ(5, out.m_ElementCount);
    EXPECT_EQ(20, out.m_SubElementCount);
    EXPECT_EQ(4, out.m_NodeCount);
    EXPECT_EQ(9, out.m_UnknownCount);
}

TEST(FEMTaskTest, FactoryTableOfServedOrders)
{
    struct Case
    {
        // A served value of 0 means there is no task for the pair. Otherwise it may be lower than
        // the order asked for: kind 1 turns order 4 into 3, and kind 2 answers 2 for orders 2, 3
        // and 4.
        int kind, order, served;
    } cases[] = {
        {0, 2, 2}, {0, 3, 3}, {0, 4, 4}, {1, 2, 2}, {1, 3, 3}, {1, 4, 3}, {2, 2, 2}, {2, 3, 2},
        {2, 4, 2}, {4, 2, 2}, {4, 3, 3}, {4, 4, 4}, {3, 2, 0}, {5, 2, 0}, {-1, 2, 0}, {0, 1, 0},
        {0, 5, 0}, {1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.served, CFEMTaskFactory::ServedOrder(c.kind, c.order)) << c.kind << "/" << c.order;
}

TEST(FEMTaskTest, FactoryMakesNoneForUnsupportedPairs)
{
    Lists l;
    EXPECT_EQ(nullptr, CFEMTaskFactory::CreateTask(3, 2, &l.nodes, &l.elements, &l.curves,
                                                   &l.regions, &l.boundaries, &l.units));
    EXPECT_EQ(nullptr, CFEMTaskFactory::CreateTask(0, 5, &l.nodes, &l.elements, &l.curves,
                                                   &l.regions, &l.boundaries, &l.units));
    // Kind 0 with order 2 is a served pair, so here the null node list alone is the reason for the
    // null result.
    EXPECT_EQ(nullptr, CFEMTaskFactory::CreateTask(0, 2, nullptr, &l.elements, &l.curves,
                                                   &l.regions, &l.boundaries, &l.units));
}
