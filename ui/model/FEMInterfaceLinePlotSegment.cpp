/*
 * Implements one piece of a line-plot path as a kind and a list of nodes. The constructors with
 * points set both together, two points giving kind 1 and three giving kind 2, but both members are
 * public and can drift apart later. Storing therefore fixes the number of points by the kind and
 * not by the list.
 */
#include "FEMInterfaceLinePlotSegment.h"

IMPLEMENT_SERIAL(CFEMInterfaceLinePlotSegment, CObject, 1)

CFEMInterfaceLinePlotSegment::CFEMInterfaceLinePlotSegment()
    : m_nKind(1)
{
}

// Both points are copied into the list, so the arguments need not outlive the call.
CFEMInterfaceLinePlotSegment::CFEMInterfaceLinePlotSegment(const CFEMInterfaceLinePlotNode& a,
                                                           const CFEMInterfaceLinePlotNode& b)
    : m_nKind(1)
    , m_Nodes{a, b}
{
}

CFEMInterfaceLinePlotSegment::CFEMInterfaceLinePlotSegment(const CFEMInterfaceLinePlotNode& a,
                                                           const CFEMInterfaceLinePlotNode& b,
                                                           const CFEMInterfaceLinePlotNode& c)
    : m_nKind(2)
    , m_Nodes{a, b, c}
{
}

CFEMInterfaceLinePlotSegment::CFEMInterfaceLinePlotSegment(const CFEMInterfaceLinePlotSegment* other)
    : CFEMInterfaceLinePlotSegment()
{
    if (other)
        *this = *other;
}

// Written out because CObject in MFC is not copyable, while the plot data keeps segments by value
// in a vector.
CFEMInterfaceLinePlotSegment::CFEMInterfaceLinePlotSegment(const CFEMInterfaceLinePlotSegment& other)
    : CObject()
    , m_nKind(other.m_nKind)
    , m_Nodes(other.m_Nodes)
{
}

CFEMInterfaceLinePlotSegment::~CFEMInterfaceLinePlotSegment()
{
}

CFEMInterfaceLinePlotSegment& CFEMInterfaceLinePlotSegment::operator=(const CFEMInterfaceLinePlotSegment& other)
{
    if (this != &other)
    {
        m_nKind = other.m_nKind;
        m_Nodes = other.m_Nodes;
    }
    return *this;
}

void CFEMInterfaceLinePlotSegment::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Exactly kind + 1 points, whatever the segment holds.
        ar << m_nKind;
        // Missing points are filled with (0, 0) and surplus ones dropped: kind 2 with two nodes
        // writes those two and then the origin.
        const size_t count = static_cast<size_t>(m_nKind == 2 ? 3 : 2);
        for (size_t i = 0; i < count; ++i)
        {
            CFEMInterfaceLinePlotNode node = i < m_Nodes.size() ? m_Nodes[i] : CFEMInterfaceLinePlotNode();
            node.Serialize(ar);
        }
    }
    else
    {
        int kind = 0;
        ar >> kind;
        // Checked before m_nKind is assigned, so a bad value leaves the segment as it was, and the
        // loop below runs only with a known number of points.
        if (kind != 1 && kind != 2)
            AfxThrowArchiveException(CArchiveException::generic);
        m_nKind = kind;
        // The bound is inclusive: kind 1 reads two nodes, kind 2 reads three.
        for (int i = 0; i <= kind; ++i)
        {
            CFEMInterfaceLinePlotNode node;
            node.Serialize(ar);
            m_Nodes.push_back(node);
        }
    }
}

int CFEMInterfaceLinePlotSegment::Compare(const CFEMInterfaceLinePlotSegment& other) const
{
    // Sizes must match before the loop, which indexes both lists with the same i.
    if (m_nKind != other.m_nKind || m_Nodes.size() != other.m_Nodes.size())
        return 0;
    for (size_t i = 0; i < m_Nodes.size(); ++i)
        if (m_Nodes[i].Compare(other.m_Nodes[i]) != 1)
            return 0;
    return 1;
}

void CFEMInterfaceLinePlotSegment::Scale(double factor)
{
    for (CFEMInterfaceLinePlotNode& node : m_Nodes)
        node.Scale(factor);
}

bool operator==(const CFEMInterfaceLinePlotSegment& a, const CFEMInterfaceLinePlotSegment& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceLinePlotSegment& a, const CFEMInterfaceLinePlotSegment& b)
{
    return a.Compare(b) != 1;
}
