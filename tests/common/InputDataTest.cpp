/*
 * Checks the model container and the settings records it is used with. The container holds raw
 * pointers in several lists and deletes what they point to, so the tests cover which objects are
 * destroyed and in what order, how null entries are passed over, and that a second clearing finds
 * nothing. Other tests cover keeping the geometry while dropping the rest, and rescaling
 * coordinates when the length unit changes. The records for units, mesh and solver are checked for
 * defaults, for their copying forms and for return to the defaults. Helpers fill the records with
 * values that differ from the defaults, so a field left out shows up.
 */
#include "Counted.h"

#include "FEMBoundCondition.h"
#include "FEMBoundCondition1ord.h"
#include "FEMBoundConditionEquipotential.h"
#include "FEMCurve.h"
#include "FEMGlobalUnitsData.h"
#include "FEMGridSizeFunction.h"
#include "FEMGridSizeFunction1ord.h"
#include "FEMInputData.h"
#include "FEMMeshData.h"
#include "FEMNodeHelper.h"
#include "FEMRegion.h"
#include "FEMSegment.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"
#include "FEMSolverData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>
#include <vector>

// The lists hold raw pointers which the destructor deletes, so a member-wise copy would delete the
// same objects twice. Checked at compile time, since no running test could show that a copy is
// forbidden.
static_assert(!std::is_copy_constructible<CFEMInputData>::value, "two models must never own the same objects");
static_assert(!std::is_copy_assignable<CFEMInputData>::value, "two models must never own the same objects");

namespace {

constexpr double kPi = 3.14159265358979323846;

// Lists the nine coefficients in the order in which DistinctUnits sets them, from angle to
// voltage, so its result reads 2, 3, ... 10. Keep the two in step when a coefficient is added,
// along with the nine-element lists of 1.0 in the tests.
std::vector<double> AllCoefficients(const CFEMGlobalUnitsData& u)
{
    return {u.GetAngleUnitsCoef(),      u.GetCapacitanceUnitsCoef(), u.GetChargeUnitsCoef(),
            u.GetCurrentUnitsCoef(),    u.GetInductanceUnitsCoef(),  u.GetLengthUnitsCoef(),
            u.GetResistanceUnitsCoef(), u.GetTemperatureUnitsCoef(), u.GetVoltageUnitsCoef()};
}

// Distinct values in the storage order, so that a swapped field shows.
CFEMGlobalUnitsData DistinctUnits()
{
    CFEMGlobalUnitsData u;
    u.SetAngleUnitsCoef(2.0);
    u.SetCapacitanceUnitsCoef(3.0);
    u.SetChargeUnitsCoef(4.0);
    u.SetCurrentUnitsCoef(5.0);
    u.SetInductanceUnitsCoef(6.0);
    u.SetLengthUnitsCoef(7.0);
    u.SetResistanceUnitsCoef(8.0);
    u.SetTemperatureUnitsCoef(9.0);
    u.SetVoltageUnitsCoef(10.0);
    return u;
}

// The full picture of an empty model: settings at their defaults and the eight object lists empty.
// Used both for a new model and after ClearData, so the two cannot drift apart. A new member of
// the model needs a line here and, if it is a setting, one in ChangeEverySetting.
void ExpectDefaultModel(const CFEMInputData& model)
{
    EXPECT_EQ(model.FEMElementOrder, 2);
    EXPECT_EQ(model.RunMode, 0);
    EXPECT_EQ(model.ModelName, "orva");
    EXPECT_EQ(AllCoefficients(model.GlobalUnitsData), std::vector<double>(9, 1.0));
    EXPECT_EQ(model.MeshData.GetGridSizeMode(), 0);
    EXPECT_EQ(model.MeshData.GetMaxElements(), 1000000);
    EXPECT_EQ(model.MeshData.GetOtnMinMax(), 1.5);
    EXPECT_EQ(model.MeshData.GetMeshDensity(), 2.0);
    EXPECT_TRUE(model.NodeList.empty());
    EXPECT_TRUE(model.SegmentList.empty());
    EXPECT_TRUE(model.RegionList.empty());
    EXPECT_TRUE(model.CurveList.empty());
    EXPECT_TRUE(model.BoundCondList.empty());
    EXPECT_TRUE(model.SegmentBoundCondList.empty());
    EXPECT_TRUE(model.RegionGridSizeList.empty());
    EXPECT_TRUE(model.BoundaryGridSizeList.empty());
}

// Each value differs from the default checked in ExpectDefaultModel, for example 5 elements
// against 1000000; a setting that clearing forgets would otherwise pass unnoticed.
void ChangeEverySetting(CFEMInputData& model)
{
    model.GlobalUnitsData = DistinctUnits();
    model.MeshData.SetGridSizeMode(2);
    model.MeshData.SetMaxElements(5);
    model.MeshData.SetOtnMinMax(1.1);
    model.MeshData.SetMeshDensity(4.0);
    model.FEMElementOrder = 4;
    model.RunMode = 2;
    model.ModelName = "bushing";
}

// Two lines (0,0)-(1,0)-(1,1) sharing the point (1,0), numbered 1 and 2.
void AddTwoJoinedLines(CFEMInputData& model)
{
    // The model takes over the nodes and segments made here. Both segments point to the same p2,
    // so the nodes must be deleted through NodeList and not through the segments, or p2 would go
    // twice.
    CFEMNodeHelper* p1 = new CFEMNodeHelper(1, 0.0, 0.0);
    CFEMNodeHelper* p2 = new CFEMNodeHelper(2, 1.0, 0.0);
    CFEMNodeHelper* p3 = new CFEMNodeHelper(3, 1.0, 1.0);
    model.NodeList = {p1, p2, p3};
    model.SegmentList = {new CFEMSegmentLine(1, p1, p2), new CFEMSegmentLine(2, p2, p3)};
}

} // namespace

