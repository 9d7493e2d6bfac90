/*
 * Checks the table that answers how large an element may be at a point. Size functions are filed
 * under region or boundary rows, and a query takes the smallest value among the rows that apply,
 * with row 0 applying to every row of its kind. The start value passed in is an upper limit when
 * positive, while -1 means no limit yet. Later tests compare indexed rows with a plain scan and
 * follow region rows linked into boundary rows.
 */
#include "FEMGridSizeFunction1ord.h"
#include "FEMGridSizeFunctionLine1ord.h"
#include "FEMGridSizeFunctionPolynomial1ord.h"
#include "FEMGridSizeTable.h"

#include <gtest/gtest.h>

namespace
{
// Both slopes are zero, so the size is h at every point and the result depends only on which rows
// a query visits.
CFEMGridSizeFunction* Constant(int row, double h)
{
    return new CFEMGridSizeFunctionPolynomial1ord(row, 0.0, 0.0, h, 0.0, 0.0);
}

// Gives the coordinates names of their own, so the tests can pass literals.
double RegionSize(CFEMGridSizeTable& t, double x, double y, unsigned row, double h)
{
    return t.GetRegionSize(x, y, row, h);
}

TEST(GridSizeTable, EmptyTableReturnsTheStartValue)
{
    CFEMGridSizeTable t;
    double x = 1.0, y = 2.0;
    // With no function to apply, the start value comes back unchanged, even the negative one.
    EXPECT_EQ(-1.0, t.GetRegionSize(x, y, 0, -1.0));
    EXPECT_EQ(0.7, t.GetBoundarySize(x, y, 3, 0.7));
    EXPECT_EQ(0.7, t.GetSize(x, y, 2, 3, 0.7));
    EXPECT_EQ(0, t.GetRegionRowCount());
}

TEST(GridSizeTable, AddingToRowFiveCreatesRowsZeroToFive)
{
    CFEMGridSizeTable t;
    CFEMGridSizeFunction* f = Constant(5, 0.5);
    t.AddRegionFunction(f);
    // Rows are numbered from 0, so using row 5 makes six of them; the boundary side is not
    // touched.
    EXPECT_EQ(6, t.GetRegionRowCount());
    EXPECT_EQ(1, t.GetRegionRowSize(5));
    for (unsigned r = 0; r < 5; ++r)
        EXPECT_EQ(0, t.GetRegionRowSize(r));
    // Reading outside the table is allowed: a missing row has size 0, and a bad row or position
    // gives null.
    EXPECT_EQ(0, t.GetRegionRowSize(9));
    EXPECT_EQ(f, t.GetRegionFunction(5, 0));
    EXPECT_EQ(nullptr, t.GetRegionFunction(5, 1));
    EXPECT_EQ(nullptr, t.GetRegionFunction(-1, 0));
    EXPECT_EQ(nullptr, t.GetRegionFunction(6, 0));
    EXPECT_EQ(0, t.GetBoundaryRowCount());
}

TEST(GridSizeTable, QueryUsesItsRowAndRowZero)
{
    CFEMGridSizeTable t;
    t.AddRegionFunction(Constant(5, 0.5));
    t.AddRegionFunction(Constant(0, 0.8));
    // The smaller of 0.5 from row 5 and 0.8 from row 0. The start value -1 does not win, although
    // it is numerically lower.
    EXPECT_EQ(0.5, RegionSize(t, 0, 0, 5, -1.0));
    EXPECT_EQ(0.8, RegionSize(t, 0, 0, 6, -1.0));  // row 6 does not exist: row 0 only
    EXPECT_EQ(0.8, RegionSize(t, 0, 0, 3, -1.0));  // an empty row contributes nothing
    EXPECT_EQ(0.3, RegionSize(t, 0, 0, 5, 0.3));   // functions only lower the start value
}

TEST(GridSizeTable, GetSizeTakesBoundaryRowZeroThenTheRegionRows)
{
    CFEMGridSizeTable t;
    t.AddBoundaryFunction(Constant(0, 0.9));
    t.AddRegionFunction(Constant(2, 0.6));
    t.AddRegionFunction(Constant(0, 0.7));
    double x = 0, y = 0;
    // Boundary row 40 does not exist yet, so the candidates are 0.9 from boundary row 0, 0.6 from
    // region row 2 and 0.7 from region row 0.
    EXPECT_EQ(0.6, t.GetSize(x, y, 2, 40, -1.0));
    EXPECT_EQ(0.7, t.GetSize(x, y, 1, 40, -1.0));
    t.AddBoundaryFunction(Constant(40, 0.2));
    EXPECT_EQ(0.2, t.GetSize(x, y, 2, 40, -1.0));
}

TEST(GridSizeTable, ResultIsTheSmallestApplicableSize)
{
    CFEMGridSizeTable t;
    // Point function: 0.1 at the origin growing by 0.5 per unit; strip along the x axis.
    t.AddRegionFunction(new CFEMGridSizeFunction1ord(0, 0.0, 0.0, 0.0, 0.1, 0.5));
    t.AddRegionFunction(new CFEMGridSizeFunctionLine1ord(0, 0.0, 0.0, 10.0, 0.0, 0.0, 0.05, 1.0, 0.0));
    // At (5, 0.2) the strip gives 0.25, while the point function, some 5 units from its origin,
    // has grown to about 2.5.
    EXPECT_DOUBLE_EQ(0.05 + 1.0 * 0.2, RegionSize(t, 5.0, 0.2, 0, -1.0));
    // Outside the strip only the point function applies: 0.1 + 0.5 * (0.9604 * 20).
    EXPECT_DOUBLE_EQ(0.1 + 0.5 * 0.9604 * 20.0, RegionSize(t, 20.0, 0.0, 0, -1.0));
}

TEST(GridSizeTable, ClearDeletesTheFunctionsAndRows)
{
    CFEMGridSizeTable t;
    t.AddRegionFunction(Constant(3, 0.5));
    t.AddBoundaryFunction(Constant(1, 0.5));
    t.Clear();
    EXPECT_EQ(0, t.GetRegionRowCount());
    EXPECT_EQ(0, t.GetBoundaryRowCount());
    EXPECT_EQ(-1.0, RegionSize(t, 0, 0, 3, -1.0));
}
}  // namespace

