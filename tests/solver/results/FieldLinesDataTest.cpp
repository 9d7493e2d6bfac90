/*
 * Checks how field lines are ranked by number, length, gradient, Kzap or Emax, and how a subset of
 * them is selected. Lines go into bounds, bounds into groups and groups into the data object; they
 * are handed over as new heap objects that the tests do not delete themselves. CalculateMSL on a
 * group sets the minimum and maximum markers and rebuilds the selection, which is then read by
 * index. The data object runs the same calculation on its groups with its own settings.
 */
#include "FEMFieldLinesBound.h"
#include "FEMFieldLinesBoundGroup.h"
#include "FEMFieldLinesData.h"

#include "FEMFieldLine.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct LineValues
{
    int number;
    double length;
    double gradient;
    double kzap;
    double emax;
};

// The emax value goes into the first entry of Emmax, the one the expected Emax rankings below are
// built on.
CFEMFieldLine* MakeLine(const LineValues& v)
{
    CFEMFieldLine* line = new CFEMFieldLine(v.number);
    line->Length = v.length;
    line->Gradient = v.gradient;
    line->Kzap = v.kzap;
    line->Emmax[0] = v.emax;
    return line;
}

// A group with the lines split over two start boundaries.
CFEMFieldLinesBoundGroup* MakeGroup(const std::vector<LineValues>& lines)
{
    CFEMFieldLinesBoundGroup* group = new CFEMFieldLinesBoundGroup(0, 1, 0.0);
    CFEMFieldLinesBound* first = new CFEMFieldLinesBound(7);
    CFEMFieldLinesBound* second = new CFEMFieldLinesBound(8);
    // Integer division puts the smaller half into the first bound: of three lines one goes there
    // and two into the second. The extremes are thus spread over both bounds, and a search that
    // stopped after the first would fail.
    for (size_t i = 0; i < lines.size(); ++i)
        (i < lines.size() / 2 ? first : second)->AddFieldLine(MakeLine(lines[i]));
    group->AddFieldLinesBound(first);
    group->AddFieldLinesBound(second);
    return group;
}

// Reads the selection until the index runs out and returns line numbers in selection order, so
// comparing the result checks the sorting as well as the membership.
std::vector<int> Selection(CFEMFieldLinesBoundGroup& group)
{
    std::vector<int> numbers;
    CFEMFieldLine* line = nullptr;
    for (int i = 0; group.GetMSLFieldLineAt(i, line); ++i)
        numbers.push_back(line->GetNumber());
    return numbers;
}
} // namespace

TEST(FieldLinesDataTest, EmptyGroupHasZeroMarkersAndNoSelection)
{
    CFEMFieldLinesBoundGroup group(0, 0, 0.0);
    group.AddFieldLinesBound(new CFEMFieldLinesBound(1));
    // One number serves as both selection rule and marker quantity, so the ranking and selecting
    // branches 0 to 5 all run with a bound that has no lines.
    for (int rule = 0; rule <= 5; ++rule)
    {
        group.CalculateMSL(rule, rule, 3, 0.0);
        EXPECT_EQ(0, group.m_MinMarker);
        EXPECT_EQ(0, group.m_MaxMarker);
        EXPECT_EQ(0, group.GetMSLFieldLineCount());
    }
}

TEST(FieldLinesDataTest, MarkersByNumberAndFirstLineWinsTies)
{
    // The numbers are out of order, so the smallest is neither the first line added nor in the
    // first bound. Markers hold line numbers, not the values compared.
    std::unique_ptr<CFEMFieldLinesBoundGroup> group(MakeGroup({{3, 1, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 1, 0, 0, 0}}));
    group->FindMinMaxNumber();
    EXPECT_EQ(1, group->m_MinMarker);
    EXPECT_EQ(3, group->m_MaxMarker);
    EXPECT_TRUE(group->IsLineWithMinValue(1));
    EXPECT_FALSE(group->IsLineWithMinValue(3));
    EXPECT_TRUE(group->IsLineWithMaxValue(3));

    std::unique_ptr<CFEMFieldLinesBoundGroup> ties(MakeGroup({{4, 2.5, 0, 0, 0}, {5, 2.5, 0, 0, 0}}));
    ties->FindMinMaxLength();
    EXPECT_EQ(4, ties->m_MinMarker);
    EXPECT_EQ(4, ties->m_MaxMarker);
}