TEST(InputData, NewAndClearedModelsHoldTheDefaults)
{
    CFEMInputData fresh;
    ExpectDefaultModel(fresh);

    CFEMInputData cleared;
    AddTwoJoinedLines(cleared);
    // A region and a condition link are added besides the geometry, so that clearing has more than
    // nodes and segments to remove.
    cleared.RegionList.push_back(new CFEMRegion(1, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0));
    cleared.SegmentBoundCondList.push_back({1, 0});
    ChangeEverySetting(cleared);
    cleared.ClearData();
    ExpectDefaultModel(cleared);
}

TEST(InputData, ClearDataDeletesEveryObjectInOrderAndSkipsNullEntries)
{
    // The log is shared between tests, so it has to be emptied before the first counted object is
    // made.
    DestructionLog().clear();
    {
        // The inner block ends the model's life before the last check, which brings the destructor
        // into the test as well.
        CFEMInputData model;
        auto* p1 = new Counted<CFEMNodeHelper>("node", 1, 0.0, 0.0);
        auto* p2 = new Counted<CFEMNodeHelper>("node", 2, 1.0, 0.0);
        // Null entries stand at the start, in the middle and at the end of the various lists, so
        // that skipping is tried in each position.
        model.NodeList = {p1, nullptr, p2};
        model.SegmentList = {nullptr, new Counted<CFEMSegmentLine>("segment", 1, p1, p2), nullptr};
        model.RegionList = {new Counted<CFEMRegion>("region", 1, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0), nullptr};
        auto* curve = new Counted<CFEMCurve>("curve");
        // The curve refers to a segment that is also in SegmentList. The log must show that
        // segment once, so the curve may not delete it.
        curve->AddSegment(model.SegmentList[1], 0);
        model.CurveList = {nullptr, curve};
        model.BoundCondList = {new Counted<CFEMBoundConditionEquipotential>("condition", 1), nullptr};
        model.SegmentBoundCondList = {{1, 0}};
        model.RegionGridSizeList = {nullptr, new Counted<CFEMGridSizeFunction1ord>("region size", 0, 0.0, 0.0, 1.0, 0.1, 0.0)};
        model.BoundaryGridSizeList = {new Counted<CFEMGridSizeFunction1ord>("boundary size", 1, 0.0, 0.0, 1.0, 0.1, 0.0), nullptr};

        model.ClearData();
        // Users go before what they use: the curve before its segment, the segment before its two
        // nodes. With the order reversed, a destructor that looks at its parts would read freed
        // memory.
        const std::vector<std::string> expected = {"curve",     "segment", "node",        "node",
                                                   "region",    "condition", "region size", "boundary size"};
        EXPECT_EQ(DestructionLog(), expected);
        ExpectDefaultModel(model);

        model.ClearData();   // nothing left to delete
        // The first call must empty the lists as well as delete the objects; pointers left behind
        // would be deleted again here.
        EXPECT_EQ(DestructionLog().size(), expected.size());
    }
    // Still 8 after the destructor has run on the cleared model.
    EXPECT_EQ(DestructionLog().size(), 8u);
}

