/*
 * Reads a polyline's vertices and bulges and turns the stretches between them into lines or arcs.
 * ReadPair keeps the two lists the same length, so index i gives a vertex and the bulge of the
 * segment leaving it. GetSegmentCount and GetMiddlePoint serve both conversions. The model version
 * shares nodes between neighbouring segments, while the editor version makes separate objects.
 */
#include "FEMDXFLWPolyline.h"

#include "FEMDXFTokenizer.h"
#include "FEMInputData.h"
#include "FEMNodeHelper.h"

#include <cmath>

CFEMDXFLWPolyline::CFEMDXFLWPolyline(std::istream* stream) : CFEMDXFEntity(stream, 4), m_bClosed(0), m_dLastX(0.0) {}

CFEMDXFLWPolyline::~CFEMDXFLWPolyline() {}

int CFEMDXFLWPolyline::Read()
{
    return ReadPairs();
}

bool CFEMDXFLWPolyline::ReadPair(int code)
{
    std::istream& in = *m_pStream;
    switch (code)
    {
    case 10:
        // The x waits here until code 20 brings y and completes the vertex, so 10 has to come
        // before 20.
        m_dLastX = CFEMDXFTokenizer::ReadDouble(in);
        return true;
    case 20:
    {
        const double y = CFEMDXFTokenizer::ReadDouble(in);
        m_Vertices.push_back(CFEMDXFPoint(m_dLastX, y, 0.0));
        m_Bulges.push_back(0.0);
        return true;
    }
    case 42:
    {
        const double bulge = CFEMDXFTokenizer::ReadDouble(in);
        // A bulge belongs to the vertex read last; one before the first vertex is dropped.
        if (!m_Bulges.empty())
            m_Bulges.back() = bulge;
        return true;
    }
    case 70:
        // Bit 0 alone decides: 129 is closed, 128 is open.
        m_bClosed = (CFEMDXFTokenizer::ReadInt(in) & 1) ? 1 : 0;
        return true;
    case 90:
        CFEMDXFTokenizer::ReadInt(in);
        return true;
    default:
        return false;
    }
}

int CFEMDXFLWPolyline::GetObjectCount() const
{
    // An upper bound: an open polyline of 4 vertices makes at most 3 segments, a closed one 4.
    return m_Vertices.empty() ? 1 : int(m_Vertices.size());
}

int CFEMDXFLWPolyline::GetSegmentCount() const
{
    const int v = int(m_Vertices.size());
    // An open polyline without vertices gives -1, which ConvertToGeometry turns away.
    return m_bClosed ? v : v - 1;
}

void CFEMDXFLWPolyline::GetMiddlePoint(int i, const CFEMDXFPoint& s, const CFEMDXFPoint& e, double& mx,
                                       double& my) const
{
    const double dx = e.x - s.x, dy = e.y - s.y, bulge = m_Bulges[size_t(i)];
    // The point lies off the chord's middle by bulge times half the chord, to the right of the
    // direction for a positive bulge. From (0, 0) to (2, 0) with bulge 1 it is (1, -1), a half
    // circle.
    mx = s.x + dx / 2.0 + 0.5 * bulge * dy;
    my = s.y + dy / 2.0 + 0.5 * bulge * -dx;
}

int CFEMDXFLWPolyline::ConvertToFEM(CFEMInputData* model, CFEMDXFPoint offset)
{
    const int v = int(m_Vertices.size());
    if (model == nullptr || v < 3)
        return 0;
    auto place = [&](int i) {
        const CFEMDXFPoint& p = m_Vertices[size_t(i)];
        return CFEMDXFPoint(p.x + offset.x, p.y + offset.y, 0.0);
    };
    CFEMNodeHelper* first = AddNode(model, place(0).x, place(0).y);
    CFEMNodeHelper* start = first;
    const int segments = GetSegmentCount();
    for (int i = 0; i < segments; ++i)
    {
        const int j = (i + 1) % v;
        const CFEMDXFPoint s = place(i), e = place(j);
        // A vertex repeated in place makes no segment.
        if (j != 0 && !IsLine(start->X, start->Y, e.x, e.y))
            continue;
        // A closed outline that repeats its first vertex at the end closes on the first node.
        const bool closing = j == 0 || (m_bClosed && j == v - 1 && !IsLine(first->X, first->Y, e.x, e.y));
        // A closed square with its first corner repeated as fifth vertex closes at j = 4 and gets
        // 4 nodes; the last pass then joins the first node to itself and makes nothing.
        CFEMNodeHelper* end = closing ? first : AddNode(model, e.x, e.y);
        if (m_Bulges[size_t(i)] == 0.0)
            AddLine(model, start, end);
        else
        {
            double mx = 0.0, my = 0.0;
            GetMiddlePoint(i, s, e, mx, my);
            AddArc(model, start, mx, my, end);
        }
        start = end;
    }
    return 0;
}

int CFEMDXFLWPolyline::ConvertToGeometry(CObList* list, CFEMDXFPoint offset)
{
    const int segments = GetSegmentCount();
    if (list == nullptr || segments <= 0)
        return 0;
    const int v = int(m_Vertices.size());
    for (int i = 0; i < segments; ++i)
    {
        const CFEMDXFPoint& a = m_Vertices[size_t(i)];
        const CFEMDXFPoint& b = m_Vertices[size_t((i + 1) % v)];
        const CFEMDXFPoint s(a.x + offset.x, a.y + offset.y, 0.0), e(b.x + offset.x, b.y + offset.y, 0.0);
        if (m_Bulges[size_t(i)] == 0.0)
            AddGeometryLine(list, s.x, s.y, e.x, e.y);
        else
        {
            double mx = 0.0, my = 0.0;
            GetMiddlePoint(i, s, e, mx, my);
            AddGeometryArc(list, s.x, s.y, mx, my, e.x, e.y);
        }
    }
    return 0;
}

bool CFEMDXFLWPolyline::IsWithinBounds() const
{
    for (const CFEMDXFPoint& vertex : m_Vertices)
        if (!IsUsable(vertex))
            return false;
    for (double bulge : m_Bulges)
        if (!std::isfinite(bulge))
            return false;
    return true;
}
