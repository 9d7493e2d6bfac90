/*
 * Collects the triangles of one region with their running sums, then turns the sums into a volume,
 * a centroid and a stress margin. A polygon is cut at the x trim line, then at the y trim line,
 * and then split into triangles that add to m_Volume, m_Area and the centroid sums. Axial mode and
 * trim line affect only polygons added later, so both are set before the first one. No method here
 * computes m_MaxStress; it has to be set before CalculateSafetyMargin.
 */
#include "FEMStressVolumeCurveData.h"

#include "FEMStressVolumeData.h"

#include <cmath>
#include <cstddef>

namespace
{
const double kPi = 3.1415926536;

// Cuts a polygon at the line coordinate == trim; keep(v) tells whether a
// point with coordinate v stays.
template <class Keep>
void TrimPolygon(std::vector<double>& a, std::vector<double>& b, double trim, Keep keep)
{
    // The arrays run in parallel: a holds the coordinate tested against the line, b the other one.
    // Callers have already checked that the sizes match.
    std::size_t n = a.size();
    bool dropped = false;
    for (std::size_t i = 0; i < n; ++i)
        if (!keep(a[i]))
            dropped = true;
    if (!dropped)
        return;
    // The walk needs the original vertices while a and b are rebuilt, hence the copies.
    std::vector<double> sa(a), sb(b);
    a.clear();
    b.clear();
    for (std::size_t i = 0; i < n; ++i)
    {
        std::size_t j = (i + 1 == n) ? 0 : i + 1;
        bool ki = keep(sa[i]);
        bool kj = keep(sa[j]);
        if (ki)
        {
            a.push_back(sa[i]);
            b.push_back(sb[i]);
        }
        if (ki != kj)
        {
            // The edge crosses the line at fraction t. From (0, 0) to (4, 8) with trim 1, t is
            // 0.25 and the new point is (1, 2). The ends differ in keep, so their coordinates
            // differ and the divisor is not 0.
            double t = (trim - sa[i]) / (sa[j] - sa[i]);
            // A vertex exactly on the line gives t of 0 or 1. It is kept as a vertex in its own
            // turn, so adding the crossing would duplicate it.
            if (t > 0.0 && t < 1.0)
            {
                a.push_back(trim);
                b.push_back(sb[i] + t * (sb[j] - sb[i]));
            }
        }
    }
}
} // namespace

tagFEMSTRESSVOLUMELINE& tagFEMSTRESSVOLUMELINE::operator=(const tagFEMSTRESSVOLUMELINE& other)
{
    x1 = other.x1;
    y1 = other.y1;
    x2 = other.x2;
    y2 = other.y2;
    return *this;
}

tagFEMSTRESSVOLUMEELEMENT&
tagFEMSTRESSVOLUMEELEMENT::operator=(const tagFEMSTRESSVOLUMEELEMENT& other)
{
    x1 = other.x1;
    y1 = other.y1;
    x2 = other.x2;
    y2 = other.y2;
    x3 = other.x3;
    y3 = other.y3;
    return *this;
}

CFEMStressVolumeCurveData::CFEMStressVolumeCurveData()
    : CFEMStressVolumeCurveData(nullptr, 0, 0.0, 0, 0.0, 0.0)
{
}

CFEMStressVolumeCurveData::CFEMStressVolumeCurveData(CFEMStressVolumeData* owner, int curve,
                                                     double depth, int trimKind, double trimX,
                                                     double trimY)
    : m_CurveNumber(curve), m_Depth(depth), m_MaxStress(0.0), m_AllowableStress(0.0),
      m_Volume(0.0), m_SafetyMargin(0.0), m_CentroidX(0.0), m_CentroidY(0.0), m_Area(0.0),
      m_Owner(owner), m_AxialMode(false), m_TrimKind(trimKind), m_TrimX(trimX), m_TrimY(trimY)
{
}

CFEMStressVolumeCurveData::CFEMStressVolumeCurveData(CFEMStressVolumeData* owner,
                                                     std::vector<int> boundaries, double depth,
                                                     int trimKind, double trimX, double trimY)
    : CFEMStressVolumeCurveData(owner, 0, depth, trimKind, trimX, trimY)
{
    m_Boundaries = boundaries;
}

CFEMStressVolumeCurveData::CFEMStressVolumeCurveData(const CFEMStressVolumeCurveData& other)
{
    // This constructor initialises no scalar member itself, so CopyFrom has to assign every one.
    CopyFrom(other);
}