TEST(InputData, DestructorDeletesWhatTheListsHold)
{
    DestructionLog().clear();
    {
        CFEMInputData model;
        auto* p1 = new Counted<CFEMNodeHelper>("node", 1, 0.0, 0.0);
        auto* p2 = new Counted<CFEMNodeHelper>("node", 2, 0.0, 1.0);
        model.NodeList = {p1, p2, nullptr};
        model.SegmentList = {new Counted<CFEMSegmentLine>("segment", 1, p1, p2), nullptr};
        // Here ClearData is not called, so the deletions logged below come from the destructor
        // alone, in the same order of segment, nodes and condition.
        model.BoundCondList = {nullptr, new Counted<CFEMBoundConditionEquipotential>("condition", 1)};
    }
    const std::vector<std::string> expected = {"segment", "node", "node", "condition"};
    EXPECT_EQ(DestructionLog(), expected);
}

TEST(InputData, ClearAndSaveGeomDataGivesEverySegmentPointsOfItsOwn)
{
    CFEMInputData model;
    AddTwoJoinedLines(model);
    model.RegionList.push_back(new CFEMRegion(1, 1.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0));
    // The curve refers to the region and the link below to a condition, so the call has to drop
    // objects that depend on each other.
    model.CurveList.push_back(new CFEMCurve(model.RegionList[0], nullptr, 1));
    model.BoundCondList.push_back(new CFEMBoundConditionEquipotential(1));
    model.SegmentBoundCondList.push_back({2, 0});
    model.RegionGridSizeList.push_back(new CFEMGridSizeFunction1ord(0, 0.0, 0.0, 1.0, 0.1, 0.0));
    model.BoundaryGridSizeList.push_back(new CFEMGridSizeFunction1ord(1, 0.0, 0.0, 1.0, 0.1, 0.0));
    // The null sits between the two lines; the result must close the gap and hold two segments,
    // not three.
    model.SegmentList.insert(model.SegmentList.begin() + 1, nullptr);   // skipped
    ChangeEverySetting(model);

    model.ClearAndSaveGeomData();

    struct ExpectedPoint
    {
        int number;
        double x, y;
    };
    // The shared point (1, 0) appears twice, as node 2 for the end of the first line and node 3
    // for the start of the second. Two lines with two points each give four nodes, numbered in
    // segment order.
    const ExpectedPoint expected[] = {{1, 0.0, 0.0}, {2, 1.0, 0.0}, {3, 1.0, 0.0}, {4, 1.0, 1.0}};
    ASSERT_EQ(model.NodeList.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(model.NodeList[i]->GetNumber(), expected[i].number) << i;
        EXPECT_EQ(model.NodeList[i]->GetX(), expected[i].x) << i;
        EXPECT_EQ(model.NodeList[i]->GetY(), expected[i].y) << i;
    }
    ASSERT_EQ(model.SegmentList.size(), 2u);
    CFEMSegment* first = model.SegmentList[0];
    CFEMSegment* second = model.SegmentList[1];
    EXPECT_EQ(first->GetType(), 1);
    EXPECT_EQ(first->GetNumber(), 1);
    EXPECT_EQ(second->GetNumber(), 2);
    EXPECT_EQ(first->GetStartPoint(), model.NodeList[0]);
    EXPECT_EQ(first->GetEndPoint(), model.NodeList[1]);
    EXPECT_EQ(second->GetStartPoint(), model.NodeList[2]);
    EXPECT_EQ(second->GetEndPoint(), model.NodeList[3]);
    // Equal coordinates but separate objects: moving the end of one line no longer moves the
    // other.
    EXPECT_NE(first->GetEndPoint(), second->GetStartPoint());
    // The length from (1, 0) to (1, 1) must be right on the new segment too, not just its end
    // points.
    EXPECT_DOUBLE_EQ(second->GetLength(), 1.0);

    // Everything but the geometry is gone and the settings are back at their defaults.
    EXPECT_EQ(model.FEMElementOrder, 2);
    EXPECT_EQ(model.RunMode, 0);
    EXPECT_EQ(model.ModelName, "orva");
    EXPECT_EQ(AllCoefficients(model.GlobalUnitsData), std::vector<double>(9, 1.0));
    EXPECT_EQ(model.MeshData.GetMaxElements(), 1000000);
    EXPECT_TRUE(model.RegionList.empty());
    EXPECT_TRUE(model.CurveList.empty());
    EXPECT_TRUE(model.BoundCondList.empty());
    EXPECT_TRUE(model.SegmentBoundCondList.empty());
    EXPECT_TRUE(model.RegionGridSizeList.empty());
    EXPECT_TRUE(model.BoundaryGridSizeList.empty());
}

