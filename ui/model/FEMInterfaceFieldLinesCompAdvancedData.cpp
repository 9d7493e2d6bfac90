/*
 * Copies, archives and compares five plain integers that belong to the field-line computation. The
 * pointer constructor relies on the assignment operator, and the comparison operators rely on
 * Compare. A field added here has to be carried through the constructor, assignment, both branches
 * of Serialize, SetDefault and Compare.
 */
#include "FEMInterfaceFieldLinesCompAdvancedData.h"

IMPLEMENT_SERIAL(CFEMInterfaceFieldLinesCompAdvancedData, CObject, 1)

CFEMInterfaceFieldLinesCompAdvancedData::CFEMInterfaceFieldLinesCompAdvancedData()
    : m_nTaskType(0)
    , m_nQuantity(0)
    , m_nShowContour(0)
    , m_nOptions(1)
    , m_nSpare(0)
{
}

// Delegating first gives the fields their defaults, which remain when the pointer is null.
CFEMInterfaceFieldLinesCompAdvancedData::CFEMInterfaceFieldLinesCompAdvancedData(const CFEMInterfaceFieldLinesCompAdvancedData* other)
    : CFEMInterfaceFieldLinesCompAdvancedData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceFieldLinesCompAdvancedData::~CFEMInterfaceFieldLinesCompAdvancedData()
{
}

CFEMInterfaceFieldLinesCompAdvancedData& CFEMInterfaceFieldLinesCompAdvancedData::operator=(const CFEMInterfaceFieldLinesCompAdvancedData& other)
{
    if (this == &other)
        return *this;
    m_nTaskType = other.m_nTaskType;
    m_nQuantity = other.m_nQuantity;
    m_nShowContour = other.m_nShowContour;
    m_nOptions = other.m_nOptions;
    m_nSpare = other.m_nSpare;
    return *this;
}

// The stream has no field names or count, so both branches must keep the same order; swapping two
// lines in one branch would exchange their values on loading.
void CFEMInterfaceFieldLinesCompAdvancedData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nTaskType;
        ar << m_nQuantity;
        ar << m_nShowContour;
        ar << m_nOptions;
        ar << m_nSpare;
    }
    else
    {
        ar >> m_nTaskType;
        ar >> m_nQuantity;
        ar >> m_nShowContour;
        ar >> m_nOptions;
        ar >> m_nSpare;
    }
}

void CFEMInterfaceFieldLinesCompAdvancedData::SetDefault()
{
    m_nTaskType = 0;
    m_nQuantity = 0;
    m_nShowContour = 0;
    // Matches the constructor: of the option bits only bit 0 is set.
    m_nOptions = 1;
    m_nSpare = 0;
}

// Returns 1 when all five fields agree, the spare one included, and 0 otherwise.
int CFEMInterfaceFieldLinesCompAdvancedData::Compare(const CFEMInterfaceFieldLinesCompAdvancedData& other) const
{
    if (m_nTaskType != other.m_nTaskType ||
        m_nQuantity != other.m_nQuantity ||
        m_nShowContour != other.m_nShowContour ||
        m_nOptions != other.m_nOptions ||
        m_nSpare != other.m_nSpare)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceFieldLinesCompAdvancedData& a, const CFEMInterfaceFieldLinesCompAdvancedData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceFieldLinesCompAdvancedData& a, const CFEMInterfaceFieldLinesCompAdvancedData& b)
{
    return a.Compare(b) != 1;
}
