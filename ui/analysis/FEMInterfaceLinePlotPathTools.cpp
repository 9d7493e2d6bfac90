/*
 * Describes line and arc pieces as text, finds the turning direction of an arc and builds arc
 * pieces from a helper. GetOrientation and MakeArc share one test for degenerate points, so an arc
 * that MakeArc accepts is not one whose three points count as lying on a line.
 */
#include "FEMInterfaceLinePlotPathTools.h"

#include "FEMArcHelper.h"
#include "NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace
{
CString Number(double value)
{
    return CNumberFormat::Format(value, 'g', 8);
}

CString Pair(const char* name, double value)
{
    return CString(name) + " = " + Number(value);
}

int OrientationOf(double x1, double y1, double x2, double y2, double x3, double y3)
{
    // Twice the signed area of the triangle: (1,0), (0,1), (-1,0) gives 2, a counter-clockwise
    // turn.
    const double cross = (x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1);
    const double scale = std::max({std::hypot(x2 - x1, y2 - y1), std::hypot(x3 - x1, y3 - y1),
                                   std::hypot(x3 - x2, y3 - y2)});
    // The cross product grows with the square of the lengths, so the tolerance does too and the
    // verdict does not depend on the drawing's units. With a longest side of 2 the limit is 4e-12.
    // Coinciding points give a zero cross product and also end here.
    if (!std::isfinite(cross) || !std::isfinite(scale) || !(scale > 0.0) ||
        std::fabs(cross) <= 1e-12 * scale * scale)
        return -1;
    return cross > 0.0 ? 1 : 0;
}
} // namespace

CString CFEMInterfaceLinePlotPathTools::Describe(const CFEMInterfaceLinePlotSegment& piece, const CString& strLine,
                                                 const CString& strArc)
{
    const std::vector<CFEMInterfaceLinePlotNode>& n = piece.m_Nodes;
    if (piece.m_nKind == 2 && n.size() >= 3)
    {
        const CFEMArcHelper arc(n[0].GetX(), n[0].GetY(), n[1].GetX(), n[1].GetY(), n[2].GetX(), n[2].GetY());
        return strArc + " ( " + Pair("x0", arc.GetCenterPoint().GetX()) + ", " +
               Pair("y0", arc.GetCenterPoint().GetY()) + ", " + Pair("x1", n[0].GetX()) + ", " +
               Pair("y1", n[0].GetY()) + ", " + Pair("x2", n[1].GetX()) + ", " + Pair("y2", n[1].GetY()) + " )";
    }
    // An arc piece with only two nodes also lands here and is written as a line.
    if (n.size() >= 2)
        return strLine + " ( " + Pair("x1", n[0].GetX()) + ", " + Pair("y1", n[0].GetY()) + ", " +
               Pair("x2", n[1].GetX()) + ", " + Pair("y2", n[1].GetY()) + " )";
    return strLine;
}

int CFEMInterfaceLinePlotPathTools::GetOrientation(const CFEMInterfaceLinePlotSegment& piece)
{
    const std::vector<CFEMInterfaceLinePlotNode>& n = piece.m_Nodes;
    if (piece.m_nKind != 2 || n.size() < 3)
        return -1;
    return OrientationOf(n[0].GetX(), n[0].GetY(), n[1].GetX(), n[1].GetY(), n[2].GetX(), n[2].GetY());
}

BOOL CFEMInterfaceLinePlotPathTools::MakeArc(const CFEMArcHelper& helper, BOOL bClockwise,
                                             CFEMInterfaceLinePlotSegment& piece)
{
    const CFEMNodeHelper& s = helper.GetStartPoint();
    const CFEMNodeHelper& m = helper.GetMiddlePoint();
    const CFEMNodeHelper& e = helper.GetEndPoint();
    if (!helper.IsValid() || OrientationOf(s.GetX(), s.GetY(), m.GetX(), m.GetY(), e.GetX(), e.GetY()) < 0)
        return FALSE;
    const CFEMInterfaceLinePlotNode start(s.GetX(), s.GetY());
    const CFEMInterfaceLinePlotNode middle(m.GetX(), m.GetY());
    const CFEMInterfaceLinePlotNode end(e.GetX(), e.GetY());
    // bClockwise swaps the ends whatever way the helper's points run, so it yields a clockwise arc
    // only from counter-clockwise points.
    piece = bClockwise ? CFEMInterfaceLinePlotSegment(end, middle, start)
                       : CFEMInterfaceLinePlotSegment(start, middle, end);
    return TRUE;
}