TEST(InputData, ClearAndSaveGeomDataCopiesTheThreePointsOfAnArc)
{
    CFEMInputData model;
    CFEMNodeHelper* s = new CFEMNodeHelper(1, 1.0, 0.0);
    CFEMNodeHelper* m = new CFEMNodeHelper(2, 0.0, 1.0);
    CFEMNodeHelper* e = new CFEMNodeHelper(3, -1.0, 0.0);
    model.NodeList = {s, m, e};
    // The line closes the half circle and shares both its ends with the arc, so three nodes serve
    // two segments before the call.
    model.SegmentList = {new CFEMSegmentArc(1, s, m, e), new CFEMSegmentLine(2, e, s)};

    model.ClearAndSaveGeomData();

    // The arc gets three points of its own and the line two, 3 + 2 = 5, numbered from 1 without
    // gaps.
    ASSERT_EQ(model.NodeList.size(), 5u);
    for (size_t i = 0; i < model.NodeList.size(); ++i)
        EXPECT_EQ(model.NodeList[i]->GetNumber(), static_cast<int>(i) + 1);
    ASSERT_EQ(model.SegmentList.size(), 2u);
    // The copy must still be an arc and not a plain segment; the cast gives null if the kind was
    // lost.
    auto* arc = dynamic_cast<CFEMSegmentArc*>(model.SegmentList[0]);
    ASSERT_NE(arc, nullptr);
    EXPECT_NEAR(arc->GetRadius(), 1.0, 1e-12);
    EXPECT_NEAR(arc->GetCenterPointX(), 0.0, 1e-12);
    EXPECT_NEAR(arc->GetCenterPointY(), 0.0, 1e-12);
    // Compared exactly, because a copied coordinate needs no arithmetic, while the radius and
    // centre above are calculated and get a tolerance.
    EXPECT_EQ(arc->GetMiddlePoint()->GetX(), 0.0);
    EXPECT_EQ(arc->GetMiddlePoint()->GetY(), 1.0);
    EXPECT_EQ(model.SegmentList[1]->GetType(), 1);
    EXPECT_EQ(model.SegmentList[1]->GetStartPoint()->GetX(), -1.0);
    EXPECT_EQ(model.SegmentList[1]->GetEndPoint()->GetX(), 1.0);
}

// One change of length unit. The lengths are coefficients to metres, so the factor is
// previousLength / modelLength; when either one is 0 nothing may be scaled and the factor is 1.
struct UnitChangeCase
{
    const char* name;
    double previousLength;
    double modelLength;
    double factor;   // expected scale of every coordinate and length; 1 for none
};

