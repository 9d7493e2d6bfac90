/*
 * Runs the transitions of COrvantaEditState and compares its marks, mostly all seven at once
 * through Values, so a transition that disturbs a mark it should leave alone fails as well. The
 * tests start from a fresh object with every mark at zero. The expected vectors depend on the
 * order in which Values lists the marks.
 */
#include "OrvantaEditState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Editing, line-plot pick, comparison, result mode, frame ready, new, opened.
std::vector<int> Values(const COrvantaEditState& s)
{
    return {s.IsEditingGeometry(), s.IsPickingLinePlotPath(), s.ShowsLinePlotComparison(), s.GetResultDisplayMode(),
            s.IsFrameReady(),      s.IsNewDocument(),         s.IsOpenedDocument()};
}

} // namespace

TEST(EditState, StartsWithNothing)
{
    EXPECT_EQ(Values(COrvantaEditState()), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
}

TEST(EditState, ResetKeepsTheFramesMarks)
{
    COrvantaEditState s;
    s.BeginGeometryEditing();
    s.BeginLinePlotPick();
    s.ShowLinePlotComparison(1);
    s.SetResultDisplayMode(2);
    s.MarkFrameReady();
    s.MarkOpenedDocument();
    EXPECT_EQ(Values(s), (std::vector<int>{1, 1, 1, 2, 1, 0, 1}));
    // Reset clears the first four marks and leaves frame ready and opened as they were.
    s.Reset();
    EXPECT_EQ(Values(s), (std::vector<int>{0, 0, 0, 0, 1, 0, 1}));
}

TEST(EditState, ANewOrAnOpenedDocumentWaitsToBeReported)
{
    COrvantaEditState s;
    s.MarkOpenedDocument();
    // New and opened exclude each other: the later call wins and clears the earlier mark.
    s.MarkNewDocument();
    EXPECT_EQ(s.IsNewDocument(), 1);
    EXPECT_EQ(s.IsOpenedDocument(), 0);
    s.MarkOpenedDocument();
    EXPECT_EQ(s.IsNewDocument(), 0);
    EXPECT_EQ(s.IsOpenedDocument(), 1);
    s.DocumentReported();
    EXPECT_EQ(s.IsNewDocument(), 0);
    EXPECT_EQ(s.IsOpenedDocument(), 0);
}

TEST(EditState, TransitionsEachMoveOneMark)
{
    COrvantaEditState s;
    s.BeginGeometryEditing();
    EXPECT_EQ(Values(s), (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
    s.EndGeometryEditing();
    s.BeginLinePlotPick();
    EXPECT_EQ(Values(s), (std::vector<int>{0, 1, 0, 0, 0, 0, 0}));
    s.EndLinePlotPick();
    // The argument acts as a yes or no: 5 is read back as 1.
    s.ShowLinePlotComparison(5);
    EXPECT_EQ(Values(s), (std::vector<int>{0, 0, 1, 0, 0, 0, 0}));
    s.ShowLinePlotComparison(0);
    EXPECT_EQ(Values(s), (std::vector<int>{0, 0, 0, 0, 0, 0, 0}));
}