TEST(FieldLinesDataTest, MinusOneCountsAsNoMinimum)
{
    std::unique_ptr<CFEMFieldLinesBoundGroup> group(MakeGroup({{1, 0, 0, -1.0, 0}, {2, 0, 0, 3.0, 0}, {3, 0, 0, 5.0, 0}}));
    group->FindMinMaxKzap();
    EXPECT_EQ(2, group->m_MinMarker);
    EXPECT_EQ(3, group->m_MaxMarker);
}

TEST(FieldLinesDataTest, UtilityFactorMarkers)
{
    std::unique_ptr<CFEMFieldLinesBoundGroup> group(
        MakeGroup({{1, 0, 2.0, 0, 4.0}, {2, 0, 3.0, 0, 0.0}, {3, 0, 3.0, 0, 4.0}}));
    group->CalculateMSL(9, 5, 0, 0.0);
    EXPECT_EQ(2, group->m_MinMarker);  // Emax 0 gives factor 0
    EXPECT_EQ(3, group->m_MaxMarker);
    group->CalculateMSL(9, 4, 0, 0.0);
    EXPECT_EQ(2, group->m_MinMarker);
    EXPECT_EQ(1, group->m_MaxMarker);
    group->CalculateMSL(9, 7, 0, 0.0);  // unknown quantity keeps the markers
    EXPECT_EQ(2, group->m_MinMarker);
    EXPECT_EQ(1, group->m_MaxMarker);
}

TEST(FieldLinesDataTest, SelectionRules)
{
    struct Case
    {
        int rule;
        // Limits the selection for rules 2 to 5. A count above the number of lines selects them
        // all under rule 2, and a negative one selects none.
        int count;
        double threshold;
        std::vector<int> selected;
    } cases[] = {
        {0, 0, 0.0, {1, 2, 4, 3, 5}},  // increasing Kzap
        {1, 0, 2.0, {4, 2}},           // gradient above 2, decreasing
        {2, 10, 0.0, {4, 2, 3, 1, 5}},  // all, decreasing gradient
        {2, 2, 0.0, {4, 2}},
        {2, -1, 0.0, {}},
        {3, 2, 0.0, {4, 3}},           // Kzap > 0 increasing, stop at two
        {3, 0, 0.0, {4}},              // the first candidate is still admitted
        {4, 2, 0.0, {5, 3}},           // decreasing Emax
        {5, 1, 0.0, {4}},              // decreasing gradient / Emax
        {6, 5, 0.0, {}},
    };
    // gradients 1, 3, 2, 5, 0.5; Kzap -1, 0, 1.5, 0.8, 2.5; Emax 2, 5, 6, 4, 8
    std::unique_ptr<CFEMFieldLinesBoundGroup> group(MakeGroup({{1, 0, 1.0, -1.0, 2.0},
                                                               {2, 0, 3.0, 0.0, 5.0},
                                                               {3, 0, 2.0, 1.5, 6.0},
                                                               {4, 0, 5.0, 0.8, 4.0},
                                                               {5, 0, 0.5, 2.5, 8.0}}));
    for (const Case& c : cases)
    {
        // The same group serves all the cases, so the call has to discard the previous selection;
        // otherwise the empty results expected for some cases would still hold old lines.
        group->CalculateMSL(c.rule, 0, c.count, c.threshold);
        EXPECT_EQ(c.selected, Selection(*group)) << "rule " << c.rule << " count " << c.count;
    }
}