class InputDataUnits : public ::testing::TestWithParam<UnitChangeCase> {};

TEST_P(InputDataUnits, CoordinatesAndSegmentsFollowTheLengthUnit)
{
    const UnitChangeCase c = GetParam();
    CFEMInputData model;
    // A line (1,2)-(4,6) of length 5 and a half circle from (2,1) through (1,2) to (0,1)
    // about (1,1) of radius 1 and length pi.
    CFEMNodeHelper* a = new CFEMNodeHelper(1, 1.0, 2.0);
    CFEMNodeHelper* b = new CFEMNodeHelper(2, 4.0, 6.0);
    CFEMNodeHelper* s = new CFEMNodeHelper(3, 2.0, 1.0);
    CFEMNodeHelper* m = new CFEMNodeHelper(4, 1.0, 2.0);
    CFEMNodeHelper* e = new CFEMNodeHelper(5, 0.0, 1.0);
    // The null at the end, and the one between the segments below, must be skipped while scaling.
    model.NodeList = {a, b, s, m, e, nullptr};
    CFEMSegmentArc* arc = new CFEMSegmentArc(2, s, m, e);
    model.SegmentList = {new CFEMSegmentLine(1, a, b), nullptr, arc};

    // The other eight coefficients differ from those of the previous record, which stay at 1. If
    // one of them entered the calculation, the coordinates would come out wrong.
    CFEMGlobalUnitsData units = DistinctUnits();
    units.SetLengthUnitsCoef(c.modelLength);
    model.GlobalUnitsData = units;
    // Five different parameters, so that any scaled or swapped one shows in the comparison at the
    // end.
    CFEMGridSizeFunction1ord* size = new CFEMGridSizeFunction1ord(0, 1.0, 2.0, 3.0, 0.4, 0.5);
    model.RegionGridSizeList.push_back(size);
    CFEMBoundCondition1ord* condition = new CFEMBoundCondition1ord(1, 7.5);
    model.BoundCondList.push_back(condition);

    CFEMGlobalUnitsData previous;
    previous.SetLengthUnitsCoef(c.previousLength);
    // The model already holds the new units; the argument is the record that was in force when the
    // coordinates were entered.
    model.ChangeGlobalUnits(previous);

    // For millimetres to metres f is 0.001 / 1 = 0.001, and the x of 4 becomes 0.004. For metres
    // to millimetres it is 1 / 0.001 = 1000, and it becomes 4000.
    const double f = c.factor;
    EXPECT_DOUBLE_EQ(a->GetX(), 1.0 * f);
    EXPECT_DOUBLE_EQ(a->GetY(), 2.0 * f);
    EXPECT_DOUBLE_EQ(b->GetX(), 4.0 * f);
    EXPECT_DOUBLE_EQ(b->GetY(), 6.0 * f);
    // Length and extent have to agree with the moved nodes. A segment that kept its old figures
    // would still report 5 here in the cases where f is not 1.
    EXPECT_DOUBLE_EQ(model.SegmentList[0]->GetLength(), 5.0 * f);
    EXPECT_DOUBLE_EQ(model.SegmentList[0]->GetMaxY(), 6.0 * f);
    // The tolerances grow and shrink with f, so the check is equally strict for a radius of 1000
    // and one of 0.001.
    EXPECT_NEAR(arc->GetCenterPointX(), 1.0 * f, 1e-12 * f);
    EXPECT_NEAR(arc->GetCenterPointY(), 1.0 * f, 1e-12 * f);
    EXPECT_NEAR(arc->GetRadius(), 1.0 * f, 1e-12 * f);
    EXPECT_NEAR(arc->GetLength(), kPi * f, 1e-9 * f);

    // Nothing else changes: neither the model's units nor its functions and conditions.
    EXPECT_EQ(AllCoefficients(model.GlobalUnitsData), AllCoefficients(units));
    std::vector<double> parameters;
    size->GetParameters(&parameters);
    // Grid size functions and boundary conditions keep their numbers even though the coordinates
    // around them are rescaled.
    EXPECT_EQ(parameters, (std::vector<double>{1.0, 2.0, 3.0, 0.4, 0.5}));
    EXPECT_EQ(condition->GetValue(1.0, 2.0, 0.5), 7.5);
}