CFEMStressVolumeCurveData::~CFEMStressVolumeCurveData() { DeleteRecords(); }

CFEMStressVolumeCurveData&
CFEMStressVolumeCurveData::operator=(const CFEMStressVolumeCurveData& other)
{
    if (this != &other)
    {
        // The old records must go first, because CopyFrom clears the pointer lists without
        // deleting what they point to.
        DeleteRecords();
        CopyFrom(other);
    }
    return *this;
}

void CFEMStressVolumeCurveData::CopyFrom(const CFEMStressVolumeCurveData& other)
{
    m_CurveNumber = other.m_CurveNumber;
    m_Boundaries = other.m_Boundaries;
    m_Depth = other.m_Depth;
    m_MaxStress = other.m_MaxStress;
    m_AllowableStress = other.m_AllowableStress;
    m_Volume = other.m_Volume;
    m_SafetyMargin = other.m_SafetyMargin;
    m_CentroidX = other.m_CentroidX;
    m_CentroidY = other.m_CentroidY;
    m_Area = other.m_Area;
    m_Lines.clear();
    m_Elements.clear();
    for (tagFEMSTRESSVOLUMELINE* line : other.m_Lines)
        if (line)
            m_Lines.push_back(new tagFEMSTRESSVOLUMELINE(*line));
    for (tagFEMSTRESSVOLUMEELEMENT* element : other.m_Elements)
        if (element)
            m_Elements.push_back(new tagFEMSTRESSVOLUMEELEMENT(*element));
    // The owner is shared, not cloned: the copy reads its law settings from the same object, which
    // must still exist when the margin is calculated.
    m_Owner = other.m_Owner;
    m_AxialMode = other.m_AxialMode;
    m_TrimKind = other.m_TrimKind;
    m_TrimX = other.m_TrimX;
    m_TrimY = other.m_TrimY;
}

void CFEMStressVolumeCurveData::DeleteRecords()
{
    for (tagFEMSTRESSVOLUMELINE* line : m_Lines)
        delete line;
    for (tagFEMSTRESSVOLUMEELEMENT* element : m_Elements)
        delete element;
    m_Lines.clear();
    m_Elements.clear();
}

void CFEMStressVolumeCurveData::SetAxialMode(bool axial) { m_AxialMode = axial; }

void CFEMStressVolumeCurveData::SetTrimLine(int kind, double x, double y)
{
    m_TrimKind = kind;
    m_TrimX = x;
    m_TrimY = y;
}

void CFEMStressVolumeCurveData::AddStressVolumeLine(double x1, double y1, double x2, double y2)
{
    tagFEMSTRESSVOLUMELINE* line = new tagFEMSTRESSVOLUMELINE;
    line->x1 = x1;
    line->y1 = y1;
    line->x2 = x2;
    line->y2 = y2;
    m_Lines.push_back(line);
}

void CFEMStressVolumeCurveData::AddStressVolumeElement(double x1, double y1, double x2, double y2,
                                                       double x3, double y3)
{
    std::vector<double> xs = {x1, x2, x3};
    std::vector<double> ys = {y1, y2, y3};
    AddStressVolumeElement(xs, ys);
}

void CFEMStressVolumeCurveData::AddStressVolumeElement(double x1, double y1, double x2, double y2,
                                                       double x3, double y3, double x4, double y4)
{
    std::vector<double> xs = {x1, x2, x3, x4};
    std::vector<double> ys = {y1, y2, y3, y4};
    AddStressVolumeElement(xs, ys);
}

void CFEMStressVolumeCurveData::AddStressVolumeElement(std::vector<double>& xs,
                                                       std::vector<double>& ys)
{
    TrimElementX(xs, ys);
    TrimElementY(xs, ys);
    AddElement(xs, ys);
}

void CFEMStressVolumeCurveData::TrimElementX(std::vector<double>& xs, std::vector<double>& ys)
{
    bool low = (m_TrimKind & 1) != 0;
    bool high = (m_TrimKind & 2) != 0;
    // Both bits together would leave only points lying on the line, so that pair switches x
    // trimming off.
    if ((low && high) || xs.size() != ys.size() || xs.size() < 3)
        return;
    double trim = m_TrimX;
    TrimPolygon(xs, ys, trim,
                [=](double v) { return !((low && v < trim) || (high && v > trim)); });
}

