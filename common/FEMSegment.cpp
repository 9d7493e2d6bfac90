/*
 * Provides what the segment kinds share: copying, the bounding-box test, moving and scaling, and
 * comparison of points. Points are borrowed, so copies refer to the same objects, and moving one
 * segment moves points that its neighbours may share. Length and the box are cached values, which
 * derived classes refresh in UpdateData.
 */
#include "FEMSegment.h"

#include "FEMGeometryTools.h"
#include "FEMNodeHelper.h"

#include <algorithm>

using FEMGeometry::kTolerance;

CFEMSegment::CFEMSegment()
    : StartPoint(nullptr), EndPoint(nullptr), Type(0), Number(0), Length(0.0), MinX(0.0), MinY(0.0), MaxX(0.0),
      MaxY(0.0)
{
}

CFEMSegment::CFEMSegment(int type, int number)
    : StartPoint(nullptr), EndPoint(nullptr), Type(type), Number(number), Length(0.0), MinX(0.0), MinY(0.0),
      MaxX(0.0), MaxY(0.0)
{
}

// A null source gives the same empty segment as the default constructor.
CFEMSegment::CFEMSegment(CFEMSegment* other) : CFEMSegment()
{
    if (other != nullptr)
        CFEMSegment::operator=(*other);
}

CFEMSegment::CFEMSegment(CFEMSegment const& other)
    : StartPoint(other.StartPoint), EndPoint(other.EndPoint), Type(other.Type), Number(other.Number),
      Length(other.Length), MinX(other.MinX), MinY(other.MinY), MaxX(other.MaxX), MaxY(other.MaxY)
{
}

CFEMSegment& CFEMSegment::operator=(CFEMSegment const& other)
{
    StartPoint = other.StartPoint;
    EndPoint = other.EndPoint;
    Type = other.Type;
    Number = other.Number;
    Length = other.Length;
    MinX = other.MinX;
    MinY = other.MinY;
    MaxX = other.MaxX;
    MaxY = other.MaxY;
    return *this;
}

CFEMSegment::~CFEMSegment() {}

bool CFEMSegment::IntersectObject(CFEMSegment* other)
{
    if (other == nullptr)
        return false;
    // Boxes that touch, or lie apart by no more than the tolerance, still pass. A pass does not
    // prove a crossing.
    return other->MaxX + kTolerance >= MinX && other->MinX - kTolerance <= MaxX &&
           other->MaxY + kTolerance >= MinY && other->MinY - kTolerance <= MaxY;
}

namespace
{
// The segment's own points, each object once.
std::vector<CFEMNodeHelper*> DistinctNodes(CFEMSegment* segment)
{
    // A point used twice would otherwise be moved twice: dx = 1 would shift it by 2.
    std::vector<CFEMNodeHelper*> nodes;
    segment->GetNodes(&nodes);
    std::vector<CFEMNodeHelper*> distinct;
    for (CFEMNodeHelper* node : nodes)
        if (node != nullptr && std::find(distinct.begin(), distinct.end(), node) == distinct.end())
            distinct.push_back(node);
    return distinct;
}
}  // namespace

void CFEMSegment::MovePoints(double dx, double dy)
{
    for (CFEMNodeHelper* node : DistinctNodes(this))
        node->Move(dx, dy);
    // The cached geometry is stale once the points move. Other segments sharing these points need
    // their own UpdateData call.
    UpdateData();
}

void CFEMSegment::ScalePoints(double centerX, double centerY, double factor)
{
    for (CFEMNodeHelper* node : DistinctNodes(this))
        node->Scale(centerX, centerY, factor);
    UpdateData();
}

bool CFEMSegment::IsEqualPoints(CFEMSegment* other)
{
    if (other == nullptr || other->GetType() != GetType())
        return false;
    std::vector<CFEMNodeHelper*> mine, theirs;
    GetNodes(&mine);
    other->GetNodes(&theirs);
    if (mine.size() != theirs.size())
        return false;
    // Addresses are compared, so equal coordinates in different point objects do not count.
    return std::equal(mine.begin(), mine.end(), theirs.begin()) ||
           std::equal(mine.begin(), mine.end(), theirs.rbegin());
}

void CFEMSegment::GetMinMax(double& minX, double& minY, double& maxX, double& maxY) const
{
    minX = MinX;
    minY = MinY;
    maxX = MaxX;
    maxY = MaxY;
}
