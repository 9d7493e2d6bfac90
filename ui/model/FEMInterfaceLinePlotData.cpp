/*
 * Holds, compares and archives a line-plot request and turns it into a CFEMLinePlotData. The
 * constructors go through SetDefault, so an object starts with zero settings and empty lists.
 * Equality runs downwards: the operators call Compare, which asks each segment, which in turn asks
 * its nodes. Conversion leaves this object unchanged and builds new node and segment objects with
 * scaled coordinates for the target.
 */
#include "FEMInterfaceLinePlotData.h"

#include "FEMLinePlotData.h"
#include "FEMNodeHelper.h"
#include "FEMSegmentArc.h"
#include "FEMSegmentLine.h"

IMPLEMENT_SERIAL(CFEMInterfaceLinePlotData, CObject, 1)

CFEMInterfaceLinePlotData::CFEMInterfaceLinePlotData()
{
    // The four int members have no initialisers, so this call is what gives them a defined value.
    SetDefault();
}

// The copy constructor is deleted, so a copy is made through this form or by assignment. Null
// gives a default object.
CFEMInterfaceLinePlotData::CFEMInterfaceLinePlotData(const CFEMInterfaceLinePlotData* other)
    : CFEMInterfaceLinePlotData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceLinePlotData::~CFEMInterfaceLinePlotData()
{
}

CFEMInterfaceLinePlotData& CFEMInterfaceLinePlotData::operator=(const CFEMInterfaceLinePlotData& other)
{
    if (this == &other)
        return *this;
    m_nShow = other.m_nShow;
    m_nTaskType = other.m_nTaskType;
    m_nQuantity = other.m_nQuantity;
    m_nPathMode = other.m_nPathMode;
    m_BoundNumbers = other.m_BoundNumbers;
    m_Segments = other.m_Segments;
    return *this;
}

void CFEMInterfaceLinePlotData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nShow << m_nTaskType << m_nQuantity << m_nPathMode;
        // Each list is preceded by its length as an int, because the loader has no other way to
        // know where the list ends.
        ar << static_cast<int>(m_BoundNumbers.size());
        for (int number : m_BoundNumbers)
            ar << number;
        ar << static_cast<int>(m_Segments.size());
        // A direct Serialize call writes the fields without a class record, so the loader has to
        // read them back with the same direct call.
        for (CFEMInterfaceLinePlotSegment& segment : m_Segments)
            segment.Serialize(ar);
    }
    else
    {
        ar >> m_nShow >> m_nTaskType >> m_nQuantity >> m_nPathMode;
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i)
        {
            int number = 0;
            ar >> number;
            m_BoundNumbers.push_back(number);
        }
        ar >> count;
        for (int i = 0; i < count; ++i)
        {
            CFEMInterfaceLinePlotSegment segment;
            segment.Serialize(ar);
            m_Segments.push_back(segment);
        }
    }
}

void CFEMInterfaceLinePlotData::SetDefault()
{
    m_nShow = 0;
    m_nTaskType = 0;
    m_nQuantity = 0;
    m_nPathMode = 0;
    m_BoundNumbers.clear();
    m_Segments.clear();
}

int CFEMInterfaceLinePlotData::Compare(const CFEMInterfaceLinePlotData& other) const
{
    if (m_nShow != other.m_nShow || m_nTaskType != other.m_nTaskType || m_nQuantity != other.m_nQuantity ||
        m_nPathMode != other.m_nPathMode)
        return 0;
    if (m_BoundNumbers != other.m_BoundNumbers || m_Segments.size() != other.m_Segments.size())
        return 0;
    for (size_t i = 0; i < m_Segments.size(); ++i)
        if (m_Segments[i].Compare(other.m_Segments[i]) != 1)
            return 0;
    return 1;
}

void CFEMInterfaceLinePlotData::ConvertToSoltraneData(CFEMLinePlotData* target, double scale) const
{
    if (!target)
        return;
    // Must come before the filling below, since the path is built with push_back and would
    // otherwise follow the old pieces.
    target->ClearData();
    target->Quantity = m_nQuantity;
    target->PathMode = m_nPathMode;
    target->BoundaryNumbers = m_BoundNumbers;
    for (const CFEMInterfaceLinePlotSegment& segment : m_Segments)
    {
        // Kind 1 needs two nodes, every other value is treated as an arc with three. A segment
        // with fewer is left out, for example kind 2 with two nodes, because points[2] would not
        // exist; surplus nodes are ignored.
        const size_t count = static_cast<size_t>(segment.m_nKind == 1 ? 2 : 3);
        if (segment.m_Nodes.size() < count)
            continue;
        // With scale 0.001 a node at (20, 5) becomes (0.02, 0.005); the stored nodes keep their
        // values.
        std::vector<CFEMNodeHelper*> points;
        for (size_t i = 0; i < count; ++i)
            points.push_back(new CFEMNodeHelper(1, segment.m_Nodes[i].GetX() * scale,
                                                segment.m_Nodes[i].GetY() * scale));
        if (segment.m_nKind == 1)
            target->Path.push_back(new CFEMSegmentLine(1, points[0], points[1]));
        else
            target->Path.push_back(new CFEMSegmentArc(1, points[0], points[1], points[2]));
    }
}

bool operator==(const CFEMInterfaceLinePlotData& a, const CFEMInterfaceLinePlotData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceLinePlotData& a, const CFEMInterfaceLinePlotData& b)
{
    return a.Compare(b) != 1;
}