// The cases cover equal units, both directions of change and a 0 on either side, which would
// otherwise mean dividing by zero or collapsing the drawing to a point. The test names use the
// index because googletest does not accept the spaces in the case names.
INSTANTIATE_TEST_SUITE_P(
    UnitCases, InputDataUnits,
    ::testing::Values(UnitChangeCase{"same unit", 1.0, 1.0, 1.0},
                      UnitChangeCase{"same millimetres", 0.001, 0.001, 1.0},
                      UnitChangeCase{"kilometres to metres", 1000.0, 1.0, 1000.0},
                      UnitChangeCase{"millimetres to metres", 0.001, 1.0, 0.001},
                      UnitChangeCase{"metres to millimetres", 1.0, 0.001, 1000.0},
                      UnitChangeCase{"previous coefficient 0", 0.0, 1.0, 1.0},
                      UnitChangeCase{"model coefficient 0", 1.0, 0.0, 1.0},
                      UnitChangeCase{"both 0", 0.0, 0.0, 1.0}),
    [](const ::testing::TestParamInfo<UnitChangeCase>& info) { return "case" + std::to_string(info.index); });

// The smallest form of the unit change, with no segments at all: 5 mm is 0.005 m. The model's own
// length coefficient stays at its default of 1.
TEST(InputData, PointDrawnInMillimetresMovesIntoMetres)
{
    CFEMInputData model;
    model.NodeList.push_back(new CFEMNodeHelper(1, 5.0, 0.0));
    CFEMGlobalUnitsData previous;
    previous.SetLengthUnitsCoef(0.001);
    model.ChangeGlobalUnits(previous);
    EXPECT_DOUBLE_EQ(model.NodeList[0]->GetX(), 0.005);
    EXPECT_EQ(model.NodeList[0]->GetY(), 0.0);
}

TEST(UnitsRecord, DefaultsAndBothCopyFormsAgree)
{
    CFEMGlobalUnitsData defaults;
    EXPECT_EQ(AllCoefficients(defaults), std::vector<double>(9, 1.0));

    const CFEMGlobalUnitsData source = DistinctUnits();
    const std::vector<double> expected = {2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0};
    // The record can be copied from a reference or from a pointer, and both must carry over the
    // nine values, as must assignment.
    CFEMGlobalUnitsData byReference(source);
    CFEMGlobalUnitsData byPointer(&source);
    CFEMGlobalUnitsData assigned;
    assigned = source;
    EXPECT_EQ(AllCoefficients(source), expected);
    EXPECT_EQ(AllCoefficients(byReference), expected);
    EXPECT_EQ(AllCoefficients(byPointer), expected);
    EXPECT_EQ(AllCoefficients(assigned), expected);

    // A typed null pointer picks the pointer constructor, which must then fall back to the
    // defaults.
    const CFEMGlobalUnitsData* none = nullptr;
    EXPECT_EQ(AllCoefficients(CFEMGlobalUnitsData(none)), std::vector<double>(9, 1.0));

    assigned.SetDefault();
    EXPECT_EQ(AllCoefficients(assigned), std::vector<double>(9, 1.0));
}

