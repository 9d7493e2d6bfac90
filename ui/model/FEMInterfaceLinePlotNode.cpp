/*
 * Implements a two-coordinate point that can be copied, archived, compared and scaled. Segments
 * hold these points by value and pass their own Serialize, Compare and Scale calls on to them, so
 * a change here alters the archive layout and the equality of whole paths.
 */
#include "FEMInterfaceLinePlotNode.h"

#include "FEMInterfaceNumberUtils.h"

IMPLEMENT_SERIAL(CFEMInterfaceLinePlotNode, CObject, 1)

CFEMInterfaceLinePlotNode::CFEMInterfaceLinePlotNode()
    : m_dX(0.0)
    , m_dY(0.0)
{
}

CFEMInterfaceLinePlotNode::CFEMInterfaceLinePlotNode(double x, double y)
    : m_dX(x)
    , m_dY(y)
{
}

CFEMInterfaceLinePlotNode::CFEMInterfaceLinePlotNode(const CFEMInterfaceLinePlotNode* other)
    : CFEMInterfaceLinePlotNode()
{
    if (other)
        *this = *other;
}

// MFC's CObject cannot be copied, so no copy constructor would be generated; vectors of nodes need
// this one.
CFEMInterfaceLinePlotNode::CFEMInterfaceLinePlotNode(const CFEMInterfaceLinePlotNode& other)
    : CObject()
    , m_dX(other.m_dX)
    , m_dY(other.m_dY)
{
}

CFEMInterfaceLinePlotNode::~CFEMInterfaceLinePlotNode()
{
}

CFEMInterfaceLinePlotNode& CFEMInterfaceLinePlotNode::operator=(const CFEMInterfaceLinePlotNode& other)
{
    m_dX = other.m_dX;
    m_dY = other.m_dY;
    return *this;
}

void CFEMInterfaceLinePlotNode::Serialize(CArchive& ar)
{
    // X comes before Y in both branches; the two orders must stay the same.
    if (ar.IsStoring())
        ar << m_dX << m_dY;
    else
        ar >> m_dX >> m_dY;
}

int CFEMInterfaceLinePlotNode::Compare(const CFEMInterfaceLinePlotNode& other) const
{
    // Equality is decided by IsEqual for each coordinate, not by ==.
    return IsEqual(m_dX, other.m_dX) && IsEqual(m_dY, other.m_dY) ? 1 : 0;
}

void CFEMInterfaceLinePlotNode::Scale(double factor)
{
    m_dX *= factor;
    m_dY *= factor;
}

bool operator==(const CFEMInterfaceLinePlotNode& a, const CFEMInterfaceLinePlotNode& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceLinePlotNode& a, const CFEMInterfaceLinePlotNode& b)
{
    return a.Compare(b) != 1;
}
