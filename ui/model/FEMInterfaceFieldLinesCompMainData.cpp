/*
 * Manages the list of start boundaries, passing the archiving and comparing of each entry to the
 * entry itself. The order of the entries is kept in copies and in the archive, and it matters when
 * comparing.
 */
#include "FEMInterfaceFieldLinesCompMainData.h"

IMPLEMENT_SERIAL(CFEMInterfaceFieldLinesCompMainData, CObject, 1)

CFEMInterfaceFieldLinesCompMainData::CFEMInterfaceFieldLinesCompMainData()
{
}

CFEMInterfaceFieldLinesCompMainData::CFEMInterfaceFieldLinesCompMainData(const CFEMInterfaceFieldLinesCompMainData* other)
{
    if (other)
        *this = *other;
}

CFEMInterfaceFieldLinesCompMainData::~CFEMInterfaceFieldLinesCompMainData()
{
}

CFEMInterfaceFieldLinesCompMainData& CFEMInterfaceFieldLinesCompMainData::operator=(const CFEMInterfaceFieldLinesCompMainData& other)
{
    if (this != &other)
        m_FieldLines = other.m_FieldLines;
    return *this;
}

void CFEMInterfaceFieldLinesCompMainData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Cast to int so that the stored count has the same width as the one read back below.
        ar << static_cast<int>(m_FieldLines.size());
        for (CFEMInterfaceFieldLinesCompFieldLinesData& entry : m_FieldLines)
            entry.Serialize(ar);
    }
    else
    {
        int count = 0;
        ar >> count;
        for (int i = 0; i < count; ++i)
        {
            // A fresh object for each pass, copied into the vector once it is filled. A count of
            // zero or less adds nothing.
            CFEMInterfaceFieldLinesCompFieldLinesData entry;
            entry.Serialize(ar);
            m_FieldLines.push_back(entry);
        }
    }
}

void CFEMInterfaceFieldLinesCompMainData::SetDefault()
{
    // Calling this before a load leaves just the entries of the archive in the list.
    m_FieldLines.clear();
}

int CFEMInterfaceFieldLinesCompMainData::Compare(const CFEMInterfaceFieldLinesCompMainData& other) const
{
    // Equal sizes also keep the index into the other list within range.
    if (m_FieldLines.size() != other.m_FieldLines.size())
        return 0;
    for (size_t i = 0; i < m_FieldLines.size(); ++i)
        if (m_FieldLines[i].Compare(other.m_FieldLines[i]) != 1)
            return 0;
    return 1;
}

bool operator==(const CFEMInterfaceFieldLinesCompMainData& a, const CFEMInterfaceFieldLinesCompMainData& b)
{
    return a.Compare(b) == 1;
}

bool operator!=(const CFEMInterfaceFieldLinesCompMainData& a, const CFEMInterfaceFieldLinesCompMainData& b)
{
    return a.Compare(b) != 1;
}