void CFEMStressVolumeCurveData::TrimElementY(std::vector<double>& xs, std::vector<double>& ys)
{
    bool low = (m_TrimKind & 4) != 0;
    bool high = (m_TrimKind & 8) != 0;
    if ((low && high) || xs.size() != ys.size() || xs.size() < 3)
        return;
    double trim = m_TrimY;
    // The arrays are swapped so that y is the tested coordinate and x is interpolated.
    TrimPolygon(ys, xs, trim,
                [=](double v) { return !((low && v < trim) || (high && v > trim)); });
}

void CFEMStressVolumeCurveData::AddElement(std::vector<double>& xs, std::vector<double>& ys)
{
    // A polygon cut away entirely arrives empty, and one that only touches the trim line may
    // arrive as a single point; neither adds a triangle.
    if (xs.size() != ys.size() || xs.size() < 3)
        return;
    // Fans out from vertex 0: four vertices give triangles 1-2-0 and 2-3-0. The areas add up
    // correctly for a convex polygon, and cutting a convex polygon at a straight line keeps it
    // convex.
    for (std::size_t i = 0; i + 2 < xs.size(); ++i)
        AddElement(xs[i + 1], ys[i + 1], xs[i + 2], ys[i + 2], xs[0], ys[0]);
}

void CFEMStressVolumeCurveData::AddElement(double x1, double y1, double x2, double y2, double x3,
                                           double y3)
{
    tagFEMSTRESSVOLUMEELEMENT* element = new tagFEMSTRESSVOLUMEELEMENT;
    element->x1 = x1;
    element->y1 = y1;
    element->x2 = x2;
    element->y2 = y2;
    element->x3 = x3;
    element->y3 = y3;
    m_Elements.push_back(element);

    // Half the cross product of two edges; the absolute value makes the vertex order irrelevant.
    double area = std::fabs((x2 - x1) * (y3 - y1) - (x3 - x1) * (y2 - y1)) / 2.0;
    double sumX = x1 + x2 + x3;
    // The swept volume is the area times the path of the centroid, 2 * pi * sumX / 3. For (1, 0),
    // (2, 0), (1, 1) the area is 0.5 and sumX is 4, which gives about 4.19. This needs x values
    // that are not negative.
    if (m_AxialMode)
        m_Volume += area * sumX * kPi * 2.0 / 3.0;
    else
        m_Volume += area;
    // These stay area-weighted sums until CalculateSafetyMargin divides them by m_Area.
    m_CentroidX += area * sumX / 3.0;
    m_CentroidY += area * (y1 + y2 + y3) / 3.0;
    m_Area += area;
}

void CFEMStressVolumeCurveData::CalculateSafetyMargin(double lengthUnit)
{
    m_AllowableStress = 0.0;
    m_SafetyMargin = 0.0;
    // The maximum stress is the divisor of the margin. Without a positive stress and volume, both
    // results stay 0 and m_Volume keeps its unscaled sum.
    if (m_MaxStress > 0.0 && m_Volume > 0.0)
    {
        // With lengthUnit 0.001 the whole factor is 0.001, so a sum of 5000 becomes 5. In planar
        // mode the sum is still an area here; the cubed unit fits once the depth, in the same
        // length unit, is multiplied in.
        m_Volume = m_Volume * lengthUnit * lengthUnit * lengthUnit * 1000000.0;
        if (!m_AxialMode)
            m_Volume *= m_Depth;
        // An own law with exponent 0 has no allowable stress.
        if (m_Owner && !(m_Owner->m_IsOwnLaw && m_Owner->m_ExponentM == 0.0))
        {
            // The built-in law lowers the allowable stress as the volume grows: volume 1 gives
            // (8.95 + 2.33) * 0.9 = 10.152.
            if (m_Owner->m_IsOwnLaw)
                m_AllowableStress =
                    m_Owner->m_FactorA * std::pow(m_Volume, -1.0 / m_Owner->m_ExponentM) +
                    m_Owner->m_AddendB;
            else
                m_AllowableStress = (8.95 * std::pow(m_Volume, -1.0 / 7.0) + 2.33) * 0.9;
            // A margin above 1 means the maximum stress lies below the allowable one.
            m_SafetyMargin = m_AllowableStress / m_MaxStress;
        }
    }
    // The centroid depends only on the area, so it is finished even when no stress was set.
    if (m_Area > 0.0)
    {
        m_CentroidX /= m_Area;
        m_CentroidY /= m_Area;
    }
}
