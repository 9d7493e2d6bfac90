#include "FEMElementHelper.h"

namespace {

// (ya - yb)(x - xb) - (xa - xb)(y - yb): not negative when (x, y) lies on the inner side
// of the edge a-b of a counter-clockwise triangle (or on the edge).
double EdgeSide(const CFEMNodeHelper& a, const CFEMNodeHelper& b, double x, double y)
{
    return (a.Y - b.Y) * (x - b.X) - (a.X - b.X) * (y - b.Y);
}

} // namespace

CFEMElementHelper::CFEMElementHelper()
    : Number(0)
{
}

CFEMElementHelper::CFEMElementHelper(int number, CFEMNodeHelper point1, CFEMNodeHelper point2,
                                     CFEMNodeHelper point3)
    : Point1(point1), Point2(point2), Point3(point3), Number(number)
{
}

CFEMElementHelper::CFEMElementHelper(CFEMElementHelper* other)
    : Number(0)
{
    if (other)
        *this = *other;
}

CFEMElementHelper::CFEMElementHelper(const CFEMElementHelper& other) = default;

CFEMElementHelper& CFEMElementHelper::operator=(const CFEMElementHelper& other) = default;

CFEMElementHelper::~CFEMElementHelper()
{
}

double CFEMElementHelper::GetDoubleSquare() const
{
    return (Point2.X - Point1.X) * (Point3.Y - Point1.Y) - (Point3.X - Point1.X) * (Point2.Y - Point1.Y);
}

int CFEMElementHelper::PtInElement(double x, double y) const
{
    if (EdgeSide(Point2, Point3, x, y) < 0.0)
        return 0;
    if (EdgeSide(Point3, Point1, x, y) < 0.0)
        return 0;
    if (EdgeSide(Point1, Point2, x, y) < 0.0)
        return 0;
    return 1;
}