TEST(MeshRecord, DefaultsCopiesAndUncheckedSetters)
{
    CFEMMeshData mesh;
    EXPECT_EQ(mesh.GetGridSizeMode(), 0);
    EXPECT_EQ(mesh.GetMaxElements(), 1000000);
    EXPECT_EQ(mesh.GetOtnMinMax(), 1.5);
    EXPECT_EQ(mesh.GetMeshDensity(), 2.0);

    // The values lie outside any sensible range on purpose: the record keeps what it is given, so
    // range checks belong to whoever sets or uses it.
    mesh.SetGridSizeMode(7);      // stored without a check
    mesh.SetMaxElements(-3);
    mesh.SetOtnMinMax(0.25);
    mesh.SetMeshDensity(-1.0);
    // The two temporaries are copied once more into the initializer list, so each value here has
    // passed through a further copy.
    for (const CFEMMeshData& copy : {CFEMMeshData(mesh), CFEMMeshData(&mesh)}) {
        EXPECT_EQ(copy.GetGridSizeMode(), 7);
        EXPECT_EQ(copy.GetMaxElements(), -3);
        EXPECT_EQ(copy.GetOtnMinMax(), 0.25);
        EXPECT_EQ(copy.GetMeshDensity(), -1.0);
    }
    CFEMMeshData assigned;
    assigned = mesh;
    EXPECT_EQ(assigned.GetMaxElements(), -3);
    // Returning to the defaults must also work on a record filled by assignment, not just on a new
    // one.
    assigned.SetDefault();
    EXPECT_EQ(assigned.GetGridSizeMode(), 0);
    EXPECT_EQ(assigned.GetMaxElements(), 1000000);
    EXPECT_EQ(assigned.GetOtnMinMax(), 1.5);
    EXPECT_EQ(assigned.GetMeshDensity(), 2.0);
}

namespace {

// Exact comparison works for 1e-6 as well, since the same literal gives the same double.
void ExpectDefaultSolver(const CFEMSolverData& s)
{
    EXPECT_EQ(s.IsIterativeSolver(), 1);
    EXPECT_EQ(s.GetSolverPrecision(), 1e-6);
    EXPECT_EQ(s.GetSolverIterations(), 5000);
    EXPECT_EQ(s.IsAdaptiveSolver(), 0);
    EXPECT_EQ(s.GetAdaptiveMaxElements(), 20000);
    EXPECT_EQ(s.GetAdaptiveMaxIterations(), 20);
    EXPECT_EQ(s.GetAdaptiveMaxErrorPercent(), 10.0);
}

// Each setting gets a value unlike its default, the two switches being flipped, so a field missed
// by a copy or a reset shows.
void ChangeSolver(CFEMSolverData& s)
{
    s.SetIterativeSolver(0);
    s.SetSolverPrecision(1e-9);
    s.SetSolverIterations(12);
    s.SetAdaptiveSolver(1);
    s.SetAdaptiveMaxElements(300);
    s.SetAdaptiveMaxIterations(4);
    s.SetAdaptiveMaxErrorPercent(2.5);
}

} // namespace

TEST(SolverRecord, ClearDataAndSetDefaultBothRestoreTheDefaults)
{
    CFEMSolverData solver;
    ExpectDefaultSolver(solver);

    ChangeSolver(solver);
    CFEMSolverData byReference(solver);
    CFEMSolverData byPointer(&solver);
    // Pointers keep the loop on the two copies themselves, without making further ones.
    for (const CFEMSolverData* copy : {&byReference, &byPointer}) {
        EXPECT_EQ(copy->IsIterativeSolver(), 0);
        EXPECT_EQ(copy->GetSolverPrecision(), 1e-9);
        EXPECT_EQ(copy->GetSolverIterations(), 12);
        EXPECT_EQ(copy->IsAdaptiveSolver(), 1);
        EXPECT_EQ(copy->GetAdaptiveMaxElements(), 300);
        EXPECT_EQ(copy->GetAdaptiveMaxIterations(), 4);
        EXPECT_EQ(copy->GetAdaptiveMaxErrorPercent(), 2.5);
    }

    // The two resets are tried separately, with the changes put back in between; otherwise the
    // second would start from defaults and prove nothing.
    solver.ClearData();
    ExpectDefaultSolver(solver);
    ChangeSolver(solver);
    solver.SetDefault();
    ExpectDefaultSolver(solver);

    CFEMSolverData assigned;
    // The source was copied before the resets and must still hold 12 iterations, independent of
    // the record it came from.
    assigned = byPointer;
    EXPECT_EQ(assigned.GetSolverIterations(), 12);
}
