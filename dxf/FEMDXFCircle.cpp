/*
 * Reads a circle's centre and radius and turns them into two half circles, from bottom over right
 * to top and back over left. ReadPair fills the fields during the inherited pair loop; both
 * conversions then add the offset to the centre. Each tests the first half with ArcKind and makes
 * nothing unless it is a true arc.
 */
#include "FEMDXFCircle.h"

#include "FEMDXFTokenizer.h"
#include "FEMNodeHelper.h"

#include <cmath>

CFEMDXFCircle::CFEMDXFCircle(std::istream* stream) : CFEMDXFEntity(stream, 3), m_dRadius(0.0) {}

CFEMDXFCircle::~CFEMDXFCircle() {}

int CFEMDXFCircle::Read()
{
    return ReadPairs();
}

bool CFEMDXFCircle::ReadPair(int code)
{
    double* target = nullptr;
    switch (code)
    {
    case 10: target = &m_CenterPoint.x; break;
    case 20: target = &m_CenterPoint.y; break;
    case 30: target = &m_CenterPoint.z; break;
    case 40: target = &m_dRadius; break;
    default: return false;
    }
    *target = CFEMDXFTokenizer::ReadDouble(*m_pStream);
    return true;
}

int CFEMDXFCircle::GetObjectCount() const
{
    return 2;
}

int CFEMDXFCircle::ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset)
{
    if (model == nullptr)
        return 0;
    const double cx = m_CenterPoint.x + offset.x, cy = m_CenterPoint.y + offset.y, r = m_dRadius;
    // A circle without size is nothing.
    if (ArcKind(cx, cy - r, cx + r, cy, cx, cy + r) != 2)
        return 0;
    // The halves share the bottom and top nodes, which closes the outline. Centre (0, 0) and
    // radius 5 give nodes at (0, -5), (5, 0), (0, 5) and (-5, 0).
    CFEMNodeHelper* bottom = AddNode(model, cx, cy - r);
    CFEMNodeHelper* right = AddNode(model, cx + r, cy);
    CFEMNodeHelper* top = AddNode(model, cx, cy + r);
    CFEMNodeHelper* left = AddNode(model, cx - r, cy);
    AddArcSegment(model, bottom, right, top);
    AddArcSegment(model, top, left, bottom);
    return 0;
}

int CFEMDXFCircle::ConvertToGeometry(CObList* list, CFEMDXFPoint offset)
{
    if (list == nullptr)
        return 0;
    const double cx = m_CenterPoint.x + offset.x, cy = m_CenterPoint.y + offset.y, r = m_dRadius;
    if (ArcKind(cx, cy - r, cx + r, cy, cx, cy + r) != 2)
        return 0;
    AddGeometryArc(list, cx, cy - r, cx + r, cy, cx, cy + r);
    AddGeometryArc(list, cx, cy + r, cx - r, cy, cx, cy - r);
    return 0;
}

bool CFEMDXFCircle::IsWithinBounds() const
{
    // The centre's z is not tested, since conversion uses x and y alone.
    return IsUsable(m_CenterPoint) && CFEMNodeHelper::IsUsableCoordinate(m_dRadius);
}
