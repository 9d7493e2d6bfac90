/*
 * Copies, archives and compares one start boundary of the field lines: its label, option and step.
 * Unlike the settings parts it can be copy-constructed, which lets a vector hold it by value. Both
 * copying constructors end in the assignment operator.
 */
#include "FEMInterfaceFieldLinesCompFieldLinesData.h"

IMPLEMENT_SERIAL(CFEMInterfaceFieldLinesCompFieldLinesData, CObject, 1)

CFEMInterfaceFieldLinesCompFieldLinesData::CFEMInterfaceFieldLinesCompFieldLinesData()
    : m_nBoundType(0)
    , m_dBoundDelta(0.0)
{
}

CFEMInterfaceFieldLinesCompFieldLinesData::CFEMInterfaceFieldLinesCompFieldLinesData(const CFEMInterfaceFieldLinesCompFieldLinesData* other)
    : CFEMInterfaceFieldLinesCompFieldLinesData()
{
    if (other)
        *this = *other;
}

// The base is default-constructed and the fields are then filled by the assignment, so a new field
// needs adding only there to be copied.
CFEMInterfaceFieldLinesCompFieldLinesData::CFEMInterfaceFieldLinesCompFieldLinesData(const CFEMInterfaceFieldLinesCompFieldLinesData& other)
    : CObject()
{
    *this = other;
}

CFEMInterfaceFieldLinesCompFieldLinesData::~CFEMInterfaceFieldLinesCompFieldLinesData()
{
}

CFEMInterfaceFieldLinesCompFieldLinesData& CFEMInterfaceFieldLinesCompFieldLinesData::operator=(const CFEMInterfaceFieldLinesCompFieldLinesData& other)
{
    if (this == &other)
        return *this;
    m_strBoundLabel = other.m_strBoundLabel;
    m_nBoundType = other.m_nBoundType;
    m_dBoundDelta = other.m_dBoundDelta;
    return *this;
}

// Label, type and step follow each other without tags, so both branches must keep this order.
void CFEMInterfaceFieldLinesCompFieldLinesData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_strBoundLabel;
        ar << m_nBoundType;
        ar << m_dBoundDelta;
    }
    else
    {
        ar >> m_strBoundLabel;
        ar >> m_nBoundType;
        ar >> m_dBoundDelta;
    }
}

// The step is compared exactly, without a tolerance: a step computed as 0.1 + 0.2 differs from one
// entered as 0.3.
int CFEMInterfaceFieldLinesCompFieldLinesData::Compare(const CFEMInterfaceFieldLinesCompFieldLinesData& other) const
{
    if (m_strBoundLabel != other.m_strBoundLabel ||
        m_nBoundType != other.m_nBoundType ||
        m_dBoundDelta != other.m_dBoundDelta)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceFieldLinesCompFieldLinesData& a, const CFEMInterfaceFieldLinesCompFieldLinesData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceFieldLinesCompFieldLinesData& a, const CFEMInterfaceFieldLinesCompFieldLinesData& b)
{
    return a.Compare(b) != 1;
}
