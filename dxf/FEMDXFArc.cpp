/*
 * Reads an arc from DXF pairs and turns it into model segments or drawing geometry. Both
 * conversions go through GetPoints, which reduces centre, radius and angles to three points on the
 * arc.
 */
#include "FEMDXFArc.h"

#include "FEMDXFTokenizer.h"
#include "FEMNodeHelper.h"
#include "FEMInputData.h"

#include <cmath>

CFEMDXFArc::CFEMDXFArc(std::istream* stream)
    : CFEMDXFEntity(stream, 2), m_dRadius(0.0), m_dStartAngle(0.0), m_dEndAngle(0.0)
{
}

CFEMDXFArc::~CFEMDXFArc() {}

int CFEMDXFArc::Read()
{
    return ReadPairs();
}

// Returning false leaves the value unread in the stream, so the caller still has to deal with it.
bool CFEMDXFArc::ReadPair(int code)
{
    double* target = nullptr;
    switch (code)
    {
    case 10: target = &m_CenterPoint.x; break;
    case 20: target = &m_CenterPoint.y; break;
    case 30: target = &m_CenterPoint.z; break;
    case 40: target = &m_dRadius; break;
    case 50: target = &m_dStartAngle; break;
    case 51: target = &m_dEndAngle; break;
    default: return false;
    }
    *target = CFEMDXFTokenizer::ReadDouble(*m_pStream);
    return true;
}

// Fills points as x, y pairs in the order start, middle, end.
void CFEMDXFArc::GetPoints(const CFEMDXFPoint& offset, double points[6]) const
{
    double middle = (m_dStartAngle + m_dEndAngle) / 2.0;
    // A start above the end means the arc passes through 0 degrees, and the plain mean lies on the
    // opposite side. For 350 to 30 the mean 190 becomes 370 and then 10.
    if (m_dStartAngle > m_dEndAngle)
        middle += 180.0;
    if (middle >= 360.0)
        middle -= 360.0;
    const double angles[3] = {m_dStartAngle, middle, m_dEndAngle};
    const double cx = m_CenterPoint.x + offset.x, cy = m_CenterPoint.y + offset.y;
    for (int i = 0; i < 3; ++i)
    {
        const double radians = angles[i] * 3.141592654 * 0.005555555555555556;
        points[2 * i] = cx + m_dRadius * std::cos(radians);
        points[2 * i + 1] = cy + m_dRadius * std::sin(radians);
    }
}

int CFEMDXFArc::ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset)
{
    if (model == nullptr)
        return 0;
    double p[6];
    GetPoints(offset, p);
    // Kind 0 is dropped before a node is added, so it leaves nothing in the model; kind 1 becomes
    // a straight line from start to end.
    const int kind = ArcKind(p[0], p[1], p[2], p[3], p[4], p[5]);
    if (kind == 0)
        return 0;
    CFEMNodeHelper* start = AddNode(model, p[0], p[1]);
    if (kind == 1)
    {
        AddLine(model, start, AddNode(model, p[4], p[5]));
        return 0;
    }
    CFEMNodeHelper* middle = AddNode(model, p[2], p[3]);
    AddArcSegment(model, start, middle, AddNode(model, p[4], p[5]));
    return 0;
}

int CFEMDXFArc::ConvertToGeometry(CObList* list, CFEMDXFPoint offset)
{
    if (list == nullptr)
        return 0;
    double p[6];
    GetPoints(offset, p);
    AddGeometryArc(list, p[0], p[1], p[2], p[3], p[4], p[5]);
    return 0;
}

// The angles only have to be finite, since sine and cosine repeat every turn.
bool CFEMDXFArc::IsWithinBounds() const
{
    return IsUsable(m_CenterPoint) && CFEMNodeHelper::IsUsableCoordinate(m_dRadius) && std::isfinite(m_dStartAngle) &&
           std::isfinite(m_dEndAngle);
}
