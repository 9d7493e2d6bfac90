/*
 * Converts drawings written by ezdxf into editor objects and compares them, one by one and in
 * order, with the lines, arcs and circles that ezdxf itself made of the same drawings. Each name
 * stands for a pair of files, the .dxf and an .expected list; ReadExpected parses the list, and
 * the test walks it while an index moves through the ObjectList.
 */
#include "DxfTestSupport.h"
#include "FEMDXFReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
const double kDegree = 3.14159265358979323846 / 180.0;

struct Expected
{
    std::string kind;
    std::vector<double> values;
};

// One shape per text line: its kind, then its numbers. The test takes the numbers by position, so
// LINE needs x and y of both ends, ARC the centre, radius, start and end angle in degrees, and
// CIRCLE the centre and radius.
std::vector<Expected> ReadExpected(const std::string& path)
{
    std::vector<Expected> out;
    std::istringstream in(ReadText(path));
    std::string line;
    while (std::getline(in, line))
    {
        std::istringstream fields(line);
        Expected e;
        fields >> e.kind;
        double v = 0.0;
        while (fields >> v)
            e.values.push_back(v);
        // A blank line leaves kind empty and is skipped.
        if (!e.kind.empty())
            out.push_back(e);
    }
    return out;
}

// Lines and polyline arcs agree to 1e-9. ARC entities turn their angles into radians with the constant
// 3.141592654 and become editor arcs through three points, which moves them by up to about 1e-7.
const double kLineTolerance = 1e-9;
const double kArcTolerance = 1e-7;

void ExpectNear(const CGeometryPoint& p, double x, double y, const std::string& where, double tolerance)
{
    EXPECT_NEAR(p.GetX(), x, tolerance) << where;
    EXPECT_NEAR(p.GetY(), y, tolerance) << where;
}
} // namespace

// The drawings were written by ezdxf, which also exploded them into lines, arcs and circles
// (tests/fixtures/dxf/make_fixtures.py): our editor objects must be the same geometry.
TEST(DxfEzdxfAgreement, ConversionMatchesTheIndependentExplosion)
{
    for (const char* name : {"ezdxf_r12_polyline", "ezdxf_r12_blocks", "ezdxf_r2000_crlf"})
    {
        SCOPED_TRACE(name);
        CFEMDXFReader reader;
        ASSERT_EQ(reader.ReadDXF(DxfFixture(std::string(name) + ".dxf").c_str()), 0);
        ObjectList objects;
        reader.ConvertToGeometryData(&objects);
        const std::vector<Expected> expected = ReadExpected(DxfFixture(std::string(name) + ".expected"));
        ASSERT_FALSE(expected.empty());
        // Counts editor objects, not expected shapes, because a CIRCLE takes two: LINE, CIRCLE,
        // ARC use index 0, then 1 and 2, then 3.
        int index = 0;
        for (const Expected& e : expected)
        {
            const std::string where = e.kind + " #" + std::to_string(index);
            if (e.kind == "LINE")
            {
                CGeometryLine* line = objects.Line(index++);
                ASSERT_NE(line, nullptr) << where;
                ExpectNear(line->GetStartPoint(), e.values[0], e.values[1], where, kLineTolerance);
                ExpectNear(line->GetEndPoint(), e.values[2], e.values[3], where, kLineTolerance);
            }
            else if (e.kind == "ARC")
            {
                CGeometryArc* arc = objects.Arc(index++);
                ASSERT_NE(arc, nullptr) << where;
                const double cx = e.values[0], cy = e.values[1], r = e.values[2];
                ExpectNear(arc->GetCenterPoint(), cx, cy, where, kArcTolerance);
                EXPECT_NEAR(arc->GetRadius(), r, kArcTolerance) << where;
                // The angles go through exact pi here, so the difference to the conversion's
                // rounded constant has to fit within kArcTolerance. Start and end are compared
                // separately, so an arc stored the wrong way round fails.
                ExpectNear(arc->GetStartPoint(), cx + r * std::cos(e.values[3] * kDegree),
                           cy + r * std::sin(e.values[3] * kDegree), where, kArcTolerance);
                ExpectNear(arc->GetEndPoint(), cx + r * std::cos(e.values[4] * kDegree),
                           cy + r * std::sin(e.values[4] * kDegree), where, kArcTolerance);
            }
            else if (e.kind == "CIRCLE")
            {
                // Two halves of that circle, the second going on where the first ends.
                const double cx = e.values[0], cy = e.values[1], r = e.values[2];
                CGeometryArc* first = objects.Arc(index++);
                CGeometryArc* second = objects.Arc(index++);
                ASSERT_TRUE(first != nullptr && second != nullptr) << where;
                for (CGeometryArc* arc : {first, second})
                {
                    ExpectNear(arc->GetCenterPoint(), cx, cy, where, kLineTolerance);
                    EXPECT_NEAR(arc->GetRadius(), r, kLineTolerance) << where;
                    // The length wanted is pi for any r: at r = 2 it is still 3.14159 and not
                    // 6.283, so the radius does not enter.
                    EXPECT_NEAR(arc->GetLength(), 3.1415926536, 1e-9) << where;
                }
                ExpectNear(second->GetStartPoint(), first->GetEndPoint().GetX(), first->GetEndPoint().GetY(), where,
                           kLineTolerance);
            }
        }
        // The walk cannot notice extra objects behind the last expected one; the count does.
        EXPECT_EQ(objects.GetCount(), index);
    }
}