TEST(FieldLinesDataTest, DataRunsEveryGroupWithItsSettings)
{
    CFEMFieldLinesData data;
    // The settings are placed on the data object before CalculateMSL, which passes them on to the
    // groups. With a count of 1, each of the two groups selects its own steepest line: gradient 3
    // in the first, 7 in the second.
    data.m_SelectionRule = 2;
    data.m_MarkerQuantity = 2;
    data.m_SelectionCount = 1;
    data.AddBoundsGroup(MakeGroup({{1, 0, 1.0, 0, 0}, {2, 0, 3.0, 0, 0}}));
    data.AddBoundsGroup(MakeGroup({{1, 0, 7.0, 0, 0}, {2, 0, 6.0, 0, 0}}));
    data.CalculateMSL();
    CFEMFieldLinesBoundGroup* group = nullptr;
    ASSERT_TRUE(data.GetBoundsGroupAt(0, group));
    EXPECT_EQ((std::vector<int>{2}), Selection(*group));
    EXPECT_EQ(2, group->m_MaxMarker);
    ASSERT_TRUE(data.GetBoundsGroupAt(1, group));
    EXPECT_EQ((std::vector<int>{1}), Selection(*group));
    // A failed lookup also sets the output pointer to null, so the group found just before does
    // not linger in it.
    EXPECT_FALSE(data.GetBoundsGroupAt(-1, group));
    EXPECT_EQ(nullptr, group);
    EXPECT_FALSE(data.GetBoundsGroupAt(2, group));
}

TEST(FieldLinesDataTest, ClearDataZeroesSettingsButKeepsMethodParameters)
{
    CFEMFieldLinesData data;
    data.m_IsFirstTracing = true;
    data.m_IsSecondTracing = true;
    data.m_CurveClass = 3;
    data.m_SelectionThreshold = 2.5;
    data.m_StrengthMethod = 2;
    data.m_IsFormula = true;
    data.m_SubdomainSwitches = {1, 0};
    data.m_MethodVIT.A01 = 9.0;
    data.m_MethodWeidmann.C1 = 11.0;
    data.m_MethodFormula.A = 4.0;
    data.AddBoundsGroup(MakeGroup({{1, 0, 1.0, 0, 0}}));

    // Removes the groups and the subdomain switches but leaves the other settings for another run.
    data.DeleteData();
    EXPECT_EQ(0, data.GetBoundsGroupCount());
    EXPECT_TRUE(data.m_SubdomainSwitches.empty());
    EXPECT_EQ(3, data.m_CurveClass);
    EXPECT_TRUE(data.m_IsFormula);

    // DeleteData has left no groups, so one is added again to show that ClearData removes them as
    // well as resetting the settings.
    data.AddBoundsGroup(MakeGroup({{1, 0, 1.0, 0, 0}}));
    data.ClearData();
    EXPECT_EQ(0, data.GetBoundsGroupCount());
    EXPECT_FALSE(data.m_IsFirstTracing);
    EXPECT_FALSE(data.m_IsSecondTracing);
    EXPECT_EQ(0, data.m_CurveClass);
    EXPECT_EQ(0.0, data.m_SelectionThreshold);
    EXPECT_EQ(0, data.m_StrengthMethod);
    EXPECT_FALSE(data.m_IsFormula);
    EXPECT_EQ(9.0, data.m_MethodVIT.A01);
    EXPECT_EQ(11.0, data.m_MethodWeidmann.C1);
    EXPECT_EQ(4.0, data.m_MethodFormula.A);
}

TEST(FieldLinesDataTest, IndexAccessorsAnswerNullOutsideTheList)
{
    CFEMFieldLinesBound bound(3);
    bound.AddFieldLine(new CFEMFieldLine(0));
    CFEMFieldLine* line = nullptr;
    EXPECT_TRUE(bound.GetFieldLineAt(0, line));
    EXPECT_FALSE(bound.GetFieldLineAt(1, line));
    EXPECT_EQ(nullptr, line);
    EXPECT_EQ(1, bound.GetFieldLineCount());
    EXPECT_EQ(3, bound.GetNumber());

    CFEMFieldLinesBoundGroup group(2, 5, 0.25);
    CFEMFieldLinesBound other(1);
    // Starts at a real bound, so the null check below proves that the failed lookup overwrites the
    // pointer.
    CFEMFieldLinesBound* entry = &other;
    EXPECT_FALSE(group.GetFieldLinesBoundAt(0, entry));
    EXPECT_EQ(nullptr, entry);
    EXPECT_EQ(5, group.GetBoundType());
    EXPECT_EQ(0.25, group.GetBoundDelta());
}
