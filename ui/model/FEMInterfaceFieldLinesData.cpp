/*
 * Implements the field line settings of the result plot: three ints and an ordered list of
 * boundary labels. SetDefault supplies the initial state for both constructors, and the equality
 * operators rest on Compare.
 */
#include "FEMInterfaceFieldLinesData.h"

IMPLEMENT_SERIAL(CFEMInterfaceFieldLinesData, CObject, 1)

CFEMInterfaceFieldLinesData::CFEMInterfaceFieldLinesData()
{
    SetDefault();
}

// The delegated constructor has already set the defaults, which remain if the pointer is null.
CFEMInterfaceFieldLinesData::CFEMInterfaceFieldLinesData(const CFEMInterfaceFieldLinesData* other)
    : CFEMInterfaceFieldLinesData()
{
    if (other)
        *this = *other;
}

CFEMInterfaceFieldLinesData::~CFEMInterfaceFieldLinesData()
{
}

CFEMInterfaceFieldLinesData& CFEMInterfaceFieldLinesData::operator=(const CFEMInterfaceFieldLinesData& other)
{
    if (this == &other)
        return *this;
    m_nShow = other.m_nShow;
    m_nShow2 = other.m_nShow2;
    m_nOptions = other.m_nOptions;
    m_BoundLabels = other.m_BoundLabels;
    return *this;
}

void CFEMInterfaceFieldLinesData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // The label count goes before the labels so that loading knows how many strings to read.
        ar << m_nShow << m_nShow2 << m_nOptions << static_cast<int>(m_BoundLabels.size());
        for (const CString& label : m_BoundLabels)
            ar << label;
    }
    else
    {
        int count = 0;
        ar >> m_nShow >> m_nShow2 >> m_nOptions >> count;
        // A count of 0 reads no labels.
        for (int i = 0; i < count; ++i)
        {
            CString label;
            ar >> label;
            m_BoundLabels.push_back(label);
        }
    }
}

void CFEMInterfaceFieldLinesData::SetDefault()
{
    m_nShow = 0;
    m_nShow2 = 0;
    m_nOptions = 0;
    m_BoundLabels.clear();
}

// Labels are compared by position as well as content: A, B against B, A gives 0, as does a list of
// another length.
int CFEMInterfaceFieldLinesData::Compare(const CFEMInterfaceFieldLinesData& other) const
{
    if (m_nShow != other.m_nShow || m_nShow2 != other.m_nShow2 || m_nOptions != other.m_nOptions)
        return 0;
    return m_BoundLabels == other.m_BoundLabels ? 1 : 0;
}

bool operator==(const CFEMInterfaceFieldLinesData& a, const CFEMInterfaceFieldLinesData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceFieldLinesData& a, const CFEMInterfaceFieldLinesData& b)
{
    return a.Compare(b) != 1;
}