namespace
{
// Deterministic pseudo-random values for the comparison below.
struct Draw
{
    // The fixed start makes every run draw the same values. Unsigned arithmetic wraps without
    // error, and sixteen bits divided by 65535 can reach both lo and hi.
    unsigned state = 12345u;
    double Next(double lo, double hi)
    {
        state = state * 1103515245u + 12345u;
        return lo + (hi - lo) * ((state >> 8) & 0xFFFF) / 65535.0;
    }
};

TEST(GridSizeTable, IndexedRowsGiveTheSameSizesAsThePlainScan)
{
    CFEMGridSizeTable indexed, plain;
    // Switched off before anything is added; this table is the reference for the indexed one.
    plain.IndexedRows = false;
    Draw d;
    for (int i = 0; i < 300; ++i)
    {
        // Multiples of 3 go to row 0, other odd i to row 2 and other even i to row 1. Row 0 thus
        // receives all four kinds below, row 1 only cases 0 and 2, row 2 only case 1 and the
        // default.
        const int row = i % 3 == 0 ? 0 : 1 + i % 2;
        const double x = d.Next(0, 10), y = d.Next(0, 10);
        for (CFEMGridSizeTable* t : {&indexed, &plain})
        {
            // Each table gets its own function object, and a fresh copy of the generator gives
            // both the same parameters.
            Draw copy = d;
            CFEMGridSizeFunction* f;
            switch (i % 4)
            {
            case 0:
                f = new CFEMGridSizeFunction1ord(row, x, y, copy.Next(0, 0.5), copy.Next(0.01, 0.2), copy.Next(0, 1));
                break;
            case 1:
                f = new CFEMGridSizeFunctionLine1ord(row, x, y, x + copy.Next(-2, 2), y + copy.Next(-2, 2),
                                                     copy.Next(0, 0.3), copy.Next(0.01, 0.2), copy.Next(0, 1), 0.0);
                break;
            case 2:
                // An upright strip with equal x at both ends and a length from 0 to 2.
                f = new CFEMGridSizeFunctionLine1ord(row, x, y, x, y + copy.Next(0, 2), 0.0, copy.Next(0.01, 0.2),
                                                     copy.Next(0.1, 1), 0.0);
                break;
            default:
                f = new CFEMGridSizeFunctionPolynomial1ord(row, x, y, copy.Next(0.05, 0.5), copy.Next(-1, 1),
                                                           copy.Next(-1, 1));
                break;
            }
            t->AddRegionFunction(f);
        }
        // The copies left d where it was. Without these draws, the next x and y would come from
        // the same values as this function's parameters.
        d.Next(0, 1);
        d.Next(0, 1);
        d.Next(0, 1);
    }
    for (int q = 0; q < 5000; ++q)
    {
        // Points reach 2 units beyond the square that holds the functions' origins, and row 3 has
        // no functions, so it falls back to row 0.
        double x = d.Next(-2, 12), y = d.Next(-2, 12);
        const unsigned row = q % 4;
        // Equality is exact, so the index may skip functions but must not alter how a size is
        // computed.
        for (double start : {-1.0, 0.05, 0.3, 5.0})
            ASSERT_EQ(plain.GetRegionSize(x, y, row, start), indexed.GetRegionSize(x, y, row, start))
                << q << " row " << row << " from " << start;
    }
}
TEST(GridSizeTable, ALinkedRegionRowActsInTheBoundaryRowAsCopiesWould)
{
    CFEMGridSizeTable t;
    t.AddRegionFunction(Constant(2, 0.4));
    t.AddRegionFunction(Constant(2, 0.6));
    t.AddBoundaryFunction(Constant(7, 0.5));
    t.LinkRegionRow(7, 2);
    t.LinkRegionRow(7, 2);   // once is enough
    t.LinkRegionRow(8, 3);   // an empty region row gives no link
    t.LinkRegionRow(9, 2);   // a boundary row beyond the table
    double x = 0.0, y = 0.0;
    EXPECT_EQ(1, t.GetBoundaryLinkCount(7));
    EXPECT_EQ(0, t.GetBoundaryLinkCount(8));
    // The smallest of the row's own 0.5 and the linked 0.4 and 0.6.
    EXPECT_EQ(0.4, t.GetBoundarySize(x, y, 7, -1.0));
    EXPECT_EQ(0.4, t.GetBoundarySize(x, y, 9, -1.0));
    EXPECT_EQ(-1.0, t.GetBoundarySize(x, y, 8, -1.0));
    EXPECT_EQ(0.4, t.GetSize(x, y, 0, 9, -1.0));
    // The region row's functions stay its own: one copy each in the table.
    EXPECT_EQ(3u, t.GetFunctionCount());
    // A function added to the region row later is not in the linked rows.
    t.AddRegionFunction(Constant(2, 0.1));
    // A link covers what the region row held when it was made, so a region row has to be filled
    // before it is linked.
    EXPECT_EQ(0.4, t.GetBoundarySize(x, y, 9, -1.0));
    EXPECT_EQ(0.1, t.GetRegionSize(x, y, 2, -1.0));
    t.Clear();
    EXPECT_EQ(0, t.GetBoundaryLinkCount(7));
    EXPECT_EQ(-1.0, t.GetBoundarySize(x, y, 7, -1.0));
}
}  // namespace
