#include "TracelyDataLabel.h"
#include "TracelySubplot.h"

#include "GraphArchiveBytes.h"

#include <gtest/gtest.h>

namespace {

// A subplot (0, 0, 400, 300) with a plot area (60, 30, 360, 225) and a straight curve y = x over [0, 10].
struct LabelFixture : ::testing::Test {
    void SetUp() override
    {
        subplot.SetRect(0, 0, 400, 300);
        curve = subplot.AddDataSeries("c", {CTracelyPoint(0, 0), CTracelyPoint(10, 10)}, FALSE, FALSE, FALSE);
        subplot.ShowAll();
        transform = subplot.GetDataSeries()->GetTransform();
    }
    CTracelySubplot subplot;
    CTracelyPlotData* curve = nullptr;
    CTracelyTransform* transform = nullptr;
};

} // namespace

TEST_F(LabelFixture, SnapsToTheCurveAndFormatsValues)
{
    const int x = transform->ToScreenX(5.0);
    CTracelyDataLabel label(&subplot, curve, x, 0);
    const CPoint anchor = label.GetAnchor();
    EXPECT_EQ(x, anchor.x);
    EXPECT_NEAR(5.0, label.GetDataPoint().GetX(), 0.05);
    EXPECT_NEAR(label.GetDataPoint().GetX(), label.GetDataPoint().GetY(), 1e-9);
    EXPECT_STREQ("x", label.GetXName());
    EXPECT_STREQ("y", label.GetYName());
    // Minor steps of 0.4: two decimals; X moved by half a unit first, Y not.
    const double X = label.GetDataPoint().GetX();
    EXPECT_STREQ(CTracelyAxis::FormatValue(X, 2, TRUE), label.GetXValueText());
    EXPECT_STREQ(CTracelyAxis::FormatValue(X, 2, FALSE), label.GetYValueText());
    EXPECT_STREQ(CString("x = ") + label.GetXValueText(), label.GetLine1());
    // Left of the plot area the point is looked for at its edge, where this curve does not reach.
    CTracelyDataLabel atEdge(&subplot, curve, 0, 0);
    EXPECT_FALSE(atEdge.IsPlaced());
    EXPECT_FALSE(atEdge.SnapToCurve(-500, 0));
    EXPECT_TRUE(atEdge.SnapToCurve(transform->ToScreenX(0.0) + 1, 0));
    // Without a curve nothing is found.
    CTracelyDataLabel none(&subplot, nullptr, x, 0);
    EXPECT_FALSE(none.IsPlaced());
    EXPECT_TRUE(none.GetXValueText().IsEmpty());
}

TEST_F(LabelFixture, BoxPlacementAndSnapPoint)
{
    CTracelyDataLabel label(&subplot, curve, transform->ToScreenX(5.0), 0);
    const CPoint a = label.GetAnchor();
    label.PlaceBox(50, 14, 0);
    EXPECT_TRUE(label.IsPlaced());
    EXPECT_EQ(CRect(a.x + 10, a.y - 10 - 38, a.x + 70, a.y - 10), label.GetRect());
    // The nearest of the eight candidates is the lower left corner.
    EXPECT_EQ(CPoint(a.x + 11, a.y - 11), label.GetSnapPoint());
    label.SetComment("note");
    label.PlaceBox(50, 14, 80);
    EXPECT_EQ(3 * 14 + 10, label.GetRect().Height());
    EXPECT_EQ(90, label.GetRect().Width());

    // Near the right edge of the subplot the box moves left, the snap point with it.
    CTracelyDataLabel right(&subplot, curve, transform->ToScreenX(10.0), 0);
    ASSERT_EQ(346, right.GetAnchor().x);
    right.PlaceBox(200, 14, 0);
    EXPECT_EQ(400, right.GetRect().right);
    EXPECT_EQ(200 + 10, right.GetRect().Width());
    EXPECT_EQ(right.GetRect().bottom - 1, right.GetSnapPoint().y);
}

TEST_F(LabelFixture, OffsetsFollowTheBoxAndTheKeysMoveAlongTheCurve)
{
    const int x = transform->ToScreenX(5.0);
    CTracelyDataLabel label(&subplot, curve, x, 0);
    label.SetRect(label.GetAnchor().x - 30, 10, label.GetAnchor().x, 40);
    EXPECT_EQ(CPoint(-30, 40 - label.GetAnchor().y), label.GetOffset());
    label.MoveAlongCurve(20);
    EXPECT_EQ(x + 20, label.GetAnchor().x);
    EXPECT_EQ(label.GetAnchor().x - 30, label.GetRect().left);
    // Beyond the end of the curve it stays where it was and stays shown.
    label.MoveAlongCurve(1000);
    EXPECT_EQ(x + 20, label.GetAnchor().x);
    EXPECT_TRUE(label.IsPlaced());
    EXPECT_FALSE(label.OnKeyDown(0x41));
    EXPECT_TRUE(label.OnKeyDown(0x25));
    EXPECT_EQ(x + 19, label.GetAnchor().x);
}

TEST_F(LabelFixture, ArchiveKeepsTextsOffsetsAndReferences)
{
    CTracelyDataLabel label(&subplot, curve, transform->ToScreenX(3.0), 0);
    label.SetComment("peak");
    label.SetRect(100, 50, 160, 90);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&subplot);
        label.Serialize(ar);
        ar.Close();
    }
    const DWORD n = file.GetLength();
    BYTE* p = file.Detach();
    std::vector<BYTE> bytes(p, p + n);
    std::free(p);

    CMemFile in(bytes.data(), (UINT)bytes.size());
    CArchive ar(&in, CArchive::load);
    CTracelySubplot* read = static_cast<CTracelySubplot*>(ar.ReadObject(RUNTIME_CLASS(CTracelySubplot)));
    ASSERT_NE(nullptr, read);
    CTracelyDataLabel readLabel;
    readLabel.Serialize(ar);
    ar.Close();
    EXPECT_EQ(read, readLabel.GetSubplot());
    EXPECT_EQ(read->GetDataSeries()->GetCurve(0), readLabel.GetCurve());
    EXPECT_STREQ("peak", readLabel.GetComment());
    EXPECT_STREQ(label.GetXValueText(), readLabel.GetXValueText());
    EXPECT_EQ(label.GetOffset(), readLabel.GetOffset());
    EXPECT_FALSE(readLabel.IsPlaced());
    delete read;
}
