/*
 * Carries the display settings of computed field lines between memory and an archive and tells
 * whether two sets match. The pointer constructor and assignment copy the same five values that
 * Serialize moves and Compare checks, so a new setting has to be added to each of them as well as
 * to both sets of defaults.
 */
#include "FEMInterfaceFieldLinesCompShowData.h"

IMPLEMENT_SERIAL(CFEMInterfaceFieldLinesCompShowData, CObject, 1)

CFEMInterfaceFieldLinesCompShowData::CFEMInterfaceFieldLinesCompShowData()
    : m_nShow(1)
    , m_nDisplay(3)
    , m_nShowMode(0)
    , m_nCount(10)
    , m_dThreshold(0.0)
{
}

// Delegating first puts the defaults in place, so a null pointer yields a default object.
CFEMInterfaceFieldLinesCompShowData::CFEMInterfaceFieldLinesCompShowData(const CFEMInterfaceFieldLinesCompShowData* other)
    : CFEMInterfaceFieldLinesCompShowData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceFieldLinesCompShowData::~CFEMInterfaceFieldLinesCompShowData()
{
}

CFEMInterfaceFieldLinesCompShowData& CFEMInterfaceFieldLinesCompShowData::operator=(const CFEMInterfaceFieldLinesCompShowData& other)
{
    if (this == &other)
        return *this;
    m_nShow = other.m_nShow;
    m_nDisplay = other.m_nDisplay;
    m_nShowMode = other.m_nShowMode;
    m_nCount = other.m_nCount;
    m_dThreshold = other.m_dThreshold;
    return *this;
}

void CFEMInterfaceFieldLinesCompShowData::Serialize(CArchive& ar)
{
    // Both branches must keep the same order, since the archive holds bare values without names.
    if (ar.IsStoring())
    {
        ar << m_nShow;
        ar << m_nDisplay;
        ar << m_nShowMode;
        ar << m_nCount;
        ar << m_dThreshold;
    }
    else
    {
        ar >> m_nShow;
        ar >> m_nDisplay;
        ar >> m_nShowMode;
        ar >> m_nCount;
        ar >> m_dThreshold;
    }
}

// Repeats the values of the default constructor's initialiser list; the two must be changed
// together.
void CFEMInterfaceFieldLinesCompShowData::SetDefault()
{
    m_nShow = 1;
    m_nDisplay = 3;
    m_nShowMode = 0;
    m_nCount = 10;
    m_dThreshold = 0.0;
}

// Returns 1 for equal and 0 for different, not a sort order. The threshold is compared exactly, so
// 0.1 and 0.1000001 differ.
int CFEMInterfaceFieldLinesCompShowData::Compare(const CFEMInterfaceFieldLinesCompShowData& other) const
{
    if (m_nShow != other.m_nShow ||
        m_nDisplay != other.m_nDisplay ||
        m_nShowMode != other.m_nShowMode ||
        m_nCount != other.m_nCount ||
        m_dThreshold != other.m_dThreshold)
        return 0;
    return 1;
}

bool operator==(const CFEMInterfaceFieldLinesCompShowData& a, const CFEMInterfaceFieldLinesCompShowData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceFieldLinesCompShowData& a, const CFEMInterfaceFieldLinesCompShowData& b)
{
    return a.Compare(b) != 1;
}
