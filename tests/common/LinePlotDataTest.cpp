/*
 * Checks what the line plot data owns and when it deletes it. Subclasses of the point, segment and
 * sample types raise global counters in their destructors, so a test can hand objects over, clear
 * or destroy the data, and compare the number of deletions with the number created. The fixture
 * zeroes the counters before each test. Compile-time checks add that the owning types cannot be
 * copied, while a sample can.
 */
#include "FEMLinePlotData.h"
#include "FEMLinePlotDataSegment.h"
#include "FEMLinePlotDataSerie.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace
{
// Objects that count their destruction.
int g_deletedPoints = 0;
// Lines and arcs are counted together.
int g_deletedSegments = 0;
int g_deletedSamples = 0;

// The destructor overrides a virtual one, so a delete through a CFEMNodeHelper pointer is counted
// too.
class CountedPoint : public CFEMNodeHelper
{
public:
    CountedPoint(int number, double x, double y) : CFEMNodeHelper(number, x, y) {}
    ~CountedPoint() override { ++g_deletedPoints; }
};

class CountedLine : public CFEMSegmentLine
{
public:
    CountedLine(int number, CFEMNodeHelper* start, CFEMNodeHelper* end) : CFEMSegmentLine(number, start, end) {}
    ~CountedLine() override { ++g_deletedSegments; }
};

class CountedArc : public CFEMSegmentArc
{
public:
    CountedArc(int number, CFEMNodeHelper* start, CFEMNodeHelper* middle, CFEMNodeHelper* end)
        : CFEMSegmentArc(number, start, middle, end) {}
    ~CountedArc() override { ++g_deletedSegments; }
};

class CountedSample : public CFEMLinePlotDataSegment
{
public:
    explicit CountedSample(int number) : CFEMLinePlotDataSegment(number, 0.0, 0.0, 0.0, 0.0) {}
    ~CountedSample() override { ++g_deletedSamples; }
};

class LinePlotDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_deletedPoints = 0;
        g_deletedSegments = 0;
        g_deletedSamples = 0;
    }

    // A path of two lines, each on points of its own.
    static void AddTwoLines(CFEMLinePlotData& data)
    {
        // Points 2 and 3 have the same coordinates but are separate objects, so deleting this path
        // counts four points. The data takes over everything allocated here.
        data.Path.push_back(new CountedLine(1, new CountedPoint(1, 0.0, 0.0), new CountedPoint(2, 1.0, 0.0)));
        data.Path.push_back(new CountedLine(2, new CountedPoint(3, 1.0, 0.0), new CountedPoint(4, 1.0, 1.0)));
    }

    // The caller owns the result until it is given to AddDataSerie or deleted.
    static CFEMLinePlotDataSerie* SerieWithSamples(int number, int samples)
    {
        CFEMLinePlotDataSerie* serie = new CFEMLinePlotDataSerie(number);
        for (int i = 0; i < samples; ++i)
            serie->Samples.push_back(new CountedSample(number));
        return serie;
    }
};
} // namespace

// A member-wise copy would hold the same raw pointers, and both objects would delete them.
static_assert(!std::is_copy_constructible<CFEMLinePlotData>::value, "the plot data owns its path and series");
static_assert(!std::is_copy_assignable<CFEMLinePlotData>::value, "the plot data owns its path and series");
static_assert(!std::is_copy_constructible<CFEMLinePlotDataSerie>::value, "a series owns its samples");
static_assert(!std::is_copy_assignable<CFEMLinePlotDataSerie>::value, "a series owns its samples");
static_assert(std::is_copy_constructible<CFEMLinePlotDataSegment>::value, "a sample is a plain value");

TEST_F(LinePlotDataTest, NewDataIsEmpty)
{
    CFEMLinePlotData data;
    EXPECT_EQ(0, data.Quantity);
    EXPECT_EQ(0, data.PathMode);
    EXPECT_TRUE(data.BoundaryNumbers.empty());
    EXPECT_TRUE(data.Path.empty());
    EXPECT_EQ(0, data.GetDataSerieCount());
}

TEST_F(LinePlotDataTest, ShortAndFullSamples)
{
    CFEMLinePlotDataSegment shortForm(3, 0.5, 1.0, 2.0, 7.5);
    EXPECT_EQ(1, shortForm.GetType());
    EXPECT_EQ(3, shortForm.GetNumber());
    EXPECT_EQ(0.5, shortForm.D1);
    EXPECT_EQ(1.0, shortForm.D2);
    EXPECT_EQ(2.0, shortForm.D3);
    EXPECT_EQ(7.5, shortForm.D4);
    EXPECT_EQ(0.0, shortForm.D5);
    EXPECT_EQ(0, shortForm.I1);
    EXPECT_EQ(0, shortForm.I2);

    CFEMLinePlotDataSegment fullForm(4, 1.5, 2.5, 3.5, -1.0, 2.0, 1, 0);
    EXPECT_EQ(2, fullForm.GetType());
    EXPECT_EQ(4, fullForm.GetNumber());
    EXPECT_EQ(-1.0, fullForm.D4);
    EXPECT_EQ(2.0, fullForm.D5);
    EXPECT_EQ(1, fullForm.I1);
    EXPECT_EQ(0, fullForm.I2);

    CFEMLinePlotDataSegment copy(fullForm);
    EXPECT_EQ(2, copy.GetType());
    EXPECT_EQ(2.0, copy.D5);
    // Assigning a short sample over a full one must also clear the extra fields: D5 goes from 2.0
    // back to 0.0.
    copy = shortForm;
    EXPECT_EQ(1, copy.GetType());
    EXPECT_EQ(3, copy.GetNumber());
    EXPECT_EQ(0.0, copy.D5);
}

TEST_F(LinePlotDataTest, GetDataSerieAtAnswersOnlyForEntries)
{
    CFEMLinePlotData data;
    CFEMLinePlotDataSerie* first = new CFEMLinePlotDataSerie(1);
    data.AddDataSerie(first);
    data.AddDataSerie(nullptr);           // ignored
    data.Series.push_back(nullptr);       // a producer may leave a null entry
    // The count covers entries, not usable series: one real and one null make 2, and the
    // AddDataSerie(nullptr) call added none.
    EXPECT_EQ(2, data.GetDataSerieCount());

    // Preset to a non-null pointer before each failing call, so that nullptr afterwards shows that
    // the call itself reset it.
    CFEMLinePlotDataSerie* serie = first;
    EXPECT_FALSE(data.GetDataSerieAt(-1, serie));
    EXPECT_EQ(nullptr, serie);
    serie = first;
    EXPECT_FALSE(data.GetDataSerieAt(2, serie));
    EXPECT_EQ(nullptr, serie);
    serie = first;
    EXPECT_FALSE(data.GetDataSerieAt(1, serie));
    EXPECT_EQ(nullptr, serie);
    EXPECT_TRUE(data.GetDataSerieAt(0, serie));
    EXPECT_EQ(first, serie);
}

TEST_F(LinePlotDataTest, ClearDataDeletesThePathWithItsPoints)
{
    CFEMLinePlotData data;
    data.Quantity = 4;
    data.PathMode = 1;
    data.BoundaryNumbers = {3, 5};
    AddTwoLines(data);
    data.AddDataSerie(SerieWithSamples(1, 2));

    data.ClearData();
    EXPECT_EQ(4, g_deletedPoints);
    EXPECT_EQ(2, g_deletedSegments);
    EXPECT_EQ(2, g_deletedSamples);
    EXPECT_EQ(0, data.Quantity);
    EXPECT_EQ(0, data.PathMode);
    EXPECT_TRUE(data.Path.empty());
    EXPECT_TRUE(data.BoundaryNumbers.empty());
    EXPECT_EQ(0, data.GetDataSerieCount());

    // A second clear has nothing left to delete.
    data.ClearData();
    // Unchanged counts show that the first clear also emptied the lists; pointers left behind
    // would be deleted twice.
    EXPECT_EQ(4, g_deletedPoints);
    EXPECT_EQ(2, g_deletedSegments);
}

TEST_F(LinePlotDataTest, DeleteDataKeepsTheRequest)
{
    CFEMLinePlotData data;
    data.Quantity = 3;
    data.PathMode = 1;
    data.BoundaryNumbers = {7};
    AddTwoLines(data);
    // An arc brings three points, its middle one included: 4 + 3 = 7 points and 2 + 1 = 3
    // segments.
    data.Path.push_back(new CountedArc(3, new CountedPoint(5, 1.0, 0.0), new CountedPoint(6, 0.0, 1.0),
                                       new CountedPoint(7, -1.0, 0.0)));
    // A null entry must be skipped and is not counted.
    data.Path.push_back(nullptr);
    data.DeleteData();
    EXPECT_EQ(7, g_deletedPoints);
    EXPECT_EQ(3, g_deletedSegments);
    EXPECT_EQ(3, data.Quantity);
    EXPECT_EQ(1, data.PathMode);
    // The boundary numbers go together with the path, while Quantity and PathMode stay; ClearData
    // sets those two to zero as well.
    EXPECT_TRUE(data.BoundaryNumbers.empty());
    EXPECT_TRUE(data.Path.empty());
}

TEST_F(LinePlotDataTest, APointServingTwoSegmentsIsDeletedOnce)
{
    CFEMLinePlotData data;
    // Both lines point to this object, so four references stand for three points. Deleting the
    // points segment by segment would delete it twice.
    CountedPoint* shared = new CountedPoint(2, 1.0, 0.0);
    data.Path.push_back(new CountedLine(1, new CountedPoint(1, 0.0, 0.0), shared));
    data.Path.push_back(new CountedLine(2, shared, new CountedPoint(3, 1.0, 1.0)));
    data.ClearData();
    EXPECT_EQ(3, g_deletedPoints);
    EXPECT_EQ(2, g_deletedSegments);
}

TEST_F(LinePlotDataTest, DestructionDeletesSeriesAndTheirSamples)
{
    {
        // The inner scope ends the data's life before the counts are read.
        CFEMLinePlotData data;
        AddTwoLines(data);
        data.AddDataSerie(SerieWithSamples(1, 3));
        data.AddDataSerie(SerieWithSamples(2, 1));
    }
    EXPECT_EQ(4, g_deletedSamples);
    EXPECT_EQ(4, g_deletedPoints);
    EXPECT_EQ(2, g_deletedSegments);

    // Starts from zero again, because the four samples above were already counted.
    g_deletedSamples = 0;
    CFEMLinePlotDataSerie* serie = SerieWithSamples(5, 2);
    serie->Samples.push_back(nullptr);
    EXPECT_EQ(5, serie->Number);
    delete serie;
    EXPECT_EQ(2, g_deletedSamples);
}
